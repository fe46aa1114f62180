/*
 * Lays out the Games tab of the options: the word source, the start-dialog checkbox and desired
 * retention on top, then a toolbar of four games whose buttons switch a stack of per-game option
 * pages. load reads the settings into the controls and every page, then shows the default game's
 * page. save writes them to a SettingsBatch and also updates mainProgram()'s showStartDialog and
 * wordSource at once. allowOnlyGame narrows the toolbar to one game. The index in toolbarGames is
 * the button slot, the page index and the order in which the pages are added.
 */
#include "launch/OptionsGamesTab.h"

#include "app/core/MainProgram.h"
#include "app/core/Settings.h"
#include "launch/FillBlankOptionsFrame.h"
#include "launch/GameLauncher.h"
#include "launch/MemoryOptionsFrame.h"
#include "launch/OptionsWidgets.h"
#include "launch/PicBlankOptionsFrame.h"
#include "launch/VoziZavevOptionsFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using options::makeLabel;
using options::named;

namespace {

// The order of the games toolbar and of the pages behind it.
const QStringList toolbarGames = {QStringLiteral("VoziZavev"), QStringLiteral("Memory"),
                                  QStringLiteral("PicBlank"), QStringLiteral("FillBlank")};

} // namespace

OptionsGamesTab::OptionsGamesTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("gamesTab"));

    auto* sourceLabel = makeLabel(tr("Use Words From:"), this, "Label1");
    useWordsFromGroup = new QButtonGroup(this);
    const QString captions[4] = {tr("Hotlist"), tr("Current Topic"),
                                 tr("Random from all Topics"), tr("Words due for review")};
    auto* sources = new QVBoxLayout;
    sources->addWidget(sourceLabel);
    for (int i = 0; i < 4; ++i) {
        UseWordsFrom[i] = new QRadioButton(captions[i], this);
        UseWordsFrom[i]->setObjectName(QStringLiteral("UseWordsFrom%1").arg(i));
        // The group keeps at most one source checked.
        useWordsFromGroup->addButton(UseWordsFrom[i], i);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(16, 0, 0, 0);
        row->addWidget(UseWordsFrom[i]);
        sources->addLayout(row);
    }
    ShowStartDialog = named(new QCheckBox(tr("Show Game Statup Dialog"), this), "ShowStartDialog");
    auto* startColumn = new QVBoxLayout;
    startColumn->addWidget(ShowStartDialog);
    desiredRetention = named(new QSpinBox(this), "desiredRetention");
    // The spin box's bounds come from the setting's own low and high.
    desiredRetention->setRange(static_cast<int>(setting::desiredRetention.low),
                               static_cast<int>(setting::desiredRetention.high));
    desiredRetention->setSuffix(QStringLiteral(" %"));
    desiredRetention->setToolTip(
        tr("how sure you want to be that you still know a word when it comes back for review"));
    auto* retentionRow = new QHBoxLayout;
    auto* retentionLabel = makeLabel(tr("Desired retention:"), this, "desiredRetentionLabel");
    retentionLabel->setBuddy(desiredRetention);
    retentionRow->addWidget(retentionLabel);
    retentionRow->addWidget(desiredRetention);
    retentionRow->addStretch();
    startColumn->addLayout(retentionRow);
    startColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(sources);
    top->addSpacing(24);
    top->addLayout(startColumn);
    top->addStretch();

    gamesToolbar = named(new QToolBar(this), "gamesToolbar");
    gamesToolbar->setIconSize(QSize(32, 32));
    gamesToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (int i = 0; i < toolbarGames.size(); ++i) {
        const QString game = toolbarGames[i];
        auto* button = new QToolButton(gamesToolbar);
        button->setObjectName(game);
        button->setText(game);
        button->setIcon(gameIcon(game));
        button->setCheckable(true);
        // Auto-exclusive among the toolbar's buttons, so checking one game unchecks the others.
        button->setAutoExclusive(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
        // The name is captured by value for each button.
        connect(button, &QToolButton::clicked, this, [this, game] { showGameFrame(game); });
        gamesToolbar->addWidget(button);
        gameButtons[i] = button;
    }

    gameFrames = named(new QStackedWidget(this), "gameFrames");
    // Created without a parent; addWidget below hands each page to the stack.
    VoziZavevFrame = new VoziZavevOptionsFrame;
    MemoryFrame = new MemoryOptionsFrame;
    PicBlankFrame = new PicBlankOptionsFrame;
    FillBlankFrame = new FillBlankOptionsFrame;
    // Pages go in the order of toolbarGames, since showGameFrame uses that index for both the page
    // and the button.
    gameFrames->addWidget(VoziZavevFrame);
    gameFrames->addWidget(MemoryFrame);
    gameFrames->addWidget(PicBlankFrame);
    gameFrames->addWidget(FillBlankFrame);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(gamesToolbar);
    layout->addWidget(gameFrames, 1);
}

void OptionsGamesTab::load(const QString& defaultGame)
{
    // -1 when the default game has no page: no button is checked and the stack stays on its first
    // page.
    const int index = toolbarGames.indexOf(defaultGame);
    if (index >= 0)
        gameButtons[index]->setChecked(true);

    // A value that does not fit its control (not a number, outside the list)
    // gives that control its default; the rest still load, so a stray value
    // never costs the learner the other settings (or the score) on Apply.
    ShowStartDialog->setChecked(readFlag(setting::showStartDialog));
    // Checked in this order below, so with several flags set the last one wins; with none set, no
    // source is checked.
    const bool sources[4] = {readFlag(setting::useHostList), readFlag(setting::useTopic),
                             readFlag(setting::useRandom), readFlag(setting::useDue)};
    // QSpinBox clamps a number outside its range to the nearest bound.
    desiredRetention->setValue(readNumber(setting::desiredRetention));
    for (int i = 0; i < 4; ++i) {
        if (sources[i])
            UseWordsFrom[i]->setChecked(true);
    }
    VoziZavevFrame->load();
    MemoryFrame->load();
    PicBlankFrame->load();
    FillBlankFrame->load();

    // Runs after every page has loaded, so the shown page is filled in.
    if (index >= 0)
        showGameFrame(defaultGame);
}

void OptionsGamesTab::save(SettingsBatch& batch)
{
    MainProgram& mp = mainProgram();
    batch.setFlag(setting::showStartDialog, ShowStartDialog->isChecked());
    // Held in the program at once as well as queued in the batch.
    mp.showStartDialog = ShowStartDialog->isChecked() ? 1 : 0;
    // All four flags are written: only the checked source is true, and with none checked all are
    // false.
    batch.setFlag(setting::useHostList, UseWordsFrom[0]->isChecked());
    batch.setFlag(setting::useTopic, UseWordsFrom[1]->isChecked());
    batch.setFlag(setting::useRandom, UseWordsFrom[2]->isChecked());
    batch.setFlag(setting::useDue, UseWordsFrom[3]->isChecked());
    batch.setNumber(setting::desiredRetention, desiredRetention->value());
    // Same rule as the start dialog: due wins; otherwise the topic flag's text and 1 or 0 for
    // random.
    mp.wordSource = UseWordsFrom[3]->isChecked()
        ? dueWordSource
        : wordSourceCode(flagText(setting::useTopic, UseWordsFrom[1]->isChecked()), UseWordsFrom[2]->isChecked() ? 1 : 0);
    VoziZavevFrame->save(batch);
    MemoryFrame->save(batch);
    PicBlankFrame->save(batch);
    FillBlankFrame->save(batch);
}

void OptionsGamesTab::showGameFrame(const QString& gameName)
{
    const int index = toolbarGames.indexOf(gameName);
    // A name not in toolbarGames changes nothing.
    if (index < 0)
        return;
    gameFrames->setCurrentIndex(index);
    // Checks the button too, for calls that do not come from a click.
    gameButtons[index]->setChecked(true);
}

void OptionsGamesTab::allowOnlyGame(const QString& gameName)
{
    // An unknown name leaves every button enabled.
    if (!toolbarGames.contains(gameName))
        return;
    // Only the calling game's page, whichever game is the default.
    showGameFrame(gameName);
    // Every other game's button is disabled, so only this page can be reached.
    for (int i = 0; i < toolbarGames.size(); ++i)
        gameButtons[i]->setEnabled(toolbarGames[i] == gameName);
}
