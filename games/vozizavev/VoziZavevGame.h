#pragma once

#include "games/WordOutcome.h"
#include "games/vozizavev/Puzzle.h"
#include "games/vozizavev/PuzzlePage.h"
#include "games/vozizavev/PuzzleSettings.h"
#include "games/vozizavev/VoziZavevClock.h"
#include "games/vozizavev/VoziZavevRound.h"
#include "store/GameWordList.h"
#include "store/WordStruct.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class GridDrag;
class LetterGrid;
class PuzzleWords;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWindow;

// The VoziZavev word-search game: a grid of letters with words hidden along
// rows, columns and diagonals, a clue list beside it, and an optional clock
// whose allowance adapts from game to game. Top-level; deletes itself when
// closed.
class VoziZavevGame : public QWidget
{
    Q_OBJECT
public:
    using ClueRecord = VoziZavevRound::ClueRecord;

    // Plays on words, the game word list the launcher read for it. Coming
    // back from the notebook reads the list again (see refreshIfChanged).
    explicit VoziZavevGame(GameWordList words = {}, QWidget* parent = nullptr);
    ~VoziZavevGame() override;

    // Procedures of the game, public so that a caller (and a test) can drive
    // the window step by step.
    void Form_Activate();
    void refreshIfChanged();
    void readCrossSettings();
    void startGame();
    void layOutGrid();
    void newGame();
    bool NewGame2();
    void setCreatingView(bool play);
    void logProgress(const QString& line);
    void wordFound(int k);
    // Passes on what the round reported.
    void reportOutcomes();

    // The printed page: the header, the grid and the clues as they stand on
    // screen now.
    PuzzlePage printedPage() const;
    // The page as it comes out of the printer, on A4 at 96 dots per inch.
    QImage pageImage() const;
    QString printHeader() const;

    // Where "Print" goes when there is no printer: the default answer of the
    // save-file prompt.
    static QString defaultPdfPath();
    // Looks up the default printer's name ("" for none); tests replace it so
    // that nothing is ever sent to a real printer.
    static void setPrinterLookup(std::function<QString()> lookup);

    // State a caller may look at.
    const GameWordList& gameWords() const { return m_gameWords; }
    const Puzzle& puzzle() const { return m_puzzle; }
    const VoziZavevRound& round() const { return m_round; }
    const VoziZavevClock& clock() const { return m_clock; }
    const QVector<WordStruct>& crossWords() const { return m_round.crossWords(); }
    const QVector<ClueRecord>& lblWord() const { return m_round.lblWord(); }
    const PuzzleSettings& settings() const { return m_settings; }
    int wordsLeft() const { return m_round.wordsLeft(); }
    int timeLeft() const { return m_clock.timeLeft(); }
    int secondsPerWord() const { return m_clock.secondsPerWord(); }
    bool moreTimeNext() const { return m_clock.moreTimeNext(); }
    bool lessTimeNext() const { return m_clock.lessTimeNext(); }
    bool isCreating() const;

    // Controls, under their agreed names.
    LetterGrid* lbl = nullptr;
    QListWidget* lstWords = nullptr;
    QLabel* lblTime = nullptr;
    QCheckBox* chkClock = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdQuit = nullptr;
    QPushButton* cmdPrint = nullptr;
    QLabel* printlabel = nullptr;
    QLabel* Label1 = nullptr;
    // Names the words the puzzle could not hide, and why.
    QLabel* lblNotHidden = nullptr;
    QLabel* gameDebugLabel = nullptr;
    QPlainTextEdit* gameDebug = nullptr;
    QTimer* Timer1 = nullptr;

Q_SIGNALS:
    void wordOutcome(const WordOutcome& outcome);

public Q_SLOTS:
    void cmdNew_Click();
    void cmdQuit_Click();
    void cmdPrint_Click();
    void lstWords_Click();
    void Timer1_Timer();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void lbl_MouseDown(int cell, Qt::MouseButton button);
    void lbl_MouseMove(int cell);
    void lbl_MouseUp(int cell, Qt::MouseButton button);
    void focusWindowChanged(QWindow* window);

    void checkSelection(const QVector<int>& cells);
    void gameWon();
    void showTimeLeft();
    void printPage();
    void holdFocus();
    void giveBackFocus();

    PuzzleSettings m_settings;
    // The words the puzzles are made from; New keeps playing these.
    GameWordList m_gameWords;
    // The game words as puzzles take them, made again only when the words or
    // the kind of clue change.
    std::shared_ptr<PuzzleWords> m_puzzleWords;
    int m_useHostList = 0;
    int m_startTimed = 0;
    Puzzle m_puzzle;
    VoziZavevRound m_round;
    VoziZavevClock m_clock;

    std::unique_ptr<GridDrag> m_drag;

    bool m_abortRequested = false;
    bool m_restartRequested = false;
    bool m_building = false;
    bool m_activatedOnce = false;
    QPointer<QWindow> m_lastFocusWindow;
    // The control that had the keyboard focus before it was hidden for a
    // while (building a puzzle, printing).
    QPointer<QWidget> m_focusHeld;
};
