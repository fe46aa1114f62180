#pragma once

#include "games/memory/MemoryRules.h"
#include "games/memory/MemorySettings.h"
#include "games/memory/MemoryTile.h"
#include "games/WordOutcome.h"

#include <QVector>
#include <memory>
#include <QWidget>

class MemoryStopLight;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class TileWipe;

// The Memory window: up to six words in the left column and their answers in
// the right, shown for nine seconds under a "Ready", "Set", "Go!" stoplight
// and then turned face down; the learner turns one tile in each column per
// turn.
//
// Nothing here waits in a loop: the failed-pair display (Timer1), the
// fly-off (Timer2), the preview (Timer3) and the wipes run on timers that
// check `quitting`, and a new deal stops whatever the old one still had
// pending, so it never touches the new tiles.
class MemoryGame : public QWidget
{
    Q_OBJECT
public:
    // Plays on words, the game word list the launcher read for it.
    explicit MemoryGame(GameWordList words = {}, QWidget* parent = nullptr);
    ~MemoryGame() override;

    void newMemoryGame();
    void showAllTiles(bool faceUp);
    void loadMemorySettings();
    void setStopLight(int state);
    void showStopLight(bool on);
    void revealWipe(int tile);
    void colourPair(const QColor& colour);
    void hideWipe(int first, int second, const QColor& colour);
    void flyOffTiles();

    void Form_Activate();
    void cmdNewGames_Click();
    void cmdQuit_Click();
    void lblCard_Click(int index);
    void lblCard_MouseMove(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

Q_SIGNALS:
    void wordOutcome(const WordOutcome& outcome);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What a screen reader says of a tile beside its face: its place, and
    // whether its pair is found.
    QString tileDescription(int tile, bool pairFound) const;
    void buildControls();
    // Lays the board out for the window's size: as large as the window
    // allows, keeping its proportions, centred.
    void arrangeBoard();
    // A rectangle of the board at its usual size, where it is now.
    QRect onBoard(const QRect& usual) const;
    void placeColumnLine();
    void placeTiles();
    void createTile(int index);
    void showFaceUp(int tile, int wordIndex, bool inPreview);
    // Paints a tile's face in colour, its text in the learner's text colour.
    void paintFace(int tile, const QColor& colour);
    void syncEnabled();
    void stopPendingWork();
    void endFailedTurn();
    void gameOver();
    bool isOverTile(const QPoint& pos) const;

    std::unique_ptr<MemoryStopLight> stopLight;
    QLabel* background = nullptr;
    QPushButton* cmdNewGames = nullptr;
    QPushButton* cmdQuit = nullptr;
    QFrame* Line1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    TileWipe* wipe = nullptr;

    QVector<MemoryTile> tiles;
    // The game words this window plays on; the tiles point into it.
    GameWordList words;
    MemoryBoard board;
    MemorySettings settings;

    // How many times larger than its usual size the board is drawn, and
    // where its top left corner is.
    double boardScale = 1.0;
    QPoint boardOrigin;

    bool firstActivation = true;
    bool quitting = false;
    int countdown = -1;

    int flyTile = 0;
    int flySteps = 0;
    int flyDx = 0;
    int flyDy = 0;
};
