#include "games/vozizavev/VoziZavevGame.h"

#include "app/core/FatalError.h"
#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "app/core/Settings.h"
#include "app/core/Speech.h"
#include "app/core/TimeScale.h"
#include "games/vozizavev/ClueText.h"
#include "games/vozizavev/GridGeometry.h"
#include "games/vozizavev/LetterGrid.h"
#include "games/vozizavev/PuzzleGenerator.h"
#include "games/vozizavev/WrappedList.h"
#include "store/GameWords.h"
#include "store/RandomSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <exception>
#include <limits>

using namespace vozizavev;

namespace {

const QString windowCaption = QStringLiteral("Glossaroo VoziZavev Game");
const QString noWordsText = QStringLiteral("Didn't find any words to make a game from!");
const QString noDirectionText = QStringLiteral(
    "No direction is allowed for the words.\r\nOpen the Glossaroo options window and allow at least one direction.");
const QString nothingFitsText = QStringLiteral(
    "None of the words fits in this grid.\r\nOpen the Glossaroo options window and try a larger grid or more directions.");
const QString wonText = QStringLiteral("You found all the words!");
const QString timeOutText = QStringLiteral("Time out!");
const QString unlimitedTimeText = QStringLiteral("Unlimited Time");
const QString instructionsText = QStringLiteral(
    "Hold the left button down on the start of a word, drag to draw a line over the rest of the word and "
    "release the left button.");
const QString printFailedText = QStringLiteral("The puzzle could not be printed.");
// Between a clue's number and its text.
const QString entryNumberGap = QStringLiteral(")         ");

// Geometry of the window in pixels at 96 dots per inch (twips / 15).
constexpr int gridLeft = 19;          // 285 twips
constexpr int gridTop = 82;           // 1230 twips
constexpr int sideLeft = 392;         // 5880 twips: the clue side of the window
constexpr int sideWidth = 350;
constexpr int printHeaderTop = 122;   // 1830 twips
// The header is as wide as the clue side and takes two lines when the date
// and a long topic name need them.
constexpr int printHeaderWidth = sideWidth;
constexpr int printHeaderHeight = 34;
constexpr int clueListTop = 160;
constexpr int windowWidth = sideLeft + sideWidth + gridLeft;
constexpr int windowHeight = gridTop + maxLetters * LetterGrid::cellPixels + 20;

const QColor foundColour(220, 220, 80);

constexpr int clockIntervalMs = 1000;
constexpr int startingSecondsPerWord = 5;
constexpr int timeAdjustment = 10;
// However often the learner wins with time to spare, each word keeps at
// least this many seconds.
constexpr int leastSecondsPerWord = 5;
constexpr int oneMinute = 60;
constexpr int halfMinute = 30;
constexpr int lastSeconds = 10;
constexpr int tooEasyFrom = 31;
constexpr int tooEasyTo = 9999;
constexpr int nearMissFrom = 11;
constexpr int nearMissTo = 30;

// While a puzzle is built, pending window events run this often, so Quit
// still answers in the rare case that building takes a moment.
constexpr int yieldEveryMs = 30;

const QString foundTag = QStringLiteral("Y");
const QString selectedTag = QStringLiteral("?");
const QString foundSelectedTag = QStringLiteral("Y?");

std::function<QString()>& printerLookup()
{
    static std::function<QString()> lookup = [] { return QPrinterInfo::defaultPrinterName(); };
    return lookup;
}

// The busy pointer for as long as a new puzzle is being made.
class BusyPointer
{
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// A message shown while the puzzle is being made waits for the learner: the
// normal pointer comes back for it, and the busy one after it.
void tellWhileBusy(const QString& text, PromptIcon icon, QWidget* parent)
{
    int busyLevels = 0;
    while (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor) {
        QApplication::restoreOverrideCursor();
        ++busyLevels;
    }
    showMessage(text, icon, PromptButtons::Ok, parent);
    for (; busyLevels > 0; --busyLevels)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

} // namespace

VoziZavevGame::VoziZavevGame(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("VoziZavevGame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowCaption);
    setFixedSize(windowWidth, windowHeight);

    cmdNew = new QPushButton(tr("New"), this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdNew->setToolTip(tr("Make a new puzzle"));
    cmdNew->setGeometry(gridLeft, 20, 70, 40);
    cmdPrint = new QPushButton(tr("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(tr("Print this puzzle"));
    cmdPrint->setGeometry(gridLeft + 76, 20, 70, 40);
    cmdQuit = new QPushButton(tr("Quit"), this);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    cmdQuit->setToolTip(tr("Close the game"));
    cmdQuit->setGeometry(gridLeft + 152, 20, 70, 40);

    chkClock = new QCheckBox(tr("Play against the clock"), this);
    chkClock->setObjectName(QStringLiteral("chkClock"));
    chkClock->setToolTip(tr("Tick, then press New to play against the clock"));
    chkClock->setGeometry(sideLeft, 14, sideWidth, 22);

    lblTime = new QLabel(unlimitedTimeText, this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    QFont timeFont = lblTime->font();
    timeFont.setPointSize(14);
    timeFont.setBold(true);
    lblTime->setFont(timeFont);
    lblTime->setGeometry(sideLeft, 38, sideWidth, 32);

    Label1 = new QLabel(instructionsText, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(sideLeft, gridTop, sideWidth, clueListTop - gridTop - 6);

    printlabel = new QLabel(this);
    printlabel->setObjectName(QStringLiteral("printlabel"));
    printlabel->setGeometry(sideLeft, printHeaderTop, printHeaderWidth, printHeaderHeight);
    printlabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    printlabel->setWordWrap(true);
    QFont headerFont = printlabel->font();
    headerFont.setBold(true);
    printlabel->setFont(headerFont);
    printlabel->hide();

    lstWords = new QListWidget(this);
    lstWords->setObjectName(QStringLiteral("lstWords"));
    lstWords->setSelectionMode(QAbstractItemView::MultiSelection);
    lstWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstWords->setGeometry(sideLeft, clueListTop, sideWidth, windowHeight - clueListTop - 20);

    gameDebug = new QPlainTextEdit(this);
    gameDebug->setObjectName(QStringLiteral("gameDebug"));
    gameDebug->setReadOnly(true);
    gameDebug->setLineWrapMode(QPlainTextEdit::NoWrap);
    gameDebug->setGeometry(sideLeft, gridTop, sideWidth, windowHeight - gridTop - 20);

    lbl = new LetterGrid(this);
    lbl->move(gridLeft, gridTop);

    gameDebugLabel = new QLabel(this);
    gameDebugLabel->setObjectName(QStringLiteral("gameDebugLabel"));
    gameDebugLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    gameDebugLabel->setAutoFillBackground(true);
    gameDebugLabel->setGeometry(gridLeft, gridTop, maxLetters * LetterGrid::cellPixels,
                                maxLetters * LetterGrid::cellPixels);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(cmdNew, &QPushButton::clicked, this, &VoziZavevGame::cmdNew_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &VoziZavevGame::cmdQuit_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &VoziZavevGame::cmdPrint_Click);
    connect(lstWords, &QListWidget::itemClicked, this, &VoziZavevGame::lstWords_Click);
    connect(Timer1, &QTimer::timeout, this, &VoziZavevGame::Timer1_Timer);
    connect(lbl, &LetterGrid::cellPressed, this, &VoziZavevGame::lbl_MouseDown);
    connect(lbl, &LetterGrid::cellEntered, this, &VoziZavevGame::lbl_MouseMove);
    connect(lbl, &LetterGrid::cellReleased, this, &VoziZavevGame::lbl_MouseUp);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &VoziZavevGame::focusWindowChanged);

    setCreatingView(false);
}

VoziZavevGame::~VoziZavevGame() = default;

void VoziZavevGame::setPrinterLookup(std::function<QString()> lookup)
{
    printerLookup() = lookup ? std::move(lookup) : [] { return QPrinterInfo::defaultPrinterName(); };
}

QString VoziZavevGame::defaultPdfPath()
{
    // A desktop without a Documents folder would otherwise open the save
    // prompt wherever the program was started from (often its own folder).
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder + QStringLiteral("/VoziZavev.pdf");
}

bool VoziZavevGame::isCreating() const
{
    return gameDebug->isVisibleTo(this);
}

// --- Activation ------------------------------------------------------------

bool VoziZavevGame::event(QEvent* e)
{
    // The first game starts when the window is first shown or activated,
    // whichever comes first: a desktop that keeps the focus on the notebook
    // (or reports no focus window change, as for a modal game) would
    // otherwise leave the window showing "Creating VoziZavev" until clicked.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !m_activatedOnce)
        QTimer::singleShot(0, this, [this] {
            if (!m_activatedOnce)
                Form_Activate();
        });
    return QWidget::event(e);
}

void VoziZavevGame::focusWindowChanged(QWindow* window)
{
    if (!window)
        return;
    const QPointer<QWindow> previous = m_lastFocusWindow;
    m_lastFocusWindow = window;
    if (window != windowHandle() || !m_activatedOnce || m_building)
        return;
    // Coming back from another window of the program (the notebook, where
    // the learner may have changed words or options) makes a fresh game when
    // the words or the options did change. Coming back from a message box, a
    // file or print dialog, or from another program keeps the game in play.
    if (!previous || previous == windowHandle())
        return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == previous) {
            if (!qobject_cast<QDialog*>(top) && top != this)
                refreshIfChanged();
            return;
        }
    }
}

void VoziZavevGame::refreshIfChanged()
{
    guarded("VoziZavevGame.Form_Activate", [this] {
        // A puzzle in play is never thrown away for nothing: only new words
        // or new options make a new one.
        const PuzzleSettings before = m_settings;
        readCrossSettings();
        loadGameWords(mainProgram().wordSource);
        const bool sameSettings = before.columns == m_settings.columns && before.rows == m_settings.rows
            && before.maxWords == m_settings.maxWords && before.allowed == m_settings.allowed
            && before.clues == m_settings.clues;
        if (sameSettings && mainProgram().gameWords == m_gameWords)
            return;
        Form_Activate();
    });
}

void VoziZavevGame::Form_Activate()
{
    guarded("VoziZavevGame.Form_Activate", [this] {
        if (m_building)
            return;
        m_activatedOnce = true;
        loadGameWords(mainProgram().wordSource);
        m_gameWords = mainProgram().gameWords;
        printlabel->hide();
        readCrossSettings();
        startGame();
    });
}

// The settings hold the grid and word count to what the game can draw.
static_assert(setting::fewestLetters == minLetters && setting::mostLetters == maxLetters
              && setting::mostHiddenWords == maxHiddenWords);

void VoziZavevGame::readCrossSettings()
{
    m_useHostList = readNumber(setting::useHostList);
    m_settings.maxWords = readNumber(setting::maxWords);
    static constexpr const Setting* directionSettings[directionCount + 1] = {
        nullptr,
        &setting::directionUp,
        &setting::directionUpRight,
        &setting::directionRight,
        &setting::directionDownRight,
        &setting::directionDown,
        &setting::directionDownLeft,
        &setting::directionLeft,
        &setting::directionUpLeft};
    for (int d = 1; d <= directionCount; ++d)
        m_settings.allowed[d] = readFlag(*directionSettings[d]);
    const bool listMeaning = readFlag(setting::listMeaning);
    const bool listExample = readFlag(setting::listExample);
    m_settings.clues = listMeaning ? ClueKind::Meaning : listExample ? ClueKind::Example : ClueKind::Word;
    m_startTimed = readNumber(setting::startTimed);
    m_settings.columns = readNumber(setting::gameLettersAcross);
    m_settings.rows = readNumber(setting::gameLettersDown);
}

void VoziZavevGame::startGame()
{
    layOutGrid();
    newGame();
}

void VoziZavevGame::layOutGrid()
{
    setCreatingView(false);
    chkClock->setChecked(false);
    m_dragging = false;
    m_secondsPerWord = startingSecondsPerWord;
    m_moreTimeNext = false;
    m_lessTimeNext = false;
    lbl->setGridSize(m_settings.columns, m_settings.rows);
}

// Hiding the control that has the keyboard focus passes the focus on to the
// next one still shown: Quit after New, so a second press of the space bar
// would close the game, or the clue list, which then marks its first line
// (also on the printed page). The window holds the focus meanwhile and gives
// it back when the control is shown again.
void VoziZavevGame::holdFocus()
{
    QWidget* had = focusWidget();
    if (!had || had == this)
        return;
    if (!m_focusHeld)
        m_focusHeld = had;
    setFocus(Qt::OtherFocusReason);
}

void VoziZavevGame::giveBackFocus()
{
    if (m_focusHeld && m_focusHeld->isVisibleTo(this)) {
        // A list taking the focus marks its first line when none is
        // current; the clue list stays as it was.
        const int row = lstWords->currentRow();
        m_focusHeld->setFocus(Qt::OtherFocusReason);
        lstWords->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        m_focusHeld = nullptr;
    }
}

void VoziZavevGame::setCreatingView(bool play)
{
    holdFocus();
    gameDebug->setVisible(!play);
    gameDebugLabel->setVisible(!play);
    if (!play) {
        gameDebugLabel->setText(QStringLiteral("\r\n\r\n\r\n\r\n******   Creating VoziZavev *****\r\n\r\n"
                                               " If it takes too long to create a\r\n"
                                               "game, click the Quit button and open\r\n"
                                               "the Glossaroo options window and \r\n"
                                               "try different VoziZavev game options."));
    }
    lblTime->setVisible(play);
    lstWords->setVisible(play);
    Label1->setVisible(play);
    chkClock->setVisible(play);
    cmdPrint->setVisible(play);
    cmdNew->setVisible(play);
    cmdQuit->setVisible(true);
    giveBackFocus();
}

void VoziZavevGame::logProgress(const QString& line)
{
    // Newest line on top. The log keeps the latest lines of every game while
    // the window is open, up to a limit, so it cannot grow without end.
    constexpr int maxLogLines = 2000;
    QTextCursor cursor(gameDebug->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(line + QLatin1Char('\n'));
    while (gameDebug->document()->blockCount() > maxLogLines) {
        QTextCursor last(gameDebug->document()->lastBlock());
        last.select(QTextCursor::BlockUnderCursor);
        last.removeSelectedText();
    }
}

// --- Building a puzzle -------------------------------------------------------

void VoziZavevGame::newGame()
{
    guarded("VoziZavevGame.newGame", [this] {
        m_selectionCells.clear();
        m_selectionDrawn = false;
        BusyPointer busy;
        Timer1->stop();
        m_abortRequested = false;

        const bool built = NewGame2();
        if (m_abortRequested)
            return;

        QPalette timePalette = lblTime->palette();
        timePalette.setColor(QPalette::WindowText, Qt::black);
        lblTime->setPalette(timePalette);
        m_selectionLetters.clear();
        update();

        if (m_moreTimeNext) {
            m_secondsPerWord += timeAdjustment;
            speak(QStringLiteral("I have given you more time this game. Try looking for unusual letter groupings in the word"));
        }
        if (m_lessTimeNext && m_secondsPerWord > leastSecondsPerWord) {
            m_secondsPerWord = std::max(leastSecondsPerWord, m_secondsPerWord - timeAdjustment);
            speak(QStringLiteral("Lets see how good you are this time, I've taken away some of your time"));
        }
        m_timeLeft = m_secondsPerWord * m_wordsLeft + 1;

        // A puzzle without words is not played against the clock: it would
        // only time out and start the same empty puzzle again, every minute.
        m_timedGame = chkClock->isChecked() && built && m_wordsLeft > 0;
        if (m_timedGame) {
            Timer1->start(scaledMs(clockIntervalMs));
            showTimeLeft();
        } else {
            m_timeLeft = 0;
            Timer1->stop();
            lblTime->setText(unlimitedTimeText);
        }
        setCreatingView(true);
    });
}

bool VoziZavevGame::NewGame2()
{
    bool finished = true;
    guarded("VoziZavevGame.NewGame2", [this, &finished] {
        setCreatingView(false);
        m_building = true;
        PuzzleGenerator generator(m_gameWords, m_settings);
        m_wordsLeft = generator.wordCount();
        // Clues of an earlier puzzle must not stay behind an empty grid.
        m_crossWords.clear();
        m_lblWord.clear();
        lstWords->clear();
        if (m_wordsLeft < 1) {
            m_building = false;
            tellWhileBusy(noWordsText, PromptIcon::None, this);
            return;
        }
        if (!m_settings.anyDirection()) {
            m_wordsLeft = 0;
            m_building = false;
            tellWhileBusy(noDirectionText, PromptIcon::Warning, this);
            return;
        }

        QElapsedTimer sinceYield;
        sinceYield.start();
        const QPointer<VoziZavevGame> alive(this);
        const auto stop = [&] {
            if (sinceYield.elapsed() >= yieldEveryMs) {
                QCoreApplication::processEvents();
                sinceYield.restart();
            }
            return !alive || m_abortRequested || m_restartRequested;
        };
        const auto log = [this](const QString& line) { logProgress(line); };
        generator.generate(m_puzzle, processRandom(), log, stop);
        if (!alive)
            return;
        m_building = false;
        if (m_puzzle.outcome == Puzzle::Outcome::Stopped) {
            finished = false;
            return;
        }

        m_wordsLeft = static_cast<int>(m_puzzle.words.size());
        if (m_wordsLeft == 0) {
            tellWhileBusy(nothingFitsText, PromptIcon::Warning, this);
            return;
        }

        for (int number = 1; number <= lbl->cellCount(); ++number) {
            lbl->setLetter(number, QLatin1Char(m_puzzle.letterGrid[number]));
            lbl->setTag(number, QString());
            lbl->setBold(number, false);
            lbl->setBackground(number, std::nullopt);
        }

        for (int k = 1; k <= m_wordsLeft; ++k) {
            const HiddenWord& hidden = m_puzzle.words[k - 1];
            const PuzzleWordText& text = m_puzzle.text(hidden);
            if (m_settings.clues == ClueKind::Meaning)
                logProgress(QStringLiteral("Setting up meaning..."));
            else if (m_settings.clues == ClueKind::Example)
                logProgress(QStringLiteral("Setting up example..."));
            WordStruct word;
            word.name = text.name;
            word.speak = text.speak;
            word.wordNumber = 1;
            word.title = text.title;
            word.topic = m_gameWords.value(hidden.source).topic;
            m_crossWords.append(word);

            ClueRecord clue;
            clue.text = text.clue;
            clue.toolTip = QString(text.clue).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            clue.tag = text.name;
            m_lblWord.append(clue);
            addWrappedText(QString::number(k) + entryNumberGap + clue.text, k, lstWords);
        }
        for (int row = 0; row < lstWords->count(); ++row) {
            const int k = wrappedItemData(lstWords, row);
            if (k > 0)
                lstWords->item(row)->setToolTip(m_lblWord[k - 1].toolTip);
        }
        lstWords->setCurrentRow(-1, QItemSelectionModel::Clear);
    });
    m_building = false;
    return finished;
}

// --- Dragging across the grid -------------------------------------------------

void VoziZavevGame::highlight(int cell)
{
    lbl->setBackground(cell, palette().color(QPalette::Base));
}

void VoziZavevGame::restoreCell(int cell)
{
    const QString& tag = lbl->cell(cell).tag;
    if (tag == foundTag || tag == foundSelectedTag)
        lbl->setBackground(cell, foundColour);
    else
        lbl->setBackground(cell, std::nullopt);
}

void VoziZavevGame::restoreSelection()
{
    for (int cell : std::as_const(m_selectionCells))
        restoreCell(cell);
    m_selectionCells.clear();
    m_selectionDrawn = false;
}

void VoziZavevGame::lbl_MouseDown(int cell, Qt::MouseButton button)
{
    guarded("VoziZavevGame.lbl_MouseDown", [&] {
        if (button != Qt::LeftButton || m_dragging || isCreating())
            return;
        m_dragStartCell = cell;
        m_dragEndCell = cell;
        m_dragStartColumn = columnOfCell(cell, lbl->rows());
        m_dragStartRow = rowOfCell(cell, lbl->rows());
        m_dragging = true;
        m_selectionCells.clear();
        m_selectionDrawn = false;
        highlight(cell);
    });
}

void VoziZavevGame::lbl_MouseMove(int cell)
{
    guarded("VoziZavevGame.lbl_MouseMove", [&] {
        if (!m_dragging || cell == m_dragEndCell)
            return;
        // The whole previous line goes back to how it was, not only its end:
        // turning the drag to another line leaves no stray white cells.
        restoreSelection();
        highlight(m_dragStartCell);
        m_dragEndCell = cell;
        if (cell == m_dragStartCell)
            return;
        const int rows = lbl->rows();
        const int column = columnOfCell(cell, rows);
        const int row = rowOfCell(cell, rows);
        const int dx = column - m_dragStartColumn;
        const int dy = row - m_dragStartRow;
        if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))
            return;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        const int sx = (dx > 0) - (dx < 0);
        const int sy = (dy > 0) - (dy < 0);
        for (int i = 0; i <= steps; ++i) {
            const int on = cellNumber(m_dragStartColumn + i * sx, m_dragStartRow + i * sy, rows);
            highlight(on);
            m_selectionCells.append(on);
        }
        std::sort(m_selectionCells.begin(), m_selectionCells.end());
        m_selectionDrawn = true;
    });
}

void VoziZavevGame::lbl_MouseUp(int cell, Qt::MouseButton button)
{
    guarded("VoziZavevGame.lbl_MouseUp", [&] {
        if (button != Qt::LeftButton || !m_dragging)
            return;
        m_dragging = false;
        // Letting go outside the grid takes the line back.
        if (m_selectionDrawn && cell != 0) {
            checkSelection();
            return;
        }
        restoreSelection();
        restoreCell(m_dragStartCell);
    });
}

void VoziZavevGame::checkSelection()
{
    m_selectionDrawn = false;
    for (int cell : std::as_const(m_selectionCells)) {
        const QString tag = lbl->cell(cell).tag;
        if (tag.isEmpty() || tag == foundTag) {
            lbl->setTag(cell, tag + selectedTag);
            m_selectionLetters += lbl->cell(cell).letter;
        }
    }
    m_selectionCells.clear();
    QString backwards = m_selectionLetters;
    std::reverse(backwards.begin(), backwards.end());
    int found = 0;
    for (int k = 1; k <= m_crossWords.size() && found == 0; ++k) {
        WordStruct& word = m_crossWords[k - 1];
        if (word.wordNumber > 0 && (word.title == m_selectionLetters || word.title == backwards)) {
            word.wordNumber = 0;
            found = k;
        }
    }
    wordFound(found);
}

void VoziZavevGame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = true;
    QWidget::mousePressEvent(event);
}

void VoziZavevGame::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

// --- A word found ------------------------------------------------------------

void VoziZavevGame::wordFound(int k)
{
    guarded("VoziZavevGame.wordFound", [&] {
        if (k != 0) {
            const WordStruct& word = m_crossWords[k - 1];
            m_lblWord[k - 1].tag = QLatin1Char('!') + word.name;
            // Said as the learner wrote it; the grid's upper case would make
            // some speech engines spell the word out letter by letter.
            const WordStruct source = m_gameWords.value(m_puzzle.words[k - 1].source);
            const QString said = !word.speak.isEmpty() ? word.speak
                : !source.name.isEmpty()               ? source.name
                                                       : word.name;
            speak(said);
            moveFoundEntry(k);
            --m_wordsLeft;
            for (int cell = 1; cell <= lbl->cellCount(); ++cell) {
                const QString& tag = lbl->cell(cell).tag;
                if (tag == selectedTag || tag == foundSelectedTag) {
                    lbl->setTag(cell, foundTag);
                    lbl->setBold(cell, true);
                    lbl->setBackground(cell, foundColour);
                }
            }
        }
        for (int cell = 1; cell <= lbl->cellCount(); ++cell) {
            const QString tag = lbl->cell(cell).tag;
            if (tag == selectedTag) {
                lbl->setTag(cell, QString());
                lbl->setBold(cell, false);
                lbl->setBackground(cell, std::nullopt);
            } else if (tag == foundTag || tag == foundSelectedTag) {
                lbl->setTag(cell, foundTag);
                lbl->setBackground(cell, foundColour);
            }
        }
        m_selectionLetters.clear();
        if (k != 0 && m_wordsLeft == 0)
            gameWon();
    });
}

void VoziZavevGame::moveFoundEntry(int k)
{
    const QString name = m_crossWords[k - 1].name;
    int firstRow = -1;
    int lastRow = -1;
    for (int row = 0; row < lstWords->count(); ++row) {
        if (wrappedItemData(lstWords, row) == k) {
            if (firstRow < 0)
                firstRow = row;
            lastRow = row;
        }
    }
    if (firstRow < 0)
        return;
    // The entry is made again from its clue, not from its wrapped lines: a
    // line that ends inside the blanks of a name with a space (ICE CREAM)
    // loses blanks at the break, and the word would not be filled in.
    QString collected = QString::number(k) + entryNumberGap + m_lblWord[k - 1].text;
    collected.replace(blankPattern(name), name);
    // The entry's lines and its own separator go; the list then reads on
    // without a gap, also when the entry was the first one.
    int removeTo = lastRow;
    if (removeTo + 1 < lstWords->count() && wrappedItemData(lstWords, removeTo + 1) == 0)
        ++removeTo;
    for (int row = removeTo; row >= firstRow; --row)
        delete lstWords->takeItem(row);
    addWrappedText(collected, k, lstWords);
    for (int row = 0; row < lstWords->count(); ++row) {
        if (wrappedItemData(lstWords, row) == k)
            lstWords->item(row)->setToolTip(m_lblWord[k - 1].toolTip);
    }
    lstWords->setCurrentRow(-1, QItemSelectionModel::Clear);
}

void VoziZavevGame::gameWon()
{
    m_moreTimeNext = false;
    m_lessTimeNext = false;
    // Only a game that was played against the clock is judged: ticking the
    // box during an untimed game must not count as finishing with 0 seconds.
    if (m_timedGame) {
        if (m_timeLeft >= tooEasyFrom && m_timeLeft <= tooEasyTo) {
            speak(QStringLiteral("That was too easy!"));
            m_lessTimeNext = true;
        } else if (m_timeLeft >= nearMissFrom && m_timeLeft <= nearMissTo) {
            speak(QStringLiteral("That was a near miss"));
        } else if (m_timeLeft >= 0 && m_timeLeft <= lastSeconds) {
            speak(QStringLiteral("That was too close!"));
            m_moreTimeNext = true;
        }
    }
    Timer1->stop();
    showMessage(wonText, PromptIcon::None, PromptButtons::Ok, this);
    newGame();
}

// --- The clock ---------------------------------------------------------------

void VoziZavevGame::showTimeLeft()
{
    const int minutes = m_timeLeft / 60;
    const int seconds = m_timeLeft % 60;
    lblTime->setText(QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0')));
}

void VoziZavevGame::Timer1_Timer()
{
    guarded("VoziZavevGame.Timer1_Timer", [this] {
        --m_timeLeft;
        const int t = m_timeLeft;
        QPalette timePalette = lblTime->palette();
        if (t > halfMinute && t <= oneMinute) {
            timePalette.setColor(QPalette::WindowText, QColor(100, 0, 0));
            if (t == oneMinute)
                speak(QStringLiteral("1 minute remaining"));
        } else if (t > lastSeconds && t <= halfMinute) {
            timePalette.setColor(QPalette::WindowText, QColor(175, 0, 0));
            if (t == halfMinute)
                speak(QStringLiteral("30 seconds!"));
        } else if (t >= 1 && t <= lastSeconds) {
            timePalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
            speak(t == lastSeconds ? QString::number(t) + QStringLiteral(" seconds") : QString::number(t) + QLatin1Char('!'));
        }
        lblTime->setPalette(timePalette);
        if (t == 0) {
            Timer1->stop();
            speak(QStringLiteral("You lose"));
            showMessage(timeOutText, PromptIcon::None, PromptButtons::Ok, this);
            m_moreTimeNext = true;
            m_lessTimeNext = false;
            newGame();
            if (!m_timedGame)
                return;
        }
        showTimeLeft();
    });
}

// --- Buttons and list --------------------------------------------------------

void VoziZavevGame::cmdNew_Click()
{
    guarded("VoziZavevGame.cmdNew_Click", [this] {
        m_restartRequested = true;
        m_abortRequested = false;
        while (m_restartRequested) {
            m_restartRequested = false;
            newGame();
        }
    });
}

void VoziZavevGame::cmdQuit_Click()
{
    m_abortRequested = true;
    close();
}

void VoziZavevGame::closeEvent(QCloseEvent* event)
{
    m_abortRequested = true;
    Timer1->stop();
    mainProgram().gameWords = QVector<WordStruct>(1);
    event->accept();
}

void VoziZavevGame::lstWords_Click()
{
    guarded("VoziZavevGame.lstWords_Click", [this] { selectWrappedEntry(lstWords); });
}

// --- Printing ----------------------------------------------------------------

QString VoziZavevGame::printHeader() const
{
    const MainProgram& mp = mainProgram();
    QString source;
    if (mp.wordSource == 0)
        source = QStringLiteral("the Hotlist");
    else if (mp.wordSource == 1)
        source = QStringLiteral("topic: ")
            + (mp.currentTopic >= 0 && mp.currentTopic < mp.topics.size() ? mp.topics[mp.currentTopic].name() : QString());
    else
        source = QStringLiteral("all topics");
    return QStringLiteral("Glossaroo VoziZavev Game - ") + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)
        + QStringLiteral("  from ") + source;
}

void VoziZavevGame::setPrintLayout(bool printing)
{
    holdFocus();
    for (QWidget* control : {static_cast<QWidget*>(cmdNew), static_cast<QWidget*>(cmdPrint),
                             static_cast<QWidget*>(chkClock), static_cast<QWidget*>(Label1),
                             static_cast<QWidget*>(cmdQuit), static_cast<QWidget*>(lblTime)})
        control->setVisible(!printing);
    if (printing)
        printlabel->setText(printHeader());
    printlabel->setVisible(printing);
    giveBackFocus();
}

void VoziZavevGame::renderPage(QPainter& painter, const QRect& page)
{
    setPrintLayout(true);
    const QSize size = this->size();
    const double scale = std::min(double(page.width()) / size.width(), double(page.height()) / size.height());
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    render(&painter, QPoint(), QRegion(rect()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
    setPrintLayout(false);
}

QImage VoziZavevGame::pageImage()
{
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(painter, image.rect());
    return image;
}

void VoziZavevGame::cmdPrint_Click()
{
    guarded("VoziZavevGame.cmdPrint_Click", [this] { printPage(); });
}

void VoziZavevGame::printPage()
{
    const QString printerName = printerLookup()();
    std::unique_ptr<QPrinter> printer;
    if (!printerName.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    } else {
        // No printer on this desktop: the same page goes into a PDF file.
        const QString path = prompts().saveFile(this, tr("Save the puzzle as a PDF file"), defaultPdfPath(),
                                                tr("PDF files (*.pdf)"));
        if (path.isEmpty())
            return;
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf"));
    }
    printer->setDocName(windowCaption);
    QPainter painter;
    if (!painter.begin(printer.get())) {
        showMessage(printFailedText, PromptIcon::Warning, PromptButtons::Ok, this);
        return;
    }
    renderPage(painter, printer->pageLayout().paintRectPixels(printer->resolution()).translated(
                            -printer->pageLayout().paintRectPixels(printer->resolution()).topLeft()));
    if (!painter.end())
        showMessage(printFailedText, PromptIcon::Warning, PromptButtons::Ok, this);
}
