/*
 * Runs the FillBlank game window, which shows an example sentence with one word blanked out and
 * checks the learner's typed guesses. The game state lives in `round`, a FillBlankRound; the
 * window only shows it, and it re-places and refits every control through ScaledBoard whenever it
 * is resized. On the first activation or show, Form_Activate loads the settings and calls
 * newRound. Timer2 then steps a Ready, Set, Go stop light once per tick before startGuessing shows
 * the sentence and, in a timed round, starts the Timer1 clock. Tries, time outs, New game and
 * closing all emit the round's outcomes as wordOutcome signals and refresh the score. The
 * `closing` flag keeps timers and handlers from acting on a window that closed while a modal
 * message was open.
 */
#include "games/fillblank/FillBlankGame.h"
#include "games/ScaledBoard.h"
#include "app/core/Mnemonics.h"

#include "app/core/FatalError.h"
#include "app/core/ProgramExit.h"
#include "app/core/Prompts.h"
#include "app/core/Settings.h"
#include "app/core/Speech.h"
#include "app/core/TimeScale.h"
#include "app/core/WindowKeys.h"
#include "games/FittedText.h"
#include "games/GameArtwork.h"
#include "games/GameFonts.h"
#include "games/fillblank/FillBlankRules.h"
#include "store/RandomSource.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>

namespace {

// One clock second or one stop-light step; it is passed through scaledMs each time a timer starts.
constexpr int tickMs = 1000;

// Window geometry in pixels at 96 dots per inch, as the window opens; the
// background picture is drawn for exactly this size. A larger window shows
// the same layout larger.
constexpr QSize windowSize(640, 420);
// The rectangles below are in the usual layout's coordinates; onBoard maps them to the current
// window size.
constexpr QRect sentenceRect(146, 96, 448, 108);
constexpr QRect guessLabelRect(130, 222, 240, 22);
constexpr QRect guessRect(130, 246, 330, 38);
constexpr QRect tryRect(474, 245, 136, 40);
constexpr QRect timedRect(130, 312, 116, 38);
constexpr QRect timeRect(254, 312, 110, 38);
constexpr QRect wonCaptionRect(404, 308, 70, 22);
constexpr QRect wonRect(404, 328, 70, 28);
constexpr QRect lostCaptionRect(510, 308, 70, 22);
constexpr QRect lostRect(510, 328, 70, 28);
constexpr QRect newGameRect(130, 366, 150, 40);
constexpr QRect quitRect(460, 366, 150, 40);
constexpr QRect housingRect(30, 90, 60, 150);
constexpr QRect readyRect(15, 250, 90, 22);
constexpr int lampSize = 38;
constexpr int lampLeft = 41;
constexpr int lampTops[3] = {102, 146, 190};
// Scaled by the board's scale in arrange before it is given to each button.
constexpr QSize buttonIconSize(24, 24);
// Room a button's frame, padding and picture take from its text, and a text
// field's frame and padding.
constexpr QSize buttonFrame(buttonIconSize.width() + 24, 8);
// Passed unscaled as the room fit leaves around txtGuess's text.
constexpr QSize fieldFrame(16, 8);
// The sentence: as large as reads well, smaller where a long example would
// not fit the card otherwise.
// In points next to a 10-point desktop font (see GameFonts.h).
constexpr double largestSentencePoints = 16;
// Both sentence bounds are multiplied by boardScale in fitSentence before they reach
// setFittedText.
constexpr double smallestSentencePoints = 8;
// The other texts, in points next to a 10-point desktop font.
constexpr double guessLabelPoints = 11;
constexpr double guessPoints = 15;
constexpr double buttonPoints = 11;
constexpr double timePoints = 16.5;
constexpr double captionPoints = 10;
constexpr double scorePoints = 16.5;
constexpr double readyPoints = 10.5;
// Multiplied by boardScale in setLamp, so a lamp's outline grows with the window.
constexpr int lampBorder = 2;

// Indices into StopLight1 and lampColours, in the order of lampTops: red at the top, green at the
// bottom.
constexpr int lampRed = 0;
constexpr int lampYellow = 1;
constexpr int lampGreen = 2;

// The picture's resource path is kept as a property so that arrange can redraw the icon at each
// new icon size.
QPushButton* pictureButton(QWidget* parent, const char* name, const QString& text, const QString& picture)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("picture", picture);
    return button;
}

// The widget is a Qt child of parent, which deletes it; the object name identifies it.
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Builds the colour form used in style sheets; for example, 255, 0, 0 gives "rgb(255, 0, 0)".
QString rgb(int red, int green, int blue)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(red).arg(green).arg(blue);
}

} // namespace

// round takes over the word list. WA_DeleteOnClose deletes the window after it closes, so
// closeEvent is where the score is saved.
FillBlankGame::FillBlankGame(GameWordList gameWords, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , round(std::move(gameWords))
{
    setObjectName(QStringLiteral("FillBlankGame"));
    setWindowTitle(tr("FillBlank Game..."));
    setAttribute(Qt::WA_DeleteOnClose);
    addCloseKeys(this, true);
    // It opens at its usual size and may be made larger.
    setMinimumSize(windowSize);
    // The window is sized before buildControls, whose arrange call lays the controls out from
    // size().
    resize(windowSize);
    buildControls();
    // The program ending closes the window first, so its score is kept.
    connect(&ProgramExit::instance(), &ProgramExit::ending, this, &QWidget::close);
    giveMnemonics(this);
}

FillBlankGame::~FillBlankGame() = default;

// Among sibling widgets, those created later are drawn on top: the background comes first so it
// lies beneath everything, and the lamps come after their housing.
void FillBlankGame::buildControls()
{
    background = label(this, "background", QString());

    lblSent = label(this, "lblSent", QString());
    lblSent->setWordWrap(true);
    // The learner's example as typed: "<b>" in it is text, not markup.
    lblSent->setTextFormat(Qt::PlainText);
    lblSent->setAlignment(Qt::AlignCenter);
    lblSent->setStyleSheet(QStringLiteral("color: rgb(28, 40, 72);"));

    guessLabel = label(this, "guessLabel", tr("Your guess"));
    guessLabel->setStyleSheet(QStringLiteral("color: rgb(28, 40, 72);"));

    txtGuess = new QLineEdit(this);
    txtGuess->setObjectName(QStringLiteral("txtGuess"));
    txtGuess->setStyleSheet(QStringLiteral("padding: 2px 6px;"));
    guessLabel->setBuddy(txtGuess);

    cmdTry = pictureButton(this, "cmdTry", tr("Try"), QStringLiteral(":/games/fillblank/try"));
    cmdNewGame = pictureButton(this, "cmdNewGame", tr("New game"), QStringLiteral(":/games/fillblank/newgame"));
    cmdCancel = pictureButton(this, "cmdCancel", tr("Quit"), QStringLiteral(":/games/fillblank/quit"));
    chkTimed = pictureButton(this, "chkTimed", tr("Timed"), QStringLiteral(":/games/fillblank/timed"));
    // A checkable button serves as the Timed check box; its state is read only in startGuessing.
    chkTimed->setCheckable(true);
    // Enter on a focused New game or Quit presses that button, as in any
    // dialog; everywhere else it tries the guess.
    for (QPushButton* button : {cmdNewGame, cmdCancel})
        button->setAutoDefault(true);

    lblTime = label(this, "lblTime", QString());
    lblTime->setAlignment(Qt::AlignCenter);
    lblTime->setStyleSheet(QStringLiteral("color: rgb(28, 40, 72);"));

    const QString textStyle = QStringLiteral("color: rgb(28, 40, 72);");
    wonCaption = label(this, "wonCaption", tr("Won"));
    lostCaption = label(this, "lostCaption", tr("Lost"));
    lblWon = label(this, "lblWon", QStringLiteral("0"));
    lblLost = label(this, "lblLost", QStringLiteral("0"));
    for (QLabel* l : {wonCaption, lostCaption, lblWon, lblLost}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(textStyle);
    }

    StopLightFrame = label(this, "StopLightFrame", QString());
    for (int lamp = 0; lamp < 3; ++lamp)
        StopLight1[lamp] = label(this, qPrintable(QStringLiteral("StopLight1_%1").arg(lamp)), QString());
    lblReady = label(this, "lblReady", QString());
    lblReady->setAlignment(Qt::AlignCenter);
    // The first arrange runs before any setReady, so lblReady still has no text then.
    arrange();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));

    // The timers are only connected here. Timer2 starts in newRound and after a correct answer,
    // and Timer1 starts in startGuessing.
    connect(cmdTry, &QPushButton::clicked, this, [this] { guarded("FillBlankGame.cmdTry_Click", [this] { cmdTry_Click(); }); });
    connect(cmdNewGame, &QPushButton::clicked, this,
            [this] { guarded("FillBlankGame.cmdNewGame_Click", [this] { cmdNewGame_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { guarded("FillBlankGame.cmdCancel_Click", [this] { cmdCancel_Click(); }); });
    connect(chkTimed, &QPushButton::clicked, this,
            [this] { guarded("FillBlankGame.chkTimed_Click", [this] { chkTimed_Click(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { guarded("FillBlankGame.Timer1_Timer", [this] { Timer1_Timer(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { guarded("FillBlankGame.Timer2_Timer", [this] { Timer2_Timer(); }); });

    // Hides the stop light, shows the guess controls and puts the lamps in their starting colours
    // until the first round.
    setStopLight(-1);
    lblSent->hide();
    lblTime->hide();
}

// Uses the scale and origin saved by the last arrange, so it must not be called before arrange has
// run.
QRect FillBlankGame::onBoard(const QRect& usual) const
{
    return ScaledBoard{boardScale, boardOrigin}.map(usual);
}

void FillBlankGame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// Every control's font is fitted after its geometry is set, because the fit helpers measure
// against the widget's current size. Example: a 960x630 window gives a scale of min(1.5, 1.5) =
// 1.5 and origin (0, 0); an 800x420 window gives min(1.25, 1.0) = 1.0 and origin (80, 0).
void FillBlankGame::arrange()
{
    const ScaledBoard board = ScaledBoard::within(windowSize, size());
    const double s = board.scale;
    boardScale = s;
    boardOrigin = board.origin;

    background->setGeometry(onBoard(QRect(QPoint(0, 0), windowSize)));
    // The background is redrawn for its new size rather than stretched, so it stays sharp.
    background->setPixmap(gameArtwork(QStringLiteral(":/games/fillblank/background"), background->size()));

    lblSent->setGeometry(onBoard(sentenceRect));
    fitSentence();
    guessLabel->setGeometry(onBoard(guessLabelRect));
    gamefonts::fit(guessLabel, guessLabelPoints * s, true, {guessLabel->text()});
    txtGuess->setGeometry(onBoard(guessRect));
    gamefonts::fit(txtGuess, guessPoints * s, false, {}, fieldFrame);

    const std::pair<QPushButton*, QRect> buttons[] = {
        {cmdTry, tryRect}, {cmdNewGame, newGameRect}, {cmdCancel, quitRect}, {chkTimed, timedRect}};
    for (const auto& [button, where] : buttons) {
        button->setGeometry(onBoard(where));
        button->setIconSize(buttonIconSize * s);
        // The icon is redrawn from the stored picture at the scaled icon size; gameArtworkAt uses
        // the PNG when it is drawn pixel for pixel.
        button->setIcon(QIcon(gameArtworkAt(button->property("picture").toString(), button->iconSize())));
    }
    // Only the frame's width grows with the scale; its height stays at 8.
    const QSize buttonTaken(qRound(buttonFrame.width() * s), buttonFrame.height());
    gamefonts::fitAlike({cmdTry, cmdNewGame, cmdCancel, chkTimed}, buttonPoints * s, false, buttonTaken);

    lblTime->setGeometry(onBoard(timeRect));
    // The clock is fitted to both texts it can show, so changing between "Untimed" and a running
    // time keeps one font size.
    gamefonts::fit(lblTime, timePoints * s, true, {tr("Untimed"), QStringLiteral("0:00")});
    wonCaption->setGeometry(onBoard(wonCaptionRect));
    lostCaption->setGeometry(onBoard(lostCaptionRect));
    lblWon->setGeometry(onBoard(wonRect));
    lblLost->setGeometry(onBoard(lostRect));
    // The two captions side by side in one size, the largest both fit.
    gamefonts::fitAlike({wonCaption, lostCaption}, captionPoints * s, false);
    for (QLabel* l : {lblWon, lblLost})
        gamefonts::fit(l, scorePoints * s, true, {QStringLiteral("000")});

    StopLightFrame->setGeometry(onBoard(housingRect));
    StopLightFrame->setPixmap(gameArtwork(QStringLiteral(":/games/fillblank/stoplight"), StopLightFrame->size()));
    for (int lamp = 0; lamp < 3; ++lamp) {
        StopLight1[lamp]->setGeometry(onBoard(QRect(lampLeft, lampTops[lamp], lampSize, lampSize)));
        // A lamp's colour is invalid until setLamp has first set it. It is applied again here so
        // that its border and roundness follow the new lamp size.
        if (lampColours[lamp].isValid())
            setLamp(lamp, lampColours[lamp].red(), lampColours[lamp].green(), lampColours[lamp].blue());
    }
    lblReady->setGeometry(onBoard(readyRect));
    // On the first arrange the label is still empty, and fitting it then would be pointless.
    if (!lblReady->text().isEmpty())
        gamefonts::fit(lblReady, readyPoints * s, true, {lblReady->text()});
}

// Tries the plain sentence first. If even the smallest size does not fit, it uses the sentence as
// breakableBlanks returns it, whatever that fit gives. An empty sentence leaves the label
// unchanged.
void FillBlankGame::fitSentence()
{
    const QString sentence = round.sentence().trimmed();
    if (sentence.isEmpty())
        return;
    // The blank of a long word (a 50-letter word is 100 underscores) can be
    // wider than the card at any size that still reads: it then goes on over
    // the next line.
    const double largest = largestSentencePoints * boardScale;
    const double smallest = smallestSentencePoints * boardScale;
    if (!setFittedText(lblSent, lblSent->font(), sentence, Qt::AlignCenter, largest, smallest))
        setFittedText(lblSent, lblSent->font(), breakableBlanks(sentence), Qt::AlignCenter, largest, smallest);
}

void FillBlankGame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only the first activation starts the game; Form_Activate also checks the flag itself.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && firstActivation)
        guarded("FillBlankGame.Form_Activate", [this] { Form_Activate(); });
}

void FillBlankGame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window the desktop never activates (another window keeps the focus)
    // still starts its game once it is on screen.
    if (firstActivation) {
        // A zero-delay timer runs this after showing has finished. The flag is checked again
        // because an activation may already have started the game by then.
        QTimer::singleShot(0, this, [this] {
            if (firstActivation)
                guarded("FillBlankGame.Form_Activate", [this] { Form_Activate(); });
        });
    }
}

// Runs once per window, and does nothing once the window is closing.
void FillBlankGame::Form_Activate()
{
    if (!firstActivation || closing)
        return;
    firstActivation = false;
    // Settings come first so that the timed state, the time limit and the stored totals are in
    // place before the first round.
    loadFillBlankSettings();
    setStopLight(-1);
    lblSent->hide();
    lblTime->hide();
    newRound();
}

void FillBlankGame::loadFillBlankSettings()
{
    chkTimed->setChecked(readFlag(setting::fillBlankTimed));
    timeLimit = readNumber(setting::fillBlankTime);
    // round is given the stored totals before showScore reads won and lost from it.
    round.setStoredScore(readNumber(setting::gamesWon), readNumber(setting::gamesLost));
    showScore();
}

void FillBlankGame::showScore()
{
    lblWon->setText(QString::number(round.won()));
    lblLost->setText(QString::number(round.lost()));
}

// Emits one wordOutcome signal for each outcome that round hands over.
void FillBlankGame::reportOutcomes()
{
    const QVector<WordOutcome> outcomes = round.takeOutcomes();
    for (const WordOutcome& outcome : outcomes)
        Q_EMIT wordOutcome(outcome);
}

// The flag is set before the count check, so a window with no games also counts as saved.
void FillBlankGame::saveScore()
{
    // Once per window, whichever way it closes.
    if (scoreSaved)
        return;
    scoreSaved = true;
    if (round.wonHere() == 0 && round.lostHere() == 0)
        return;
    // The games of this window are added to the score as it is stored now,
    // so a score reset in the options while the window was open holds.
    const auto save = [](const Setting& s, int here) { writeNumber(s, readNumber(s) + here); };
    save(setting::gamesWon, round.wonHere());
    save(setting::gamesLost, round.lostHere());
}

void FillBlankGame::newRound()
{
    lblTime->hide();
    lblSent->hide();
    // Each Timer2 tick lowers lightStep first: 1 shows Set, 0 shows Go!, and -1 resets the light,
    // hides it and starts guessing, so guessing begins three ticks later.
    lightStep = 2;
    txtGuess->clear();
    cmdTry->setEnabled(true);

    const RoundDraw draw = round.newRound(processRandom());
    // One message for each drawn word that its own example lacks. closing is checked after each
    // one because the window may close while a modal message is open.
    for (const int index : draw.missingFromExample) {
        showMessage(missingWordText(round.words().peek(index)), PromptIcon::None, PromptButtons::Ok, this);
        if (closing)
            return;
    }
    // A negative index means no word could be used.
    if (draw.wordIndex < 0) {
        closeForNoWords();
        return;
    }
    showLights = true;
    lightPurpose = LightPurpose::StopLight;
    showStopLight(true);
    Timer2->start(scaledMs(tickMs));
}

// The text depends on whether the word list is empty or merely has no word found in its own
// example.
void FillBlankGame::closeForNoWords()
{
    const QString text = round.words().isEmpty()
        ? tr("Sorry, you do not have any words to play the FillBlank game!")
        : tr("Sorry, none of your words appears in its own example, so there is no sentence to fill in!");
    // closing is set before the modal message so that timer ticks during it do nothing; close then
    // saves the score in closeEvent.
    closing = true;
    Timer1->stop();
    Timer2->stop();
    showMessage(text, PromptIcon::None, PromptButtons::Ok, this);
    close();
}

void FillBlankGame::startGuessing()
{
    fitSentence();
    lblSent->show();
    // Read out, the gap is the word "blank" rather than a row of
    // underscores; the guess field says the sentence it is for.
    QString spoken = round.sentence().trimmed();
    // For example, "The ___ sat" is read out as "The blank sat", with "blank" translated.
    spoken.replace(QRegularExpression(QStringLiteral("_+")), tr("blank"));
    lblSent->setAccessibleName(spoken);
    txtGuess->setAccessibleDescription(tr("The sentence: %1").arg(spoken));
    round.startGuessing(chkTimed->isChecked(), timeLimit);
    // clockRunning decides between a running clock and the "Untimed" text.
    if (round.clockRunning()) {
        lblTime->setText(timeText(round.secondsLeft()));
        Timer1->start(scaledMs(tickMs));
    } else {
        lblTime->setText(tr("Untimed"));
        Timer1->stop();
    }
    lblTime->show();
}

// Switches between the stop light and the guess controls; the Timed button and the score stay
// visible in both states.
void FillBlankGame::showStopLight(bool show)
{
    lblReady->setVisible(show);
    for (QLabel* lamp : StopLight1)
        lamp->setVisible(show);
    StopLightFrame->setVisible(show);
    for (QWidget* w : std::initializer_list<QWidget*>{guessLabel, txtGuess, cmdTry, cmdNewGame, cmdCancel})
        w->setVisible(!show);
    if (!show)
        txtGuess->setFocus();
}

// The colour is stored so that arrange can restyle the lamp at a new size; a radius of half the
// width makes a square lamp round.
void FillBlankGame::setLamp(int lamp, int red, int green, int blue)
{
    lampColours[lamp] = QColor(red, green, blue);
    StopLight1[lamp]->setStyleSheet(QStringLiteral("background-color: %1; border: %2px solid rgb(18, 18, 18);"
                                                   " border-radius: %3px;")
                                        .arg(rgb(red, green, blue))
                                        .arg(qRound(lampBorder * boardScale))
                                        .arg(StopLight1[lamp]->width() / 2));
}

void FillBlankGame::setReady(const QString& text, int red, int green, int blue)
{
    lblReady->setText(text);
    lblReady->setStyleSheet(QStringLiteral("background-color: black; color: %1;").arg(rgb(red, green, blue)));
    gamefonts::fit(lblReady, readyPoints * boardScale, true, {text});
}

// Steps 2, 1 and 0 light one lamp and dim the one before it; -1 hides the light and resets it to
// Ready with red lit. Any other step is ignored.
void FillBlankGame::setStopLight(int step)
{
    switch (step) {
    case 2:
        setReady(tr("Ready"), 255, 0, 0);
        setLamp(lampRed, 255, 0, 0);
        break;
    case 1:
        setReady(tr("Set"), 255, 255, 0);
        setLamp(lampRed, 64, 0, 0);
        setLamp(lampYellow, 255, 255, 0);
        break;
    case 0:
        setReady(tr("Go!"), 0, 255, 0);
        setLamp(lampYellow, 64, 64, 0);
        setLamp(lampGreen, 0, 255, 0);
        break;
    case -1:
        showStopLight(false);
        setReady(tr("Ready"), 255, 0, 0);
        setLamp(lampRed, 255, 0, 0);
        setLamp(lampYellow, 64, 64, 0);
        setLamp(lampGreen, 0, 64, 0);
        break;
    default:
        break;
    }
}

void FillBlankGame::Timer2_Timer()
{
    if (closing) {
        Timer2->stop();
        return;
    }
    // During the pause after a correct answer, showLights is false and the lamps stay as they are.
    --lightStep;
    if (showLights)
        setStopLight(lightStep);
    if (lightStep > -1)
        return;
    Timer2->stop();
    if (lightPurpose == LightPurpose::StopLight) {
        startGuessing();
    } else {
        // After the pause, the next round starts through cmdNewGame_Click.
        cmdNewGame_Click();
    }
}

void FillBlankGame::Timer1_Timer()
{
    if (closing) {
        Timer1->stop();
        return;
    }
    // tick returns true once the time has run out; until then it only updates the clock text.
    if (!round.tick()) {
        lblTime->setText(timeText(round.secondsLeft()));
        return;
    }
    Timer1->stop();
    reportOutcomes();
    const PromptAnswer goOn = showMessage(tr("You lose!\nContinue anyway?"), PromptIcon::None,
                                          PromptButtons::YesNo, this);
    // The window may have closed while the Yes/No message was open.
    if (closing)
        return;
    round.countTimeOut();
    showScore();
    // No closes the window, which saves the score in closeEvent; Yes starts the next round.
    if (goOn == PromptAnswer::No)
        close();
    else
        cmdNewGame_Click();
}

void FillBlankGame::cmdTry_Click()
{
    // Enter during the stop light or the pause after a correct answer has
    // nothing to try.
    if (closing || !cmdTry->isVisible() || !cmdTry->isEnabled())
        return;
    const QString guess = txtGuess->text();
    const FillBlankRound::Try result = round.tryGuess(guess);
    reportOutcomes();
    if (result != FillBlankRound::Try::Wrong) {
        // A Late answer neither stops the clock nor refreshes the score here.
        if (result == FillBlankRound::Try::Late) {
            showMessage(tr("Took you long enough"), PromptIcon::None, PromptButtons::Ok, this);
        } else {
            Timer1->stop();
            showMessage(tr("Correct!"), PromptIcon::None, PromptButtons::Ok, this);
            showScore();
        }
        if (closing)
            return;
        speak(round.spokenAnswer());
        txtGuess->clear();
        // cmdTry stays disabled until newRound enables it again, so Enter does nothing during the
        // pause.
        cmdTry->setEnabled(false);
        showLights = false;
        // Two ticks of pause: lightStep reaches 0 and then -1, which starts the next round.
        lightStep = 1;
        lightPurpose = LightPurpose::PauseAfterCorrect;
        Timer2->start(scaledMs(tickMs));
        return;
    }
    // After a wrong guess, the field is set to correctBeginning of the guess and the word, with
    // the cursor at its end.
    txtGuess->setText(correctBeginning(guess, round.word().name));
    showMessage(tr("Try again"), PromptIcon::None, PromptButtons::Ok, this);
    if (closing)
        return;
    showScore();
    txtGuess->setFocus();
    txtGuess->end(false);
}

void FillBlankGame::cmdNewGame_Click()
{
    if (closing)
        return;
    Timer1->stop();
    // Abandoning a timed round that is still running counts it as lost, as WordOutcome's Lost
    // describes for New game.
    round.abandon();
    reportOutcomes();
    showScore();
    newRound();
}

void FillBlankGame::cmdCancel_Click()
{
    if (closing)
        return;
    close();
}

// The Timed state is read only at the next startGuessing, so a change takes effect from the next
// sentence; the click just returns focus to the guess field.
void FillBlankGame::chkTimed_Click()
{
    if (txtGuess->isVisible())
        txtGuess->setFocus();
}

void FillBlankGame::closeEvent(QCloseEvent* event)
{
    // Quit, the window's close button, No after a time out and the end of
    // the program all keep the score: a timed round still running counts as
    // lost, as it does on Quit.
    if (!scoreSaved) {
        // The score is saved only on the first close, after the round's last outcomes have been
        // reported.
        round.abandon();
        reportOutcomes();
        showScore();
        saveScore();
    }
    // closing is set after saving, so timer ticks and pending handlers stop acting from here on.
    closing = true;
    Timer1->stop();
    Timer2->stop();
    QWidget::closeEvent(event);
}

void FillBlankGame::keyPressEvent(QKeyEvent* event)
{
    // Enter tries the guess wherever the focus is, as a dialog's default
    // button would.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && cmdTry->isVisible()
        && cmdTry->isEnabled()) {
        cmdTry->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

