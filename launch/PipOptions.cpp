/*
 * Builds the options dialog from an About tab and the General and Games tab classes, loads both
 * tabs from the shared state on opening, and switches to a one-game mode when optionsCaller names
 * anything other than the notebook window. Apply and OK both go through applyOptions, which
 * collects every tab's values into one SettingsBatch, commits it once and then emits
 * settingsApplied. OK and Cancel also show or close the calling game's window after the dialog
 * closes, and Escape is routed through Cancel so that path runs for it too.
 */
#include "launch/PipOptions.h"
#include "app/core/Mnemonics.h"

#include "app/core/MainProgram.h"
#include "app/core/NotebookLocation.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Settings.h"
#include "launch/GameLauncher.h"
#include "launch/MemoryOptionsFrame.h"
#include "launch/OptionsGamesTab.h"
#include "launch/OptionsGeneralTab.h"
#include "launch/OptionsWidgets.h"
#include "launch/PicBlankOptionsFrame.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using options::makeLabel;
using options::named;

namespace {

// Matched against optionsCaller: any other value puts the dialog in one-game mode.
const QString notebookCaller = QStringLiteral("PipWindow");

// These indices follow the addTab order below; changing one order without the other enables and
// shows the wrong tabs.
constexpr int aboutTabIndex = 0;
constexpr int generalTabIndex = 1;
constexpr int gamesTabIndex = 2;

} // namespace

PipOptions::PipOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PipOptions"));
    setWindowTitle(tr("Glossaroo Options"));
    setModal(true);

    optionsTabs = named(new QTabWidget(this), "optionsTabs");
    optionsTabs->setAccessibleName(tr("Option pages"));
    // Created without a parent; addTab makes the tab widget their parent.
    generalTab = new OptionsGeneralTab;
    gamesTab = new OptionsGamesTab;
    optionsTabs->addTab(buildAboutTab(), tr("About"));
    optionsTabs->addTab(generalTab, tr("General"));
    optionsTabs->addTab(gamesTab, tr("Games"));

    cmdOK = named(new QPushButton(tr("OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(tr("Cancel"), this), "cmdCancel");
    cmdApply = named(new QPushButton(tr("Apply"), this), "cmdApply");
    connect(cmdOK, &QPushButton::clicked, this, &PipOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PipOptions::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &PipOptions::cmdApply_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(optionsTabs);
    layout->addLayout(buttons);
    // The dialog takes the size its contents ask for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Opening.
    generalTab->load();
    gamesTab->load(mainProgram().defaultGame);

    const QString caller = mainProgram().optionsCaller;
    // One-game mode: only the Games tab is usable, Apply is off, and OK carries the game's name.
    if (caller != notebookCaller) {
        cmdApply->setEnabled(false);
        cmdOK->setText(tr("Play %1").arg(caller));
        optionsTabs->setTabEnabled(aboutTabIndex, false);
        optionsTabs->setTabEnabled(generalTabIndex, false);
        optionsTabs->setTabEnabled(gamesTabIndex, true);
        optionsTabs->setCurrentIndex(gamesTabIndex);
        gamesTab->allowOnlyGame(caller);
    } else {
        optionsTabs->setCurrentIndex(aboutTabIndex);
    }
    // Runs after the OK caption is final.
    giveMnemonics(this);
}

QWidget* PipOptions::buildAboutTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("aboutTab"));
    auto* logo = makeLabel(QString(), tab, "imgLogo");
    logo->setPixmap(QIcon(QStringLiteral(":/icons/glossaroo.svg")).pixmap(96, 96));
    logo->setAlignment(Qt::AlignCenter);
    auto* title = makeLabel(applicationTitle, tab, "lblTitle");
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* version = makeLabel(tr("Version %1").arg(QStringLiteral(GLOSSAROO_VERSION)), tab, "lblVersion");
    auto* platform = makeLabel(tr("for Linux desktops"), tab, "lblPlatform");
    auto* company = makeLabel(QStringLiteral("Tarnwick Learning"), tab, "lblCompany");

    auto* layout = new QVBoxLayout(tab);
    layout->addStretch();
    for (QLabel* label : {logo, title, version, platform, company}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addSpacing(12);
    layout->addWidget(new NotebookLocation(tab));
    layout->addStretch();
    return tab;
}

int PipOptions::colourButtonValue(int index) const
{
    // Each read goes to the page that owns the control, so it reflects the choices on screen,
    // applied or not.
    return gamesTab->memory()->colourButtonValue(index);
}

int PipOptions::patternColour() const
{
    return gamesTab->picBlank()->patternColour();
}

const QString& PipOptions::picturePath() const
{
    return gamesTab->picBlank()->picturePath();
}

QImage PipOptions::previewImage() const
{
    return gamesTab->picBlank()->previewImage();
}

void PipOptions::applyOptions()
{
    // One write of the settings file for everything the dialog holds.
    SettingsBatch batch;
    // The General tab goes first: its hotlist check may show a message and correct the box before
    // any value is taken.
    generalTab->apply(batch);
    gamesTab->save(batch);
    // Nothing reaches the settings file before this single commit.
    batch.commit();
    Q_EMIT settingsApplied();
}

void PipOptions::cmdOK_Click()
{
    applyOptions();
    // The dialog is closed before the game window is shown.
    accept();
    const QString caller = mainProgram().optionsCaller;
    if (!gameWindowName(caller).isEmpty())
        showGameWindow(caller, true);
}

void PipOptions::cmdCancel_Click()
{
    // Nothing is written; changes made on the tabs are dropped with the dialog.
    reject();
    const QString caller = mainProgram().optionsCaller;
    if (!gameWindowName(caller).isEmpty())
        closeGameWindow(caller);
}

void PipOptions::cmdApply_Click()
{
    applyOptions();
}

void PipOptions::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own Escape handling would only reject; clicking Cancel also closes a waiting game
    // window. Escape with a modifier falls through to the default handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
