#pragma once

#include "games/WordOutcome.h"
#include "games/fillblank/FillBlankRound.h"
#include "store/GameWordList.h"
#include "store/WordStruct.h"

#include <QColor>
#include <QPoint>
#include <QRect>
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
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the end of Timer2's count leads to.
    enum class LightPurpose { StopLight, PauseAfterCorrect };

    void buildControls();
    // Lays the window out for its size: the usual layout as large as the
    // window allows, keeping its proportions, centred.
    void arrange();
    // A rectangle of the usual layout, where it is now.
    QRect onBoard(const QRect& usual) const;
    // The sentence as large as fits its card.
    void fitSentence();
    void startGuessing();
    void closeForNoWords();
    void setLamp(int lamp, int red, int green, int blue);
    void setReady(const QString& text, int red, int green, int blue);
    void showScore();
    // Passes on what the round reported.
    void reportOutcomes();

    // How many times larger than usual the window is laid out, and where
    // the layout's top left corner is.
    double boardScale = 1.0;
    QPoint boardOrigin;
    QLabel* background = nullptr;
    QLabel* wonCaption = nullptr;
    QLabel* lostCaption = nullptr;
    // As each lamp was last lit; invalid before.
    QColor lampColours[3];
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
