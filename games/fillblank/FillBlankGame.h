#pragma once

#include "games/WordOutcome.h"
#include "games/fillblank/FillBlankRound.h"
#include "store/GameWordList.h"
#include "store/WordStruct.h"

#include <QString>
#include <QVector>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The FillBlank window: an example sentence with its word blanked out, a
// "Ready", "Set", "Go!" stop light before each round, the guess box, an
// optional countdown and the won and lost counts kept in the settings file.
//
// Every wait runs on the two timers (Timer1 the countdown, Timer2 the stop
// light and the pause after a correct answer); both check `closing` on every
// tick, so the window can be closed at any moment.
class FillBlankGame : public QWidget
{
    Q_OBJECT
public:
    // Plays on words, the game word list the launcher read for it.
    explicit FillBlankGame(GameWordList words = {}, QWidget* parent = nullptr);
    ~FillBlankGame() override;

    void newRound();
    void loadFillBlankSettings();
    void saveScore();
    void showStopLight(bool show);
    void setStopLight(int step);

    void Form_Activate();
    void cmdTry_Click();
    void cmdNewGame_Click();
    void cmdCancel_Click();
    void chkTimed_Click();
    void Timer1_Timer();
    void Timer2_Timer();

Q_SIGNALS:
    void wordOutcome(const WordOutcome& outcome);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the end of Timer2's count leads to.
    enum class LightPurpose { StopLight, PauseAfterCorrect };

    void buildControls();
    void startGuessing();
    void closeForNoWords();
    void setLamp(int lamp, int red, int green, int blue);
    void setReady(const QString& text, int red, int green, int blue);
    void showScore();
    // Passes on what the round reported.
    void reportOutcomes();

    QLabel* lblSent = nullptr;
    QLabel* guessLabel = nullptr;
    QLineEdit* txtGuess = nullptr;
    QPushButton* cmdTry = nullptr;
    QPushButton* cmdNewGame = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* chkTimed = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblWon = nullptr;
    QLabel* lblLost = nullptr;
    QLabel* lblReady = nullptr;
    QLabel* StopLightFrame = nullptr;
    QLabel* StopLight1[3] = {};
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // The words, the round in play and the score.
    FillBlankRound round;
    bool firstActivation = true;
    bool closing = false;
    bool scoreSaved = false;
    int lightStep = 0;
    int timeLimit = 10;
    bool showLights = false;
    LightPurpose lightPurpose = LightPurpose::StopLight;
};
