#pragma once

#include "games/vozizavev/Puzzle.h"
#include "games/vozizavev/PuzzleSettings.h"
#include "store/WordStruct.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class LetterGrid;
class QCheckBox;
class QLabel;
class QListWidget;
class QPainter;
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
    // One entry of the clue list: its text, tooltip and tag (the word's name,
    // or "!" and the name once it is found).
    struct ClueRecord
    {
        QString text;
        QString toolTip;
        QString tag;
    };

    explicit VoziZavevGame(QWidget* parent = nullptr);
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

    // The printed page: the window as it looks while printing (no buttons,
    // the header shown), drawn on a painter scaled to the page.
    void renderPage(QPainter& painter, const QRect& page);
    QImage pageImage();
    QString printHeader() const;

    // Where "Print" goes when there is no printer: the default answer of the
    // save-file prompt.
    static QString defaultPdfPath();
    // Looks up the default printer's name ("" for none); tests replace it so
    // that nothing is ever sent to a real printer.
    static void setPrinterLookup(std::function<QString()> lookup);

    // State a caller may look at.
    const Puzzle& puzzle() const { return m_puzzle; }
    const QVector<WordStruct>& crossWords() const { return m_crossWords; }
    const QVector<ClueRecord>& lblWord() const { return m_lblWord; }
    const PuzzleSettings& settings() const { return m_settings; }
    int wordsLeft() const { return m_wordsLeft; }
    int timeLeft() const { return m_timeLeft; }
    int secondsPerWord() const { return m_secondsPerWord; }
    bool moreTimeNext() const { return m_moreTimeNext; }
    bool lessTimeNext() const { return m_lessTimeNext; }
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
    QLabel* gameDebugLabel = nullptr;
    QPlainTextEdit* gameDebug = nullptr;
    QTimer* Timer1 = nullptr;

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

private:
    void lbl_MouseDown(int cell, Qt::MouseButton button);
    void lbl_MouseMove(int cell);
    void lbl_MouseUp(int cell, Qt::MouseButton button);
    void focusWindowChanged(QWindow* window);

    void highlight(int cell);
    void restoreCell(int cell);
    void restoreSelection();
    void checkSelection();
    void moveFoundEntry(int k);
    void gameWon();
    void showTimeLeft();
    void printPage();
    void setPrintLayout(bool printing);
    void holdFocus();
    void giveBackFocus();

    PuzzleSettings m_settings;
    // The words of this activation. Another game opened and closed meanwhile
    // replaces or empties the shared list; New keeps playing these.
    QVector<WordStruct> m_gameWords;
    int m_useHostList = 0;
    int m_startTimed = 0;
    Puzzle m_puzzle;
    QVector<WordStruct> m_crossWords; // k - 1 for word k
    QVector<ClueRecord> m_lblWord;    // k - 1 for word k
    int m_wordsLeft = 0;

    bool m_dragging = false;
    int m_dragStartCell = 0;
    int m_dragEndCell = 0;
    int m_dragStartColumn = 0;
    int m_dragStartRow = 0;
    QVector<int> m_selectionCells;
    bool m_selectionDrawn = false;
    QString m_selectionLetters;

    int m_timeLeft = 0;
    int m_secondsPerWord = 5;
    bool m_moreTimeNext = false;
    bool m_lessTimeNext = false;
    // The game in play was started against the clock.
    bool m_timedGame = false;

    bool m_abortRequested = false;
    bool m_restartRequested = false;
    bool m_building = false;
    bool m_activatedOnce = false;
    QPointer<QWindow> m_lastFocusWindow;
    // The control that had the keyboard focus before it was hidden for a
    // while (building a puzzle, printing).
    QPointer<QWidget> m_focusHeld;
};
