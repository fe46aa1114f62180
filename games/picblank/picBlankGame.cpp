#include "games/picblank/picBlankGame.h"
#include "games/ScaledBoard.h"

#include "app/core/FatalError.h"
#include "app/core/Prompts.h"
#include "app/core/Settings.h"
#include "app/core/Speech.h"
#include "app/core/TimeScale.h"
#include "app/core/WindowKeys.h"
#include "games/GameArtwork.h"
#include "games/picblank/CoverPictureBox.h"
#include "games/picblank/PicBlankPicture.h"
#include "pictures/CoverPatterns.h"
#include "store/RandomSource.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <exception>

namespace {

// Window geometry, in pixels.
constexpr QSize pictureSize(324, 321);
constexpr int margin = 12;
constexpr int frameWidth = 2;
constexpr int gap = 8;
constexpr int gaugeWidth = 28;
constexpr QSize buttonSize(56, 56);
constexpr QSize buttonIconSize(40, 40);
constexpr int sentenceHeight = 92;
// The sentence is shown as large as reads well, and smaller when a long
// example would not fit below the picture otherwise.
constexpr int sentencePointSize = 14;
// The result of a word is written across the bottom of the picture.
constexpr int resultPointSize = 20;
constexpr int resultHeight = 56;
constexpr int smallestSentencePointSize = 7;

// Where everything sits in the window at its usual size; a larger window
// shows the same layout larger.
constexpr QRect pictureFrameRect(margin, margin, pictureSize.width() + 2 * frameWidth,
                                 pictureSize.height() + 2 * frameWidth);
constexpr QRect gaugeWellRect(pictureFrameRect.right() + 1 + gap, margin, gaugeWidth + 2 * frameWidth,
                              fullGaugeHeight + 2 * frameWidth);
constexpr int buttonsLeft = gaugeWellRect.right() + 1 + gap + gap;
constexpr QRect newRect(QPoint(buttonsLeft, margin), buttonSize);
constexpr QRect hintRect(QPoint(buttonsLeft, margin + buttonSize.height() + gap), buttonSize);
constexpr QRect quitRect(QPoint(buttonsLeft, gaugeWellRect.bottom() + 1 - buttonSize.height()), buttonSize);
constexpr int windowWidth = buttonsLeft + buttonSize.width() + margin;
constexpr QRect sentenceRect(margin, gaugeWellRect.bottom() + 1 + gap, windowWidth - 2 * margin, sentenceHeight);
constexpr QSize windowSize(windowWidth, sentenceRect.bottom() + 1 + margin);

// The gauge fills when a word is set up and drains when a guess is wrong.
constexpr int gaugeFillStep = 4;
constexpr int gaugeDrainStep = 2;
constexpr int idleTimerMs = 50;
constexpr int animationTickMs = 20;

// The jigsaw: six pieces on a grid of two columns and three rows that covers
// the picture box, placed down the left column and then down the right one.
// Each piece picture reaches pieceMargin beyond its cell on every side, room
// for the tabs that lock into its neighbours.
constexpr int jigsawPieces = coverSteps;
constexpr int jigsawRows = 3;
constexpr QSize jigsawCell(162, 107);
constexpr int pieceMargin = 28;

QPoint jigsawPlace(int piece)
{
    const int column = piece / jigsawRows;
    const int row = piece % jigsawRows;
    return QPoint(column * jigsawCell.width() - pieceMargin, row * jigsawCell.height() - pieceMargin);
}

QString resourcePicture(const QString& name)
{
    return QStringLiteral(":/games/picblank/") + name + QStringLiteral(".png");
}

QPixmap pictureAt(const QString& name, QSize size)
{
    return gameArtworkAt(QStringLiteral(":/games/picblank/") + name, size);
}

QPushButton* pictureButton(const QString& name, const QString& picture, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setProperty("picture", picture);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    // The keyboard belongs to the guesses: a click leaves the focus where it
    // was, and only Tab brings it to a button.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

picBlankGame::picBlankGame(GameWordList words, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_words(std::move(words))
{
    setObjectName(QStringLiteral("picBlankGame"));
    setWindowTitle(QStringLiteral("PicBlank"));
    setAttribute(Qt::WA_DeleteOnClose);
    addCloseKeys(this, true);

    pictureFrame = new QFrame(this);
    pictureFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pictureFrame->setLineWidth(frameWidth);

    picHangman = new CoverPictureBox(pictureSize, pictureFrame);
    picHangman->setObjectName(QStringLiteral("picHangman"));
    picHangman->setFocusPolicy(Qt::StrongFocus);
    picHangman->setAccessibleName(tr("Guess a letter"));

    for (int i = 0; i < jigsawPieces; ++i) {
        auto* piece = new QLabel(picHangman);
        piece->setObjectName(QStringLiteral("Image1"));
        piece->setProperty("index", i);
        piece->setAttribute(Qt::WA_TransparentForMouseEvents);
        piece->hide();
        Image1.append(piece);
        ImageList1.append(QPixmap(resourcePicture(QStringLiteral("P%1").arg(i + 1))));
    }

    lblResult = new QLabel(picHangman);
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblResult->setTextFormat(Qt::PlainText);
    lblResult->setAlignment(Qt::AlignCenter);
    lblResult->setWordWrap(true);
    lblResult->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Dark on a light band, readable over any picture and any cover colour.
    lblResult->setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 255, 225); color: #1b5e20; "
                                            "border-top: 2px solid #1b5e20; border-bottom: 2px solid #1b5e20; }"));
    QFont resultFont = lblResult->font();
    resultFont.setBold(true);
    lblResult->setFont(resultFont);
    lblResult->hide();

    gaugeWell = new QFrame(this);
    gaugeWell->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    gaugeWell->setLineWidth(frameWidth);

    progressBar = new QLabel(gaugeWell);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setPixmap(QPixmap(resourcePicture(QStringLiteral("gauge"))));
    progressBar->setScaledContents(true);

    cmdNew = pictureButton(QStringLiteral("cmdNew"), QStringLiteral("new"), tr("New"), this);
    cmdHint = pictureButton(QStringLiteral("cmdHint"), QStringLiteral("hint"), tr("Hint"), this);
    cmdQuit = pictureButton(QStringLiteral("cmdQuit"), QStringLiteral("quit"), tr("Quit"), this);
    cmdNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    cmdNew->setAccessibleDescription(tr("A new word (Ctrl+N)"));
    cmdHint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    cmdHint->setAccessibleDescription(tr("Shows one letter of the word (Ctrl+H)"));
    cmdQuit->setAccessibleDescription(tr("Closes the game (Escape)"));

    lblSent = new QLabel(this);
    lblSent->setObjectName(QStringLiteral("lblSent"));
    // Notebook text is shown as written, never read as markup.
    lblSent->setTextFormat(Qt::PlainText);
    lblSent->setWordWrap(true);
    lblSent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont sentenceFont = lblSent->font();
    sentenceFont.setPointSize(sentencePointSize);
    lblSent->setFont(sentenceFont);

    // It opens at its usual size and may be made larger.
    setMinimumSize(windowSize);
    resize(windowSize);
    arrange();
    setGaugeHeight(0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(scaledMs(idleTimerMs));
    connect(Timer1, &QTimer::timeout, this, [this] { guarded(QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); }); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { guarded(QStringLiteral("cmdNew_Click"), [this] { cmdNew_Click(); }); });
    connect(cmdHint, &QPushButton::clicked, this, [this] { guarded(QStringLiteral("cmdHint_Click"), [this] { cmdHint_Click(); }); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { guarded(QStringLiteral("cmdQuit_Click"), [this] { cmdQuit_Click(); }); });
}

QRect picBlankGame::scaled(const QRect& usual) const
{
    return ScaledBoard{m_scale, m_origin}.map(usual);
}

void picBlankGame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void picBlankGame::arrange()
{
    const ScaledBoard board = ScaledBoard::within(windowSize, size());
    m_scale = board.scale;
    m_origin = board.origin;

    // The frames keep their line width; what they hold grows.
    const QPoint inFrame(frameWidth, frameWidth);
    const QSize frames(2 * frameWidth, 2 * frameWidth);
    pictureFrame->setGeometry(scaled(pictureFrameRect));
    picHangman->setGeometry(QRect(inFrame, pictureFrame->size() - frames));
    const int resultTop = qRound((pictureSize.height() - resultHeight - gap) * m_scale);
    lblResult->setGeometry(0, resultTop, picHangman->width(), qRound(resultHeight * m_scale));
    QFont resultFont = lblResult->font();
    resultFont.setPointSizeF(resultPointSize * m_scale);
    lblResult->setFont(resultFont);
    for (int i = 0; i < Image1.size(); ++i) {
        if (Image1[i]->isVisible())
            placePiece(i);
    }

    gaugeWell->setGeometry(scaled(gaugeWellRect));
    setGaugeHeight(m_gaugeHeight);

    const QRect buttons[] = {newRect, hintRect, quitRect};
    QPushButton* const buttonWidgets[] = {cmdNew, cmdHint, cmdQuit};
    for (int i = 0; i < 3; ++i) {
        buttonWidgets[i]->setFixedSize(scaled(buttons[i]).size());
        buttonWidgets[i]->move(scaled(buttons[i]).topLeft());
        const QSize iconSize = buttonIconSize * m_scale;
        buttonWidgets[i]->setIconSize(iconSize);
        buttonWidgets[i]->setIcon(QIcon(pictureAt(buttonWidgets[i]->property("picture").toString(), iconSize)));
    }

    lblSent->setGeometry(scaled(sentenceRect));
    fitSentence();
}

void picBlankGame::placePiece(int piece)
{
    QLabel* label = Image1[piece];
    const QSize size = (QSizeF(ImageList1[piece].size()) * m_scale).toSize();
    label->setPixmap(pictureAt(QStringLiteral("P%1").arg(piece + 1), size));
    label->setGeometry(QRect(jigsawPlace(piece) * m_scale, size));
}

bool picBlankGame::event(QEvent* event)
{
    // A window manager may show the window without activating it (or
    // activate it only later); the game starts on whichever comes first, so
    // the learner never faces an empty board.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        Form_Activate();
    return QWidget::event(event);
}

void picBlankGame::Form_Activate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    // The first word may need a question answered; ask it after the
    // activation has been delivered, not inside it.
    QTimer::singleShot(0, this, [this] { guarded(QStringLiteral("Form_Activate"), [this] { startGame(); }); });
}

void picBlankGame::startGame()
{
    readSettings();
    m_picture = loadPicBlankPicture(m_pic, pictureSize);
    if (m_picture.isNull()) {
        m_pic.clear();
        m_picture = defaultPicBlankPicture(pictureSize);
    }
    setUpWord();
}

void picBlankGame::readSettings()
{
    m_pic = readText(setting::picBlankPicture);
    m_pattern = readNumber(setting::picBlankPattern);
    m_colour = readNumber(setting::picBlankColour);
}

void picBlankGame::setUpWord()
{
    Timer1->stop();
    m_lossPending = false;
    setGaugeHeight(0);
    for (QLabel* piece : std::as_const(Image1))
        piece->hide();
    lblResult->hide();
    picHangman->surface().setImage(m_picture.isNull() ? defaultPicBlankPicture(pictureSize) : m_picture);
    picHangman->update();

    if (!chooseWord())
        return;
    fitSentence();
    showSentence();
    animateGauge(gaugeFillStep, fullGaugeHeight);
    picHangman->setFocus();
}

bool picBlankGame::chooseWord()
{
    // Words are checked as they are drawn, not all before the first draw: on
    // a notebook of many thousand words that would keep the learner waiting.
    // A word without letters to guess is passed over as if it were not in
    // the list.
    QVector<int> candidates(m_words.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    bool anyWithLetters = false;
    // Each word is offered at most once, so the question below can only be
    // asked as often as there are words that do not fit.
    while (!candidates.isEmpty()) {
        const int pick = processRandom().between(0, static_cast<int>(candidates.size()) - 1);
        // Only the word that is played is kept; those passed over are not.
        const WordStruct word = m_words.peek(candidates.takeAt(pick));
        const WordProblem problem = PicBlankPuzzle::check(word);
        if (problem == WordProblem::NoLetters)
            continue;
        if (problem == WordProblem::None && m_puzzle.setUp(word) == WordProblem::None)
            return true;
        if (!anyWithLetters) {
            // The first word drawn that has letters but cannot be played:
            // with no playable word anywhere there is nothing to try again.
            anyWithLetters = true;
            const bool anyPlayable = std::any_of(candidates.cbegin(), candidates.cend(), [this](int i) {
                return PicBlankPuzzle::check(m_words.peek(i)) == WordProblem::None;
            });
            if (!anyPlayable) {
                showMessage(tr("None of the words appears in its own example, so there is no word to make a PicBlank game from!"),
                            PromptIcon::Information, PromptButtons::Ok, this);
                close();
                return false;
            }
        }
        m_puzzle.setUp(word);
        const PromptAnswer again = showMessage(
            tr("The example '%1' does not contain the word '%2'!\nTry again?")
                .arg(m_puzzle.exampleWithSpaces(), m_puzzle.storedWord()),
            PromptIcon::None, PromptButtons::YesNo, this);
        if (again != PromptAnswer::Yes) {
            close();
            return false;
        }
    }
    if (!anyWithLetters)
        showMessage(tr("There are no words to make a PicBlank game from!"), PromptIcon::Information,
                    PromptButtons::Ok, this);
    close();
    return false;
}

void picBlankGame::fitSentence()
{
    // The sentence keeps its length while letters are revealed, but a letter
    // is wider than its blank: the size is chosen for the widest letters, so
    // the sentence never grows out of the label later in the game.
    QString widest = m_puzzle.sentence();
    widest.replace(QLatin1Char('_'), QLatin1Char('W'));
    QFont font = lblSent->font();
    int points = qRound(sentencePointSize * m_scale);
    for (const int smallest = qRound(smallestSentencePointSize * m_scale); points > smallest; --points) {
        font.setPointSize(points);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, lblSent->width(), QWIDGETSIZE_MAX),
                                                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, widest);
        if (needed.height() <= lblSent->height() && needed.width() <= lblSent->width())
            break;
    }
    font.setPointSize(points);
    lblSent->setFont(font);
}

void picBlankGame::showSentence()
{
    lblSent->setText(m_puzzle.sentence());
    lblSent->repaint();
    // Read out, each blank is the word "blank" rather than an underscore.
    QString spoken = m_puzzle.sentence();
    spoken.replace(spaceMarker, QLatin1Char(' '));
    spoken.replace(QLatin1Char('_'), tr("blank"));
    lblSent->setAccessibleName(spoken);
    picHangman->setAccessibleDescription(tr("Type a letter to guess it. The sentence: %1").arg(spoken));
    QAccessibleEvent changed(lblSent, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent described(picHangman, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void picBlankGame::keyPressEvent(QKeyEvent* event)
{
    // Holding a key down would otherwise ask "already tried" over and over.
    if (event->isAutoRepeat() || event->text().size() != 1) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QChar key = event->text().at(0);
    event->accept();
    guarded(QStringLiteral("Form_KeyPress"), [this, key] { Form_KeyPress(key); });
}

void picBlankGame::Form_KeyPress(QChar key)
{
    if (!m_puzzle.guessActive())
        return;
    const GuessOutcome outcome = m_puzzle.guess(key);
    for (const WordOutcome& reported : m_puzzle.takeOutcomes())
        Q_EMIT wordOutcome(reported);
    switch (outcome) {
    case GuessOutcome::Ignored:
        return;
    case GuessOutcome::AlreadyTried:
        showMessage(tr("You have already tried that letter"), PromptIcon::None, PromptButtons::Ok, this);
        return;
    case GuessOutcome::Wrong:
        animateGauge(-gaugeDrainStep, m_puzzle.gaugeTarget());
        coverMore();
        break;
    case GuessOutcome::Lost:
        // The picture goes, the word shows and the message comes once the
        // gauge has drained.
        m_lossPending = true;
        animateGauge(-gaugeDrainStep, m_puzzle.gaugeTarget());
        return;
    case GuessOutcome::Right:
    case GuessOutcome::Won:
        break;
    }
    showSentence();
    if (outcome == GuessOutcome::Won) {
        // Said aloud and written on the picture, for a learner without sound.
        showResult(tr("Well done!"));
        const QString said = m_puzzle.spokenText();
        speak(said);
        speak(said);
    }
}

void picBlankGame::coverMore()
{
    const int wrong = m_puzzle.wrongGuesses();
    if (m_pattern == coverJigsaw) {
        // Six pieces cover the whole picture; a later wrong guess still
        // drains the gauge but has nothing left to cover.
        if (wrong < 0 || wrong >= Image1.size())
            return;
        QLabel* piece = Image1[wrong];
        placePiece(wrong);
        piece->show();
        piece->raise();
        return;
    }
    // Each cover hides as much of the picture at a given wrong guess as the
    // jigsaw does: the shapes keep their look, their number follows the share.
    coverToShare(picHangman->surface(), m_pattern, m_colour, coverShareAfter(wrong + 1), processRandom());
    picHangman->update();
}

void picBlankGame::showLoss()
{
    m_lossPending = false;
    for (QLabel* piece : std::as_const(Image1))
        piece->hide();
    picHangman->surface().fill(m_colour);
    picHangman->update();
    // The learner sees the word that was missed, in its example and large on
    // the picture, so the lost game still teaches it.
    showSentence();
    showResult(m_puzzle.storedWord());
    showMessage(tr("You lose!"), PromptIcon::None, PromptButtons::Ok, this);
}

void picBlankGame::showResult(const QString& text)
{
    lblResult->setText(text);
    lblResult->show();
    lblResult->raise();
}

void picBlankGame::cmdHint_Click()
{
    // After a won or lost word there is nothing to hint at.
    if (!m_puzzle.guessActive())
        return;
    const std::optional<QChar> letter = m_puzzle.hintLetter();
    if (!letter) {
        showMessage(tr("Sorry, no more hints"), PromptIcon::None, PromptButtons::Ok, this);
        return;
    }
    m_puzzle.countHint();
    Form_KeyPress(*letter);
    // Back to guessing: the space bar is a guess, not another hint.
    if (m_puzzle.guessActive())
        picHangman->setFocus(Qt::OtherFocusReason);
}

void picBlankGame::cmdNew_Click()
{
    setUpWord();
}

void picBlankGame::cmdQuit_Click()
{
    Timer1->stop();
    close();
}

void picBlankGame::closeEvent(QCloseEvent* event)
{
    // No tick may reach a window that is going away.
    Timer1->stop();
    m_lossPending = false;
    QWidget::closeEvent(event);
}

bool picBlankGame::gaugeMoving() const
{
    return Timer1->isActive();
}

void picBlankGame::animateGauge(int step, int target)
{
    const int size = step < 0 ? -step : step;
    m_animationTarget = target;
    m_animationStep = target >= m_gaugeHeight ? size : -size;
    if (target == m_gaugeHeight || size == 0) {
        Timer1->stop();
        setGaugeHeight(target);
        if (m_lossPending)
            showLoss();
        return;
    }
    Timer1->start(scaledMs(animationTickMs));
}

void picBlankGame::Timer1_Timer()
{
    int height = m_gaugeHeight + m_animationStep;
    bool done = false;
    // The gauge stops exactly on its target, so every wrong guess drains the
    // same number of pixels.
    if (m_animationStep > 0 ? height >= m_animationTarget : height <= m_animationTarget) {
        height = m_animationTarget;
        done = true;
    }
    if (height <= 0) {
        height = 0;
        done = true;
    }
    setGaugeHeight(height);
    if (!done)
        return;
    Timer1->stop();
    Timer1->setInterval(scaledMs(idleTimerMs));
    if (m_lossPending)
        showLoss();
}

void picBlankGame::setGaugeHeight(int height)
{
    m_gaugeHeight = height;
    // The gauge counts in the pixels of its usual size, whatever it is drawn at.
    const int well = gaugeWell->height() - 2 * frameWidth;
    const int shown = qRound(double(height) * well / fullGaugeHeight);
    progressBar->setGeometry(frameWidth, frameWidth + well - shown, gaugeWell->width() - 2 * frameWidth, shown);
    progressBar->setVisible(height > 0);
}
