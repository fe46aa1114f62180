#include "games/vozizavev/VoziZavevGame.h"
#include "app/core/Mnemonics.h"

#include "app/core/Contrast.h"
#include "app/core/FatalError.h"
#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "app/core/Settings.h"
#include "app/core/Speech.h"
#include "app/core/TimeScale.h"
#include "app/core/WindowKeys.h"
#include "games/vozizavev/BusyPointer.h"
#include "games/vozizavev/ClueList.h"
#include "games/vozizavev/ClueText.h"
#include "games/vozizavev/GridDrag.h"
#include "games/vozizavev/GridGeometry.h"
#include "games/vozizavev/LetterGrid.h"
#include "games/vozizavev/PuzzleGenerator.h"
#include "games/vozizavev/PuzzleWords.h"
#include "games/vozizavev/PuzzlePrinter.h"
#include "games/vozizavev/VoziZavevLayout.h"
#include "games/vozizavev/WrappedList.h"
#include "store/GameWords.h"
#include "store/RandomSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <exception>
#include <limits>

using namespace vozizavev;

namespace {

QString windowCaption() { return VoziZavevGame::tr("Glossaroo VoziZavev Game"); }
QString noWordsText() { return VoziZavevGame::tr("Didn't find any words to make a game from!"); }
QString noDirectionText()
{
    return VoziZavevGame::tr("No direction is allowed for the words.\r\nOpen the Glossaroo options window and allow "
                             "at least one direction.");
}
QString nothingFitsText()
{
    return VoziZavevGame::tr("None of the words fits in this grid.\r\nOpen the Glossaroo options window and try a "
                             "larger grid or more directions.");
}
QString wonText() { return VoziZavevGame::tr("You found all the words!"); }
QString timeOutText() { return VoziZavevGame::tr("Time out!"); }

constexpr int clockIntervalMs = 1000;

// While a puzzle is built, pending window events run this often, so Quit
// still answers in the rare case that building takes a moment.
constexpr int yieldEveryMs = 30;

// The tag of a cell of a found word.
const QString foundTag = QStringLiteral("Y");

} // namespace

VoziZavevGame::VoziZavevGame(GameWordList words, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_gameWords(std::move(words))
{
    setObjectName(QStringLiteral("VoziZavevGame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowCaption());
    addCloseKeys(this, true);
    VoziZavevLayout::build(*this);
    m_drag = std::make_unique<GridDrag>(lbl, m_round, palette().color(QPalette::Base));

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
    giveMnemonics(this);
}

VoziZavevGame::~VoziZavevGame() = default;

void VoziZavevGame::setPrinterLookup(std::function<QString()> lookup)
{
    PuzzlePrinter::setPrinterLookup(std::move(lookup));
}

QString VoziZavevGame::defaultPdfPath()
{
    return PuzzlePrinter::defaultPdfPath();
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
        auto words = loadGameWords(mainProgram().wordSource);
        if (!words)
            return; // the database error has been shown; the puzzle stays
        const bool sameSettings = before.columns == m_settings.columns && before.rows == m_settings.rows
            && before.maxWords == m_settings.maxWords && before.allowed == m_settings.allowed
            && before.clues == m_settings.clues;
        if (sameSettings && *words == m_gameWords)
            return;
        m_gameWords = std::move(*words);
        Form_Activate();
    });
}

void VoziZavevGame::Form_Activate()
{
    guarded("VoziZavevGame.Form_Activate", [this] {
        if (m_building)
            return;
        m_activatedOnce = true;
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
    // The "Timed game" option decides how a window starts; the learner
    // switches the clock on or off for the next New.
    chkClock->setChecked(m_startTimed != 0);
    m_drag->cancel();
    m_clock.reset();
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
    if (!play)
        gameDebugLabel->setText(VoziZavevLayout::creatingText());
    lblTime->setVisible(play);
    lstWords->setVisible(play);
    Label1->setVisible(play);
    chkClock->setVisible(play);
    cmdPrint->setVisible(play);
    cmdNew->setVisible(play);
    cmdQuit->setVisible(true);
    lblNotHidden->setVisible(play && !lblNotHidden->text().isEmpty());
    giveBackFocus();
}

void VoziZavevGame::logProgress(const QString& line)
{
    VoziZavevLayout::addLogLine(gameDebug, line);
}

// --- Building a puzzle -------------------------------------------------------

void VoziZavevGame::newGame()
{
    guarded("VoziZavevGame.newGame", [this] {
        m_drag->cancel();
        BusyPointer busy;
        Timer1->stop();
        m_abortRequested = false;

        const bool built = NewGame2();
        if (m_abortRequested)
            return;
        // With every direction forbidden New would only say so again, and
        // there is no puzzle to print, until the options allow one.
        const bool canBuild = m_settings.anyDirection();
        cmdNew->setEnabled(canBuild);
        cmdPrint->setEnabled(canBuild);
        cmdNew->setToolTip(canBuild ? tr("Make a new puzzle") : tr("Allow a direction in the Glossaroo options window first"));

        // The desktop's text colour until the last minute.
        QPalette timePalette = lblTime->palette();
        timePalette.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        lblTime->setPalette(timePalette);
        update();

        // A puzzle without words is not played against the clock: it would
        // only time out and start the same empty puzzle again, every minute.
        const bool timed = chkClock->isChecked() && built && wordsLeft() > 0;
        const QString said = m_clock.startPuzzle(wordsLeft(), timed);
        if (!said.isEmpty())
            speak(said);
        if (timed) {
            Timer1->start(scaledMs(clockIntervalMs));
            showTimeLeft();
        } else {
            Timer1->stop();
            lblTime->setText(VoziZavevLayout::unlimitedTimeText());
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
        if (!m_puzzleWords || m_puzzleWords->clues() != m_settings.clues
            || !m_puzzleWords->words().isSharedWith(m_gameWords))
            m_puzzleWords = std::make_shared<PuzzleWords>(m_gameWords, m_settings.clues);
        PuzzleGenerator generator(m_puzzleWords, m_settings);
        // Clues of an earlier puzzle must not stay behind an empty grid.
        m_round.clear();
        lstWords->clear();
        VoziZavevLayout::setNotHiddenNote(*this, QString());
        if (generator.wordCount() < 1) {
            m_building = false;
            BusyPointer::tell(noWordsText(), PromptIcon::None, this);
            return;
        }
        if (!m_settings.anyDirection()) {
            m_building = false;
            BusyPointer::tell(noDirectionText(), PromptIcon::Warning, this);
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

        if (m_puzzle.words.isEmpty()) {
            BusyPointer::tell(nothingFitsText(), PromptIcon::Warning, this);
            return;
        }

        for (int number = 1; number <= lbl->cellCount(); ++number) {
            lbl->setLetter(number, QLatin1Char(m_puzzle.letterGrid[number]));
            lbl->setTag(number, QString());
            lbl->setBold(number, false);
            lbl->setBackground(number, std::nullopt);
        }

        m_round.start(m_puzzle, m_gameWords);
        for (int k = 1; k <= wordsLeft() && m_settings.clues != ClueKind::Word; ++k)
            logProgress(m_settings.clues == ClueKind::Meaning ? tr("Setting up meaning...")
                                                              : tr("Setting up example..."));
        ClueList::fill(lstWords, m_round);
        VoziZavevLayout::setNotHiddenNote(*this, notHiddenText(m_puzzle.leftOut, m_puzzle.leftOutWhy));
    });
    m_building = false;
    return finished;
}

// --- Dragging across the grid -------------------------------------------------

void VoziZavevGame::lbl_MouseDown(int cell, Qt::MouseButton button)
{
    guarded("VoziZavevGame.lbl_MouseDown", [&] {
        if (!isCreating())
            m_drag->press(cell, button);
    });
}

void VoziZavevGame::lbl_MouseMove(int cell)
{
    guarded("VoziZavevGame.lbl_MouseMove", [&] { m_drag->move(cell); });
}

void VoziZavevGame::lbl_MouseUp(int cell, Qt::MouseButton button)
{
    guarded("VoziZavevGame.lbl_MouseUp", [&] {
        if (const auto line = m_drag->release(cell, button))
            checkSelection(*line);
    });
}

void VoziZavevGame::checkSelection(const QVector<int>& cells)
{
    QString letters;
    for (int cell : cells)
        letters += lbl->cell(cell).letter;
    const int found = m_round.checkSelection(cells, letters);
    reportOutcomes();
    for (int cell : cells) {
        if (m_round.isFoundCell(cell)) {
            lbl->setTag(cell, foundTag);
            lbl->setBold(cell, true);
        }
        m_drag->restoreCell(cell);
    }
    wordFound(found);
}

void VoziZavevGame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag->setDragging(true);
    QWidget::mousePressEvent(event);
}

void VoziZavevGame::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag->setDragging(false);
    QWidget::mouseReleaseEvent(event);
}

void VoziZavevGame::resizeEvent(QResizeEvent* event)
{
    const int clueWidth = lstWords->width();
    VoziZavevLayout::arrange(*this);
    // The clues were broken into lines for the old width.
    if (lstWords->width() != clueWidth)
        guarded("VoziZavevGame.rewrapClues", [this] { ClueList::rewrap(lstWords, m_round); });
    QWidget::resizeEvent(event);
}

// --- A word found ------------------------------------------------------------

void VoziZavevGame::wordFound(int k)
{
    guarded("VoziZavevGame.wordFound", [&] {
        if (k == 0)
            return;
        speak(m_round.spokenText(k));
        ClueList::showFound(lstWords, m_round, k);
        if (wordsLeft() == 0)
            gameWon();
    });
}

void VoziZavevGame::reportOutcomes()
{
    const QVector<WordOutcome> outcomes = m_round.takeOutcomes();
    for (const WordOutcome& outcome : outcomes)
        Q_EMIT wordOutcome(outcome);
}

void VoziZavevGame::gameWon()
{
    const QString said = m_clock.judgeWin();
    if (!said.isEmpty())
        speak(said);
    Timer1->stop();
    showMessage(wonText(), PromptIcon::None, PromptButtons::Ok, this);
    newGame();
}

// --- The clock ---------------------------------------------------------------

void VoziZavevGame::showTimeLeft()
{
    const int minutes = timeLeft() / 60;
    const int seconds = timeLeft() % 60;
    lblTime->setText(QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0')));
}

void VoziZavevGame::Timer1_Timer()
{
    guarded("VoziZavevGame.Timer1_Timer", [this] {
        static const QColor urgencyColours[] = {QColor(), QColor(100, 0, 0), QColor(175, 0, 0), QColor(255, 0, 0)};
        const VoziZavevClock::Tick tick = m_clock.tick();
        if (tick.urgency > 0) {
            // The reds darken towards the end on a light window; on a dark
            // one each is lightened just enough to read.
            QPalette timePalette = lblTime->palette();
            timePalette.setColor(QPalette::WindowText, readableColour(urgencyColours[tick.urgency],
                                                                      palette().color(QPalette::Window),
                                                                      largeTextContrast));
            lblTime->setPalette(timePalette);
        }
        if (!tick.said.isEmpty())
            speak(tick.said);
        if (tick.timeOut) {
            Timer1->stop();
            m_round.giveUp();
            reportOutcomes();
            showMessage(timeOutText(), PromptIcon::None, PromptButtons::Ok, this);
            newGame();
            if (!m_clock.timed())
                return;
        }
        showTimeLeft();
    });
}

// --- Buttons and list --------------------------------------------------------

void VoziZavevGame::cmdNew_Click()
{
    guarded("VoziZavevGame.cmdNew_Click", [this] {
        m_round.giveUp();
        reportOutcomes();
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
    const QString topic =
        mp.currentTopic >= 0 && mp.currentTopic < mp.topics.size() ? mp.topics[mp.currentTopic].name() : QString();
    return PuzzlePrinter::header(mp.wordSource, topic, QDate::currentDate());
}

PuzzlePage VoziZavevGame::printedPage() const
{
    PuzzlePage page;
    page.header = printHeader();
    page.columns = lbl->columns();
    page.rows = lbl->rows();
    page.letters.fill(QLatin1Char(' '), lbl->cellCount() + 1);
    page.found.fill(false, lbl->cellCount() + 1);
    for (int number = 1; number <= lbl->cellCount(); ++number) {
        page.letters[number] = lbl->cell(number).letter;
        page.found[number] = m_round.isFoundCell(number);
    }
    page.clues = ClueList::pageClues(lstWords, m_round);
    return page;
}

QImage VoziZavevGame::pageImage() const
{
    constexpr int dpi = 96;
    constexpr double inchesPerMm = 1 / 25.4;
    constexpr double marginMm = 15;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter) * inchesPerMm * dpi;
    QImage image(a4.toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    const double margin = marginMm * inchesPerMm * dpi;
    printedPage().draw(painter, QRectF(image.rect()).adjusted(margin, margin, -margin, -margin));
    return image;
}

void VoziZavevGame::cmdPrint_Click()
{
    guarded("VoziZavevGame.cmdPrint_Click", [this] { printPage(); });
}

void VoziZavevGame::printPage()
{
    // The page is taken before any dialog opens: the puzzle on screen is the
    // one printed, whatever the learner does meanwhile.
    printlabel->setText(printHeader());
    const PuzzlePage page = printedPage();
    // The clock stands still while the print or file dialog is open, so the
    // time cannot run out behind it.
    const bool clockWasRunning = Timer1->isActive();
    Timer1->stop();
    const QPointer<VoziZavevGame> alive(this);
    PuzzlePrinter::print(this, windowCaption(), page);
    if (alive && clockWasRunning && m_clock.timed() && !Timer1->isActive())
        Timer1->start(scaledMs(clockIntervalMs));
}
