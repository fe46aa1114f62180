#pragma once

#include "games/memory/MemoryRules.h"
#include "games/memory/MemorySettings.h"

#include <QVector>
#include <QWidget>

class MemoryTileFace;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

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
public:
    explicit MemoryGame(QWidget* parent = nullptr);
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
    // Loads a stored picture from the picture folder and fits it, centred,
    // into the tile's picture frame; false (and the error reported) when it
    // cannot be shown.
    bool showTilePicture(int index, const QString& fileName);

    void Form_Activate();
    void cmdNewGames_Click();
    void cmdQuit_Click();
    void lblCard_Click(int index);
    void lblCard_MouseMove(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The five controls of one tile.
    struct Tile
    {
        MemoryTileFace* lblCard = nullptr;
        QLabel* Label1 = nullptr;
        QLabel* Shape1 = nullptr;
        QLabel* imageHolder = nullptr;
        QLabel* Image1 = nullptr;
        bool pictureLoaded = false;
        // The word's picture could not be shown in this deal; the tile shows
        // the name instead and does not try again.
        bool pictureFailed = false;
    };
    enum class WipeKind { None, Reveal, Hide };

    void buildControls();
    void createTile(int index);
    void layOutTile(int index);
    void showFaceUp(int tile, int wordIndex, bool inPreview);
    // Sets the face colour and keeps the tile's text readable on it.
    void paintFace(int tile, const QColor& colour);
    void setTileText(int tile, const QString& text);
    void setHighlightColour(int tile);
    void showPictureFrame(int tile, bool show);
    void setHolderColour(int tile, const QColor& colour);
    void syncEnabled();
    void stopPendingWork();
    void startWipe(WipeKind kind, int first, int second, const QColor& colour);
    void wipeStep();
    void endWipe();
    void endFailedTurn();
    void gameOver();
    void setLamp(int lamp, qint64 colourValue);
    bool isOverTile(const QPoint& pos) const;

    QLabel* StopLightFrame = nullptr;
    QLabel* StopLight1[3] = {};
    QLabel* lblReady = nullptr;
    QPushButton* cmdNewGames = nullptr;
    QPushButton* cmdQuit = nullptr;
    QFrame* Line1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* wipeTimer = nullptr;
    QWidget* wipeCover[2] = {};

    QVector<Tile> tiles;
    // The game words as read when the window was first activated.
    QVector<WordStruct> words;
    MemoryBoard board;
    MemorySettings settings;

    bool firstActivation = true;
    bool quitting = false;
    int countdown = -1;

    WipeKind wipeKind = WipeKind::None;
    int wipeTiles[2] = {-1, -1};
    int wipeStepCount = 0;

    int flyTile = 0;
    int flySteps = 0;
    int flyDx = 0;
    int flyDy = 0;
};
