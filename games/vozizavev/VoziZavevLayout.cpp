#include "games/vozizavev/VoziZavevLayout.h"

#include "games/vozizavev/VoziZavevGame.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace VoziZavevLayout {

const QString unlimitedTimeText = QStringLiteral("Unlimited Time");
const QString creatingText = QStringLiteral("\r\n\r\n\r\n\r\n******   Creating VoziZavev *****\r\n\r\n"
                                            " If it takes too long to create a\r\n"
                                            "game, click the Quit button and open\r\n"
                                            "the Glossaroo options window and \r\n"
                                            "try different VoziZavev game options.");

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

const QString instructionsText = QStringLiteral(
    "Hold the left button down on the start of a word, drag to draw a line over the rest of the word and "
    "release the left button.");

QPushButton* button(VoziZavevGame& game, const char* name, const QString& text, const QString& toolTip, int left)
{
    auto* b = new QPushButton(text, &game);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(toolTip);
    b->setGeometry(left, 20, 70, 40);
    return b;
}

} // namespace

void build(VoziZavevGame& game)
{
    game.setFixedSize(windowWidth, windowHeight);
    game.cmdNew = button(game, "cmdNew", VoziZavevGame::tr("New"), VoziZavevGame::tr("Make a new puzzle"), gridLeft);
    game.cmdPrint = button(game, "cmdPrint", VoziZavevGame::tr("Print"), VoziZavevGame::tr("Print this puzzle"),
                           gridLeft + 76);
    game.cmdQuit = button(game, "cmdQuit", VoziZavevGame::tr("Quit"), VoziZavevGame::tr("Close the game"),
                          gridLeft + 152);

    game.chkClock = new QCheckBox(VoziZavevGame::tr("Play against the clock"), &game);
    game.chkClock->setObjectName(QStringLiteral("chkClock"));
    game.chkClock->setToolTip(VoziZavevGame::tr("Tick, then press New to play against the clock"));
    game.chkClock->setGeometry(sideLeft, 14, sideWidth, 22);

    game.lblTime = new QLabel(unlimitedTimeText, &game);
    game.lblTime->setObjectName(QStringLiteral("lblTime"));
    QFont timeFont = game.lblTime->font();
    timeFont.setPointSize(14);
    timeFont.setBold(true);
    game.lblTime->setFont(timeFont);
    game.lblTime->setGeometry(sideLeft, 38, sideWidth, 32);

    game.Label1 = new QLabel(instructionsText, &game);
    game.Label1->setObjectName(QStringLiteral("Label1"));
    game.Label1->setWordWrap(true);
    game.Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    game.Label1->setGeometry(sideLeft, gridTop, sideWidth, clueListTop - gridTop - 6);

    game.printlabel = new QLabel(&game);
    game.printlabel->setObjectName(QStringLiteral("printlabel"));
    game.printlabel->setGeometry(sideLeft, printHeaderTop, printHeaderWidth, printHeaderHeight);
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
    game.lstWords->setGeometry(sideLeft, clueListTop, sideWidth, windowHeight - clueListTop - 20);

    game.gameDebug = new QPlainTextEdit(&game);
    game.gameDebug->setObjectName(QStringLiteral("gameDebug"));
    game.gameDebug->setReadOnly(true);
    game.gameDebug->setLineWrapMode(QPlainTextEdit::NoWrap);
    game.gameDebug->setGeometry(sideLeft, gridTop, sideWidth, windowHeight - gridTop - 20);

    game.lbl = new LetterGrid(&game);
    game.lbl->move(gridLeft, gridTop);

    game.gameDebugLabel = new QLabel(&game);
    game.gameDebugLabel->setObjectName(QStringLiteral("gameDebugLabel"));
    game.gameDebugLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    game.gameDebugLabel->setAutoFillBackground(true);
    game.gameDebugLabel->setGeometry(gridLeft, gridTop, vozizavev::maxLetters * LetterGrid::cellPixels,
                                     vozizavev::maxLetters * LetterGrid::cellPixels);

    game.Timer1 = new QTimer(&game);
    game.Timer1->setObjectName(QStringLiteral("Timer1"));
}

} // namespace VoziZavevLayout
