#include "games/vozizavev/VoziZavevLayout.h"

#include "app/core/Contrast.h"
#include "games/vozizavev/VoziZavevGame.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <initializer_list>

namespace VoziZavevLayout {

QString unlimitedTimeText()
{
    return VoziZavevGame::tr("Unlimited Time");
}

QString creatingText()
{
    return VoziZavevGame::tr("\r\n\r\n\r\n\r\n******   Creating VoziZavev *****\r\n\r\n"
                             " If it takes too long to create a\r\n"
                             "game, click the Quit button and open\r\n"
                             "the Glossaroo options window and \r\n"
                             "try different VoziZavev game options.");
}

void addLogLine(QPlainTextEdit* log, const QString& line)
{
    // Newest line on top. The log keeps the latest lines of every game while
    // the window is open, up to a limit, so it cannot grow without end.
    constexpr int maxLogLines = 2000;
    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(line + QLatin1Char('\n'));
    while (log->document()->blockCount() > maxLogLines) {
        QTextCursor last(log->document()->lastBlock());
        last.select(QTextCursor::BlockUnderCursor);
        last.removeSelectedText();
    }
}

namespace {

QString instructionsText()
{
    return VoziZavevGame::tr("Hold the left button down on the start of a word, drag to draw a line over the rest of "
                             "the word and release the left button.");
}

constexpr QSize pictureSize(24, 24);
const QColor noteColour(140, 40, 20);
constexpr QSize buttonSize(84, 40);
constexpr int buttonTop = 20;
constexpr int buttonGap = 6;

QIcon picture(const char* name)
{
    return QIcon(QStringLiteral(":/games/vozizavev/%1.png").arg(QLatin1String(name)));
}

QPushButton* button(VoziZavevGame& game, const char* name, const QString& text, const QString& toolTip,
                    const char* pictureName, int left)
{
    auto* b = new QPushButton(picture(pictureName), text, &game);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(toolTip);
    b->setIconSize(pictureSize);
    b->setGeometry(QRect(QPoint(left, buttonTop), buttonSize));
    return b;
}

// The buttons side by side, each at least its designed size and wider where
// its picture and text need it (a longer translation, a large desktop font),
// so no text is cut off.
void placeButtons(std::initializer_list<QPushButton*> buttons)
{
    int left = gridLeft;
    for (QPushButton* b : buttons) {
        const QSize wanted = b->sizeHint();
        b->setGeometry(left, buttonTop, std::max(buttonSize.width(), wanted.width()),
                       std::max(buttonSize.height(), wanted.height()));
        left += b->width() + buttonGap;
    }
}

} // namespace

void build(VoziZavevGame& game)
{
    game.setMinimumSize(windowWidth, windowHeight);
    game.resize(windowWidth, windowHeight);
    // Made first, the grid comes first in the Tab order: the keyboard plays
    // there, the buttons follow.
    game.lbl = new LetterGrid(&game);
    game.lbl->move(gridLeft, gridTop);
    game.cmdNew = button(game, "cmdNew", VoziZavevGame::tr("New"), VoziZavevGame::tr("Make a new puzzle"), "new",
                         gridLeft);
    game.cmdPrint = button(game, "cmdPrint", VoziZavevGame::tr("Print"), VoziZavevGame::tr("Print this puzzle"),
                           "print", gridLeft);
    game.cmdQuit = button(game, "cmdQuit", VoziZavevGame::tr("Quit"), VoziZavevGame::tr("Close the game"), "quit",
                          gridLeft);
    placeButtons({game.cmdNew, game.cmdPrint, game.cmdQuit});

    game.chkClock = new QCheckBox(VoziZavevGame::tr("Play against the clock"), &game);
    game.chkClock->setObjectName(QStringLiteral("chkClock"));
    game.chkClock->setToolTip(VoziZavevGame::tr("Tick, then press New to play against the clock"));
    game.chkClock->setIcon(picture("clock"));
    game.chkClock->setIconSize(pictureSize);

    game.lblTime = new QLabel(unlimitedTimeText(), &game);
    game.lblTime->setObjectName(QStringLiteral("lblTime"));
    QFont timeFont = game.lblTime->font();
    timeFont.setPointSize(14);
    timeFont.setBold(true);
    game.lblTime->setFont(timeFont);

    game.Label1 = new QLabel(instructionsText(), &game);
    game.Label1->setObjectName(QStringLiteral("Label1"));
    game.Label1->setWordWrap(true);
    game.Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    game.printlabel = new QLabel(&game);
    game.printlabel->setObjectName(QStringLiteral("printlabel"));
    game.printlabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    game.printlabel->setWordWrap(true);
    QFont headerFont = game.printlabel->font();
    headerFont.setBold(true);
    game.printlabel->setFont(headerFont);
    game.printlabel->hide();

    game.lstWords = new QListWidget(&game);
    game.lstWords->setObjectName(QStringLiteral("lstWords"));
    game.lstWords->setSelectionMode(QAbstractItemView::MultiSelection);
    game.lstWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    game.lblNotHidden = new QLabel(&game);
    game.lblNotHidden->setObjectName(QStringLiteral("lblNotHidden"));
    game.lblNotHidden->setWordWrap(true);
    game.lblNotHidden->setTextFormat(Qt::PlainText);
    game.lblNotHidden->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    game.lblNotHidden->hide();

    game.gameDebug = new QPlainTextEdit(&game);
    game.gameDebug->setObjectName(QStringLiteral("gameDebug"));
    game.gameDebug->setReadOnly(true);
    game.gameDebug->setLineWrapMode(QPlainTextEdit::NoWrap);


    game.gameDebugLabel = new QLabel(&game);
    game.gameDebugLabel->setObjectName(QStringLiteral("gameDebugLabel"));
    game.gameDebugLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Lines longer than the grid's room (a large desktop font, a longer
    // translation) wrap instead of being cut off at both sides.
    game.gameDebugLabel->setWordWrap(true);
    game.gameDebugLabel->setAutoFillBackground(true);

    game.Timer1 = new QTimer(&game);
    game.Timer1->setObjectName(QStringLiteral("Timer1"));
    game.lstWords->setAccessibleName(VoziZavevGame::tr("Words to find"));
    game.gameDebug->setAccessibleName(VoziZavevGame::tr("Making the puzzle"));
    arrange(game);
}

namespace {

// Between the grid's room and the clue side, and under the clue side.
constexpr int sideGap = sideLeft - gridLeft - vozizavev::maxLetters * LetterGrid::cellPixels;
constexpr int bottomMargin = 20;
// Between the instructions and the clue list.
constexpr int labelGap = 6;

int sideLeftNow(const VoziZavevGame& game)
{
    return gridLeft + vozizavev::maxLetters * game.lbl->cellSide() + sideGap;
}

int sideWidthNow(const VoziZavevGame& game)
{
    return std::max(sideWidth, game.width() - sideLeftNow(game) - gridLeft);
}

} // namespace

void arrange(VoziZavevGame& game)
{
    // The cells grow with the smaller of the two stretches, so the grid
    // always fits, and the clue side takes the rest of the width.
    const double stretch = std::min(double(game.width()) / windowWidth, double(game.height()) / windowHeight);
    const int cell = std::max(LetterGrid::cellPixels, static_cast<int>(LetterGrid::cellPixels * stretch));
    game.lbl->setCellSide(cell);
    const int room = vozizavev::maxLetters * cell;
    const int left = sideLeftNow(game);
    const int width = sideWidthNow(game);
    game.chkClock->setGeometry(left, 8, width, 30);
    game.lblTime->setGeometry(left, 42, width, 32);
    // The instructions take the lines a large desktop font needs; the clue
    // list starts under them.
    game.Label1->setGeometry(left, gridTop, width,
                             std::max(clueListTop - gridTop - labelGap, game.Label1->heightForWidth(width)));
    game.printlabel->setGeometry(left, printHeaderTop, width, printHeaderHeight);
    game.gameDebug->setGeometry(left, gridTop, width, game.height() - gridTop - bottomMargin);
    game.gameDebugLabel->setGeometry(gridLeft, gridTop, room, room);
    setNotHiddenNote(game, game.lblNotHidden->text());
}

void setNotHiddenNote(VoziZavevGame& game, const QString& text)
{
    constexpr int noteGap = 4;
    const int listBottom = game.height() - bottomMargin;
    const int left = sideLeftNow(game);
    const int width = sideWidthNow(game);
    game.lblNotHidden->setText(text);
    // A warning brown, lightened on a dark window.
    QPalette notePalette = game.lblNotHidden->palette();
    notePalette.setColor(QPalette::WindowText, readableColour(noteColour, game.palette().color(QPalette::Window)));
    game.lblNotHidden->setPalette(notePalette);
    const int noteHeight = text.isEmpty() ? 0 : game.lblNotHidden->heightForWidth(width);
    game.lblNotHidden->setGeometry(left, listBottom - noteHeight, width, noteHeight);
    const int listTop = game.Label1->geometry().bottom() + 1 + labelGap;
    const int listHeight = listBottom - listTop - (noteHeight > 0 ? noteHeight + noteGap : 0);
    game.lstWords->setGeometry(left, listTop, width, listHeight);
}

} // namespace VoziZavevLayout
