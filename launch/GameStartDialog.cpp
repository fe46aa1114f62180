/*
 * Builds a modal chooser of where a game's words come from, with Play, More Game Options and
 * Cancel, all acting on mainProgram().defaultGame. The constructor lays out four radio buttons and
 * three push buttons, then Form_Load preselects the source from the stored flags. Play turns the
 * selection into mainProgram().wordSource and shows the game window. More Game Options opens the
 * game's options page instead, and Cancel closes the game's window.
 */
#include "launch/GameStartDialog.h"
#include "app/core/Mnemonics.h"

#include "app/core/MainProgram.h"
#include "app/core/Settings.h"
#include "launch/GameLauncher.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

GameStartDialog::GameStartDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GameStartDialog"));
    setModal(true);

    Label1 = new QLabel(tr("Use Words From:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    // The group is exclusive, so at most one source is checked; ids 0 to 3 follow the order of the
    // four flags read in Form_Load.
    useWordsFromGroup = new QButtonGroup(this);
    const QString captions[4] = {tr("Hotlist"), tr("Current Topic"),
                                 tr("Let Pip choose from all Topics"),
                                 tr("Words due for review")};
    auto* options = new QVBoxLayout;
    options->setContentsMargins(16, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        UseWordsFrom[i] = new QRadioButton(captions[i], this);
        UseWordsFrom[i]->setObjectName(QStringLiteral("UseWordsFrom%1").arg(i));
        useWordsFromGroup->addButton(UseWordsFrom[i], i);
        options->addWidget(UseWordsFrom[i]);
    }

    OKButton = new QPushButton(tr("Play"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Default button: Enter in the dialog presses Play.
    OKButton->setDefault(true);
    GameOptionsButton = new QPushButton(tr("More Game Options..."), this);
    GameOptionsButton->setObjectName(QStringLiteral("GameOptionsButton"));
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(GameOptionsButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(options);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKButton, &QPushButton::clicked, this, &GameStartDialog::OKButton_Click);
    connect(GameOptionsButton, &QPushButton::clicked, this, &GameStartDialog::GameOptionsButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &GameStartDialog::CancelButton_Click);

    // Runs after every radio button exists, since it checks them by index.
    Form_Load();
    giveMnemonics(this);
}

void GameStartDialog::Form_Load()
{
    const QString game = mainProgram().defaultGame;
    setWindowTitle(tr("Glossaroo %1 Game Options...").arg(game));
    setWindowIcon(gameIcon(game));

    // Read in this order; selecting one clears the others, so the last set
    // flag wins, and with none set no option is selected.
    const bool flags[4] = {readFlag(setting::useHostList), readFlag(setting::useTopic),
                           readFlag(setting::useRandom), readFlag(setting::useDue)};
    for (int i = 0; i < 4; ++i) {
        if (flags[i])
            UseWordsFrom[i]->setChecked(true);
    }
}

void GameStartDialog::OKButton_Click()
{
    MainProgram& mp = mainProgram();
    // Due wins over the rest. Otherwise the topic choice gives "1" or "0" and the random choice 1
    // or 0: Hotlist gives ("0", 0), Current Topic ("1", 0) and all Topics ("0", 1). With nothing
    // checked the result is the same as Hotlist.
    mp.wordSource = UseWordsFrom[3]->isChecked()
        ? dueWordSource
        : wordSourceCode(UseWordsFrom[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                         UseWordsFrom[2]->isChecked() ? 1 : 0);
    // The dialog reports Accepted before the game window is shown.
    accept();
    showGameWindow(mp.defaultGame, true);
}

void GameStartDialog::CancelButton_Click()
{
    // Besides rejecting, Cancel closes the default game's window.
    closeGameWindow(mainProgram().defaultGame);
    reject();
}

void GameStartDialog::GameOptionsButton_Click()
{
    // Also Accepted, so a caller cannot tell this from Play by the result alone; wordSource is
    // left as it was.
    accept();
    showGameOptions(mainProgram().defaultGame, parentWidget());
}

void GameStartDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is the Cancel button, not merely the close box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelButton->click();
        return;
    }
    // Escape with modifiers, and every other key, gets QDialog's handling.
    QDialog::keyPressEvent(event);
}
