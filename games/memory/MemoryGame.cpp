/*
 * Runs the Memory window. It deals word tiles and answer tiles from a MemoryBoard, shows them face
 * up during a stop light countdown, then lets the player turn two at a time. Three timers carry
 * the waits: Timer3 steps the preview, Timer1 holds a failed pair in view before a TileWipe hides
 * it, and Timer2 flies the tiles off after game over before the next deal. The board holds the
 * game state. The window mirrors it into the tile controls through syncEnabled, showFaceUp and
 * paintFace, and passes the board's outcomes on as wordOutcome signals. Every handler runs through
 * guarded, and once quitting is set the timers' work stops.
 */
#include "games/memory/MemoryGame.h"
#include "games/ScaledBoard.h"
#include "app/core/Mnemonics.h"

#include "app/core/FatalError.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "app/core/Speech.h"
#include "app/core/TimeScale.h"
#include "app/core/WindowKeys.h"
#include "games/GameArtwork.h"
#include "games/GameFonts.h"
#include "games/memory/MemoryControls.h"
#include "games/memory/MemoryStopLight.h"
#include "games/memory/MemoryTileFace.h"
#include "games/memory/TileWipe.h"
#include "store/RandomSource.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// Window geometry in pixels at 96 dots per inch.
constexpr QSize clientSize(604, 580);
// The usual layout at scale 1. arrangeBoard maps every rectangle through onBoard, so the board
// keeps its proportions at any window size.
constexpr QSize backgroundSize(601, 576);
constexpr QColor windowColour(192, 144, 80);
constexpr QColor columnLineColour(255, 192, 128);
constexpr int columnLineWidth = 2;
constexpr QRect newGamesRect(13, 538, 80, 32);
constexpr QRect quitRect(114, 538, 80, 32);
constexpr QSize buttonIconSize(16, 16);
constexpr double buttonPoints = 7.5;
// Beside a button's text: its picture and a little padding.
constexpr QSize buttonTextTaken(buttonIconSize.width() + 10, 4);

// One step of the preview stop light. The countdown starts at 2 and the tiles turn face down on
// the third tick, when it reaches -1; each step goes through scaledMs.
constexpr int previewStepMs = 3000;
// Flying off: each tick moves a tile 100 pixels left and 100 up or down. A tile that never leaves
// the left edge is given up after 200 ticks.
constexpr int flyStepMs = 10;
constexpr int flyStepPixels = 100;
constexpr int flyMaxSteps = 200;

QString notEnoughWordsText()
{
    return MemoryGame::tr("Sorry, you do not have enough words to play the memory game!");
}

} // namespace

MemoryGame::MemoryGame(GameWordList gameWords, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , words(std::move(gameWords))
{
    setObjectName(QStringLiteral("MemoryGame"));
    setWindowTitle(QStringLiteral("Memory"));
    // The window is deleted once closed, which is why closeEvent tears down the game first.
    setAttribute(Qt::WA_DeleteOnClose);
    addCloseKeys(this, true);
    // It opens at the board's usual size and may be made larger.
    setMinimumSize(clientSize);
    resize(clientSize);
    // Tracking lets mouseMoveEvent arrive with no button pressed, so highlights can be cleared
    // when the pointer leaves the tiles.
    setMouseTracking(true);
    setAutoFillBackground(true);
    setWindowColour(this, windowColour);
    buildControls();
    giveMnemonics(this);
}

MemoryGame::~MemoryGame() = default;

void MemoryGame::buildControls()
{
    background = passiveLabel(this, QStringLiteral("background"));

    stopLight = std::make_unique<MemoryStopLight>(this);

    cmdNewGames = new QPushButton(tr("New Game"), this);
    cmdNewGames->setObjectName(QStringLiteral("cmdNewGames"));
    // arrangeBoard reads this property to redraw the icon at each scale.
    cmdNewGames->setProperty("picture", QStringLiteral(":/games/memory/newgame"));
    cmdQuit = new QPushButton(tr("Quit"), this);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    cmdQuit->setProperty("picture", QStringLiteral(":/games/memory/quit"));
    for (QPushButton* button : {cmdNewGames, cmdQuit})
        button->setStyleSheet(QStringLiteral("padding: 0px 1px;"));

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    // The column line lets clicks pass to the tiles below and stays hidden until the first deal
    // places it.
    Line1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Line1->setAutoFillBackground(true);
    setWindowColour(Line1, columnLineColour);
    Line1->hide();

    wipe = new TileWipe(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 gives one pause per failed pair. Timer2 and Timer3 repeat until their handlers stop
    // them.
    Timer1->setSingleShot(true);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));

    connect(cmdNewGames, &QPushButton::clicked, this,
            [this] { guarded("MemoryGame.cmdNewGames_Click", [this] { cmdNewGames_Click(); }); });
    connect(cmdQuit, &QPushButton::clicked, this,
            [this] { guarded("MemoryGame.cmdQuit_Click", [this] { cmdQuit_Click(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { guarded("MemoryGame.Timer1_Timer", [this] { Timer1_Timer(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { guarded("MemoryGame.Timer2_Timer", [this] { Timer2_Timer(); }); });
    connect(Timer3, &QTimer::timeout, this, [this] { guarded("MemoryGame.Timer3_Timer", [this] { Timer3_Timer(); }); });
    // A failed turn ends only when the hide wipe has finished, so the faces are cleared under the
    // wipe and not before it.
    connect(wipe, &TileWipe::hidden, this, [this] { guarded("MemoryGame.endFailedTurn", [this] { endFailedTurn(); }); });

    // Tile 0 exists with the window; the others come with the first deal.
    createTile(0);
    // Tile 0 outlives every game (see closeEvent) and stays hidden until a deal lays it out.
    tiles[0].hide();
    // State -1 hides the stop light and shows the buttons.
    setStopLight(-1);
    arrangeBoard();
}

QRect MemoryGame::onBoard(const QRect& usual) const
{
    return ScaledBoard{boardScale, boardOrigin}.map(usual);
}

void MemoryGame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeBoard();
}

void MemoryGame::arrangeBoard()
{
    const ScaledBoard board = ScaledBoard::within(clientSize, size());
    boardScale = board.scale;
    boardOrigin = board.origin;

    background->setGeometry(onBoard(QRect(QPoint(0, 0), backgroundSize)));
    // The background art is fetched at the new size rather than scaled.
    background->setPixmap(gameArtwork(QStringLiteral(":/games/memory/background"), background->size()));
    stopLight->place(boardScale, boardOrigin);
    cmdNewGames->setGeometry(onBoard(newGamesRect));
    cmdQuit->setGeometry(onBoard(quitRect));
    for (QPushButton* button : {cmdNewGames, cmdQuit}) {
        button->setIconSize(buttonIconSize * boardScale);
        button->setIcon(QIcon(gameArtworkAt(button->property("picture").toString(), button->iconSize())));
    }
    // Both buttons get the same font size. The width taken by the icon scales with the board; the
    // 4 pixels of height do not.
    gamefonts::fitAlike({cmdNewGames, cmdQuit}, buttonPoints * boardScale, false,
                        QSize(qRound(buttonTextTaken.width() * boardScale), buttonTextTaken.height()));
    placeTiles();
}

void MemoryGame::placeColumnLine()
{
    const int n = board.pairCount();
    // The line is centred on columnLineX: at width 2 it starts 1 pixel to the left, and it reaches
    // down as far as n pairs of rows need.
    Line1->setGeometry(onBoard(QRect(MemoryLayout::columnLineX - columnLineWidth / 2, MemoryLayout::columnLineTop(),
                                     columnLineWidth,
                                     MemoryLayout::columnLineBottom(n) - MemoryLayout::columnLineTop())));
}

void MemoryGame::placeTiles()
{
    const int n = board.pairCount();
    // Before the first deal there are no tiles in play to place.
    if (n == 0)
        return;
    placeColumnLine();
    // Tiles flying off at the end of a game land on the next deal's board.
    if (Timer2->isActive())
        return;
    // A wipe under way goes on over the faces it started on.
    int wiped[2] = {-1, -1};
    // Before the tiles move, this finds which tile faces the wipe covers by comparing geometries,
    // so the wipe can follow those faces to their new places.
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < board.tileCount() && !wipe->face(k).isEmpty(); ++i) {
            if (tiles[i].lblCard->geometry() == wipe->face(k))
                wiped[k] = i;
        }
    }
    for (int i = 0; i < board.tileCount(); ++i)
        tiles[i].place(onBoard(MemoryLayout::tileRect(i, n)), onBoard(MemoryLayout::textRect(i, n)), boardScale);
    // An index of -1 gives an empty rectangle: no face to follow.
    const auto faceOf = [this](int tile) { return tile < 0 ? QRect() : tiles[tile].lblCard->geometry(); };
    wipe->follow(faceOf(wiped[0]), faceOf(wiped[1]));
}

void MemoryGame::createTile(int index)
{
    const MemoryTile tile(index, this);
    connect(tile.lblCard, &MemoryTileFace::clicked, this,
            [this](int i) { guarded("MemoryGame.lblCard_Click", [this, i] { lblCard_Click(i); }); });
    connect(tile.lblCard, &MemoryTileFace::pointerOver, this,
            [this](int i) { guarded("MemoryGame.lblCard_MouseMove", [this, i] { lblCard_MouseMove(i); }); });
    tiles.append(tile);
}

void MemoryGame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only the first activation deals. Later activations do nothing here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && firstActivation)
        guarded("MemoryGame.Form_Activate", [this] { Form_Activate(); });
}

void MemoryGame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window the desktop never activates still deals once it is on screen.
    if (firstActivation) {
        // Deferred until after the show. The flag is checked again because an activation may have
        // dealt in the meantime.
        QTimer::singleShot(0, this, [this] {
            if (firstActivation)
                guarded("MemoryGame.Form_Activate", [this] { Form_Activate(); });
        });
    }
}

void MemoryGame::Form_Activate()
{
    // A window closed before its first activation never deals.
    if (!firstActivation || quitting)
        return;
    firstActivation = false;
    loadMemorySettings();
    setStopLight(-1);
    newMemoryGame();
}

void MemoryGame::loadMemorySettings()
{
    settings = MemorySettings::load();
}

void MemoryGame::stopPendingWork()
{
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    wipe->stop();
}

void MemoryGame::newMemoryGame()
{
    if (quitting)
        return;
    // A failed pair still on show, a wipe or a preview of the last deal ends
    // here, before it can touch the new tiles.
    stopPendingWork();
    // flyOffTiles disables New Game, so each new deal enables it again.
    cmdNewGames->setEnabled(true);

    // When the deal fails, quitting is set before close() so that deferred activations and timer
    // ticks do nothing. The message comes after the window is closed.
    if (!board.deal(words, processRandom())) {
        quitting = true;
        close();
        showMessage(notEnoughWordsText(), PromptIcon::None, PromptButtons::Ok);
        return;
    }
    const int tileCount = board.tileCount();
    const int n = board.pairCount();
    // The tile list only grows to the largest deal so far. Tiles beyond the current deal are
    // hidden and kept for later deals.
    while (tiles.size() < tileCount)
        createTile(static_cast<int>(tiles.size()));
    for (int i = 0; i < tiles.size(); ++i) {
        if (i < tileCount) {
            tiles[i].layOut(onBoard(MemoryLayout::tileRect(i, n)), onBoard(MemoryLayout::textRect(i, n)), boardScale,
                            settings.hiddenTileFace, settings.tileHighlight, settings.text);
            tiles[i].lblCard->setAccessibleDescription(tileDescription(i, false));
        } else
            tiles[i].hide();
    }
    placeColumnLine();
    Line1->show();
    // The line is raised above the tiles laid out just before.
    Line1->raise();

    showAllTiles(true);
    // Timer3 then lights 1, then 0, and turns the tiles over at -1.
    countdown = 2;
    setStopLight(countdown);
    showStopLight(true);
    Timer3->start(scaledMs(previewStepMs));
}

QString MemoryGame::tileDescription(int tile, bool pairFound) const
{
    const int n = board.pairCount();
    if (pairFound) {
        // Tiles 0 to n-1 are words and n onward are answers: with n = 6, tile 8 reads "Answer 3 of
        // 6".
        return tile < n ? tr("Word %1 of %2, pair found").arg(tile + 1).arg(n)
                        : tr("Answer %1 of %2, pair found").arg(tile - n + 1).arg(n);
    }
    return tile < n ? tr("Word %1 of %2").arg(tile + 1).arg(n) : tr("Answer %1 of %2").arg(tile - n + 1).arg(n);
}

void MemoryGame::paintFace(int tile, const QColor& colour)
{
    tiles[tile].paintFace(colour, settings.text);
}

void MemoryGame::showFaceUp(int tile, int wordIndex, bool inPreview)
{
    const WordStruct& word = words.at(wordIndex);
    MemoryTile& t = tiles[tile];
    paintFace(tile, settings.revealedTileFace);
    // A word tile always shows the name; only answer tiles depend on the match type.
    if (board.isWordTile(tile)) {
        t.setText(word.name, settings.boldText);
        return;
    }
    const MatchType type = settings.matchType;
    // During the preview the picture is loaded afresh. On a later turn a picture already loaded is
    // reused, and one that failed is not tried again.
    if (type == MatchType::Pictures && !word.picture.isEmpty() && !t.pictureFailed) {
        t.setText(QString(), settings.boldText);
        t.setHolderColour(settings.revealedTileFace);
        if (inPreview || !t.pictureLoaded) {
            t.pictureLoaded = t.showPicture(word.picture);
            t.pictureFailed = !t.pictureLoaded;
        }
        if (t.pictureLoaded) {
            t.showPictureFrame(true);
            t.setSpokenFace(tr("Picture of %1").arg(word.name));
            return;
        }
    }
    // A Pictures game whose word has no picture, or whose picture failed to load, shows the answer
    // as in a Words game.
    t.setText(answerTileText(word, type == MatchType::Pictures ? MatchType::Words : type),
              settings.boldText);
    if (type == MatchType::Sounds)
        speak(spokenText(word));
}

void MemoryGame::showAllTiles(bool faceUp)
{
    board.showAll(faceUp);
    const int n = board.pairCount();
    for (int r = 0; r < n; ++r) {
        // Tile r and tile n + r are the word half and the answer half of row r, so together the
        // two loops cover all 2n tiles.
        for (const int tile : {r, n + r}) {
            MemoryTile& t = tiles[tile];
            t.Shape1->setVisible(!faceUp);
            if (faceUp) {
                showFaceUp(tile, board.tag(tile), true);
            } else {
                paintFace(tile, settings.hiddenTileFace);
                t.clearText();
                t.showPictureFrame(false);
            }
        }
    }
    syncEnabled();
}

void MemoryGame::syncEnabled()
{
    // Copies the board's enabled state to each face, which decides whether it can be turned.
    for (int i = 0; i < board.tileCount(); ++i)
        tiles[i].lblCard->setTurnable(board.isEnabled(i));
}

void MemoryGame::setStopLight(int state)
{
    // Only -1 hides the light and brings the buttons back. Other states just set the lamps.
    if (state == -1)
        showStopLight(false);
    stopLight->setState(state);
}

void MemoryGame::showStopLight(bool on)
{
    stopLight->setVisible(on);
    cmdQuit->setVisible(!on);
    cmdNewGames->setVisible(!on);
}

void MemoryGame::Timer3_Timer()
{
    if (quitting) {
        Timer3->stop();
        return;
    }
    // For example, 2 becomes 1 and then 0, each shown on the light; the third tick makes it -1 and
    // ends the preview.
    --countdown;
    setStopLight(countdown);
    if (countdown > -1)
        return;
    Timer3->stop();
    showAllTiles(false);
    showStopLight(false);
    // The preview hid the buttons and held the tiles: the keyboard focus
    // went nowhere. Play starts on the first tile, where Space turns it.
    QWidget* focus = focusWidget();
    if (!focus || !focus->isVisible() || !focus->isEnabled())
        tiles[0].lblCard->setFocus(Qt::OtherFocusReason);
}

void MemoryGame::lblCard_Click(int index)
{
    // Clicks are ignored while two tiles are up, which lasts until endFailedTurn clears the pair
    // after the hide wipe.
    if (quitting || index < 0 || index >= board.tileCount() || !board.isEnabled(index) || board.tag(index) < 0
        || board.turnCount() == 2)
        return;
    const int wordIndex = board.tag(index);
    // The face is revealed before board.turn runs, so the turned tile is on show whatever the turn
    // leads to, including the end of the game.
    revealWipe(index);
    showFaceUp(index, wordIndex, false);
    const MemoryBoard::Turn result = board.turn(index);
    syncEnabled();
    // Outcomes are passed on in the order the board reported them.
    for (const WordOutcome& outcome : board.takeOutcomes())
        Q_EMIT wordOutcome(outcome);

    if (result == MemoryBoard::Turn::PairFailed) {
        colourPair(settings.badMatchTileFace);
        const int answerTile = board.answerTileOfTurn();
        // How long the failed pair stays up depends on the answer tile's text.
        Timer1->start(scaledMs(badMatchDisplayMs(tiles[answerTile].Label1->text())));
        return;
    }
    if (result == MemoryBoard::Turn::PairFound) {
        speak(spokenText(words.at(wordIndex)));
        colourPair(settings.correctMatchTileFace);
        // The colour tells the eye; a screen reader hears it on the tiles.
        for (const int tile : {board.firstTile(), board.secondTile()})
            tiles[tile].lblCard->setAccessibleDescription(tileDescription(tile, true));
        // The last pair found ends the game: a message, then the fly off.
        if (board.pairsLeft() == 0)
            gameOver();
    }
}

void MemoryGame::lblCard_MouseMove(int index)
{
    // Only a tile that can still be turned gets the hover highlight, and then on its own.
    if (index < 0 || index >= board.tileCount() || !tiles[index].lblCard->isEnabled() || !board.isEnabled(index)
        || board.tag(index) < 0)
        return;
    for (int i = 0; i < board.tileCount(); ++i)
        tiles[i].Shape1->setVisible(i == index);
}

void MemoryGame::mouseMoveEvent(QMouseEvent* event)
{
    // When the pointer is off every tile, all highlights are hidden, but only while tile 0's face
    // is enabled.
    if (!isOverTile(event->position().toPoint()) && board.tileCount() > 0 && tiles[0].lblCard->isEnabled()) {
        for (int i = 0; i < board.tileCount(); ++i)
            tiles[i].Shape1->hide();
    }
    QWidget::mouseMoveEvent(event);
}

bool MemoryGame::isOverTile(const QPoint& pos) const
{
    for (int i = 0; i < board.tileCount(); ++i) {
        if (tiles[i].lblCard->geometry().contains(pos))
            return true;
    }
    return false;
}

void MemoryGame::colourPair(const QColor& colour)
{
    const int first = board.firstTile();
    const int second = board.secondTile();
    if (settings.matchType == MatchType::Pictures) {
        // In a Pictures game the answer tile takes the colour in its holder rather than its face,
        // so the picture stays uncovered.
        const int wordTile = board.isWordTile(first) ? first : second;
        const int answerTile = wordTile == first ? second : first;
        paintFace(wordTile, colour);
        tiles[answerTile].setHolderColour(colour);
        return;
    }
    paintFace(first, colour);
    paintFace(second, colour);
}

void MemoryGame::Timer1_Timer()
{
    Timer1->stop();
    // A close asked for during the pause is carried out here.
    if (quitting) {
        close();
        return;
    }
    // Nothing is hidden unless a failed pair is still up.
    if (board.turnCount() != 2)
        return;
    tiles[board.firstTile()].showPictureFrame(false);
    tiles[board.secondTile()].showPictureFrame(false);
    // endFailedTurn follows from the wipe's hidden signal, not from here.
    hideWipe(board.firstTile(), board.secondTile(), settings.hiddenTileFace);
}

void MemoryGame::revealWipe(int tile)
{
    // A reveal wipe covers one face only, so the second rectangle is empty.
    wipe->start(TileWipe::Kind::Reveal, tiles[tile].lblCard->geometry(), QRect(), settings.hiddenTileFace);
}

void MemoryGame::hideWipe(int first, int second, const QColor& colour)
{
    wipe->start(TileWipe::Kind::Hide, tiles[first].lblCard->geometry(), tiles[second].lblCard->geometry(), colour);
}

void MemoryGame::endFailedTurn()
{
    const int first = board.firstTile();
    const int second = board.secondTile();
    for (const int tile : {first, second}) {
        paintFace(tile, settings.hiddenTileFace);
        tiles[tile].clearText();
    }
    // The board is told last, after the faces are cleared; syncEnabled then makes the pair
    // turnable again.
    board.endFailedTurn();
    syncEnabled();
}

void MemoryGame::gameOver()
{
    // A reveal wipe still under way is finished so that the last face is fully shown with the
    // message.
    if (wipe->kind() == TileWipe::Kind::Reveal)
        wipe->finish();
    showMessage(tr("Game over"), PromptIcon::None, PromptButtons::Ok, this);
    // The message waits for an answer, during which the window may have been closed.
    if (quitting)
        return;
    flyOffTiles();
}

void MemoryGame::flyOffTiles()
{
    cmdNewGames->setEnabled(false);
    // Tiles start moving left and down.
    flyDx = -flyStepPixels;
    flyDy = flyStepPixels;
    // Every tile is disabled so that none can be turned while the tiles fly.
    board.disableAll();
    for (int i = 0; i < board.tileCount(); ++i) {
        tiles[i].Shape1->show();
        tiles[i].Label1->hide();
    }
    syncEnabled();
    flyTile = 0;
    flySteps = 0;
    Timer2->start(scaledMs(flyStepMs));
}

void MemoryGame::Timer2_Timer()
{
    if (quitting) {
        Timer2->stop();
        close();
        return;
    }
    // A hidden window closes rather than keep flying.
    if (!isVisible()) {
        Timer2->stop();
        close();
        return;
    }
    if (flyTile >= board.tileCount()) {
        Timer2->stop();
        return;
    }
    MemoryTile& t = tiles[flyTile];
    t.moveBy(QPoint(flyDx, flyDy));
    const QRect frame = t.Shape1->geometry();
    // The tile bounces off the bottom and top edges by turning its vertical step around.
    if (frame.bottom() >= height())
        flyDy = -flyStepPixels;
    if (frame.top() <= 0)
        flyDy = flyStepPixels;
    ++flySteps;
    // The same tile flies on until its right edge has passed the left of the window, or 200 ticks
    // have gone by.
    if (frame.left() + t.lblCard->width() > 0 && flySteps < flyMaxSteps)
        return;
    ++flyTile;
    flySteps = 0;
    if (flyTile < board.tileCount())
        return;
    Timer2->stop();
    cmdNewGames->setEnabled(true);
    // After the last tile, the next game is dealt at once.
    newMemoryGame();
}

void MemoryGame::cmdNewGames_Click()
{
    newMemoryGame();
}

void MemoryGame::cmdQuit_Click()
{
    Timer1->stop();
    Timer2->stop();
    quitting = true;
    close();
}

void MemoryGame::closeEvent(QCloseEvent* event)
{
    // quitting is set first so that queued timer ticks and a deferred first deal find the game
    // over.
    quitting = true;
    stopPendingWork();
    // Tile 0 belongs to the window; the others go with the game.
    while (tiles.size() > 1)
        tiles.takeLast().deleteControls();
    // An empty board reports no pairs, so a resize during the close places no tiles.
    board = MemoryBoard();
    QWidget::closeEvent(event);
}
