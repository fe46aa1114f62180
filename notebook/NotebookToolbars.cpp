/*
 * Builds the notebook window's three toolbars and keeps every command action in m_buttons under
 * its object name, which serves as its key. The constructor turns most triggers into clicked(name)
 * signals; the game button goes to playClicked and its menu items to gameChosen. apply then
 * enables, checks and labels the buttons from one ToolbarState, setdefaultgame sets what the game
 * button plays, and commandShortcut reports whether a key press belongs to an enabled button that
 * is shown. letTabReachButtons can be called after building, and again after a button is added.
 */
#include "notebook/NotebookToolbars.h"

#include "app/core/MainProgram.h"
#include "launch/GameLauncher.h"
#include "notebook/ToolbarRules.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The same tooltip text is set when the bar is built and again by apply whenever the hotlist is
// not full.
const char* const hotlistToolTip = QT_TRANSLATE_NOOP("NotebookToolbars", "add or remove a word from the Hottlist");

constexpr int bigIconSize = 32;
constexpr int smallIconSize = 22;
constexpr int gameIconSize = 40;

QIcon icon(const QString& imageKey)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(imageKey));
}

// A small column: the widgets above, a centred caption below.
QVBoxLayout* captionedColumn(QWidget* group)
{
    // No spacing between rows keeps each caption right under its buttons.
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(0);
    return column;
}

} // namespace

NotebookToolbars::NotebookToolbars(QMainWindow* window)
    : QObject(window)
    , m_window(window)
{
    buildGeneralToolbar();
    buildTopicWordToolbar();
    buildGamesToolbar();
    // Direct children only: these are the window's own toolbars, not toolbars nested deeper, such
    // as the Detail tab's.
    for (QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        bar->setMovable(false);
        bar->setFloatable(false);
    }
    // Each key must be the object name given to its action in the build functions; the name is
    // copied into the lambda so the signal says which button was pressed.
    for (const char* key : {"hotlistButton", "wizardButton", "optionsButton", "helpButton", "addTopicButton",
                            "deleteTopicButton", "addWordButton", "deleteWordButton"}) {
        const QString name = QLatin1String(key);
        connect(button(name), &QAction::triggered, this, [this, name] { Q_EMIT clicked(name); });
    }
    // The game button's main part plays the default game and is reported separately from the other
    // buttons.
    connect(button(QStringLiteral("gameButton")), &QAction::triggered, this, &NotebookToolbars::playClicked);
}

void NotebookToolbars::letTabReachButtons()
{
    // The window's own bars; the Detail tab's buttons have keys of their
    // own, and the tab keeps its focus on the fields.
    for (QToolBar* bar : m_window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        QWidget* before = nullptr;
        for (QAction* action : bar->actions()) {
            // A widget added with addWidget maps to that widget, not to a QToolButton, so the
            // Topic and Word groups and the games column are skipped by this loop.
            auto* shown = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!shown)
                continue;
            // TabFocus lets Tab reach the button without a mouse click taking the focus from the
            // fields.
            shown->setFocusPolicy(Qt::TabFocus);
            // In the order they are shown, also a button added later.
            if (before)
                QWidget::setTabOrder(before, shown);
            before = shown;
        }
    }
}

void NotebookToolbars::addButton(QAction* action)
{
    // The action is filed under its object name, which must already be set.
    m_buttons.insert(action->objectName(), action);
}

QAction* NotebookToolbars::addToolButton(QToolBar* bar, const QString& key, const QString& text,
                                         const QString& imageKey, const QString& toolTip)
{
    // The icon comes from ":/icons/<imageKey>.svg"; the action is named and registered under key.
    QAction* action = bar->addAction(icon(imageKey), text);
    action->setObjectName(key);
    action->setToolTip(toolTip);
    if (QWidget* widget = bar->widgetForAction(action))
        widget->setObjectName(key);
    m_buttons.insert(key, action);
    return action;
}

QAction* NotebookToolbars::makeAction(const QString& key, const QString& imageKey, const QString& toolTip,
                                      const QKeySequence& shortcut)
{
    // The action belongs to the window and gets no tool button here; makeGroup shows it through
    // groupButton.
    auto* action = new QAction(icon(imageKey), toolTip, m_window);
    action->setObjectName(key);
    action->setToolTip(toolTip);
    action->setShortcut(shortcut);
    return action;
}

QToolButton* NotebookToolbars::groupButton(QAction* action)
{
    // The button has no parent until the group's layout places it; its icon is smaller than those
    // on the General bar.
    auto* shown = new QToolButton;
    shown->setDefaultAction(action);
    shown->setObjectName(action->objectName());
    shown->setIconSize(QSize(smallIconSize, smallIconSize));
    shown->setAutoRaise(true);
    m_buttons.insert(action->objectName(), action);
    return shown;
}

QWidget* NotebookToolbars::makeGroup(const QString& caption, QAction* add, QAction* remove)
{
    auto* group = new QWidget;
    QVBoxLayout* column = captionedColumn(group);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(groupButton(add));
    row->addWidget(groupButton(remove));
    column->addLayout(row);
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label);
    return group;
}

void NotebookToolbars::buildGeneralToolbar()
{
    // Big icons with the caption under each one.
    QToolBar* generalToolbar = m_window->addToolBar(tr("General"));
    generalToolbar->setObjectName(QStringLiteral("generalToolbar"));
    generalToolbar->setIconSize(QSize(bigIconSize, bigIconSize));
    generalToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The hotlist starts with its disabled icon; apply switches the icon whenever it enables or
    // disables the button.
    QAction* hotlist = addToolButton(generalToolbar, QStringLiteral("hotlistButton"), tr("Hotlist"),
                                     QStringLiteral("hotlistIconDisabled"), tr(hotlistToolTip));
    // Checkable, so its pressed state can show whether the word is on the hotlist; apply sets it
    // from hotlistPressed.
    hotlist->setCheckable(true);
    hotlist->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    QAction* wizard = addToolButton(generalToolbar, QStringLiteral("wizardButton"), tr("Wizard"),
                                    QStringLiteral("wizardIcon"), tr("open the Add Word Wizard"));
    wizard->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    QAction* options = addToolButton(generalToolbar, QStringLiteral("optionsButton"), tr("Options"),
                                     QStringLiteral("optionsIcon"),
                                     tr("open the Glossaroo options window"));
    options->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* help = addToolButton(generalToolbar, QStringLiteral("helpButton"), tr("Help"),
                                  QStringLiteral("helpIcon"), tr("open Glossaroo Help"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
}

void NotebookToolbars::buildTopicWordToolbar()
{
    // Topic and word buttons in two labelled groups.
    QToolBar* topic_wordToolbar = m_window->addToolBar(tr("Topics and words"));
    topic_wordToolbar->setObjectName(QStringLiteral("topic_wordToolbar"));
    QAction* addTopic = makeAction(QStringLiteral("addTopicButton"), QStringLiteral("addIcon"),
                                   tr("create a new Topic"), QKeySequence(Qt::CTRL | Qt::Key_T));
    QAction* deleteTopic = makeAction(QStringLiteral("deleteTopicButton"), QStringLiteral("deleteIcon"),
                                      tr("delete the current Topic and all it's Words"), QKeySequence());
    QAction* addWord = makeAction(QStringLiteral("addWordButton"), QStringLiteral("addIcon"),
                                  tr("create a new Word"), QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* deleteWord = makeAction(QStringLiteral("deleteWordButton"), QStringLiteral("deleteIcon"),
                                     tr("delete the current Word"), QKeySequence(Qt::Key_Delete));
    topic_wordToolbar->addWidget(makeGroup(tr("Topic"), addTopic, deleteTopic));
    topic_wordToolbar->addSeparator();
    topic_wordToolbar->addWidget(makeGroup(tr("Word"), addWord, deleteWord));
}

void NotebookToolbars::buildGamesToolbar()
{
    // The games button plays the default game; its arrow offers the others.
    QToolBar* gamesToolbar = m_window->addToolBar(tr("Games"));
    gamesToolbar->setObjectName(QStringLiteral("gamesToolbar"));
    // The play action has no icon or text until setdefaultgame gives it a game.
    auto* play = new QAction(m_window);
    play->setObjectName(QStringLiteral("gameButton"));
    play->setToolTip(tr("Play the defualt game or choose another..."));
    m_buttons.insert(play->objectName(), play);
    auto* menu = new QMenu(m_window);
    menu->setObjectName(QStringLiteral("gamesMenu"));
    for (const QString& name : gameNames()) {
        // Each item's key lower-cases the game name's first letter, so a game named "Quiz" gives
        // "quizMenuItem".
        QAction* item = menu->addAction(icon(name + QStringLiteral("Icon")), name);
        QString key = name;
        key[0] = key[0].toLower();
        item->setObjectName(key + QStringLiteral("MenuItem"));
        // The menu items stay enabled when the game button is disabled, so the choice is checked
        // here and ignored then.
        connect(item, &QAction::triggered, this, [this, name] {
            if (button(QStringLiteral("gameButton"))->isEnabled())
                Q_EMIT gameChosen(name);
        });
    }
    auto* gameButton = new QToolButton;
    gameButton->setObjectName(QStringLiteral("gameButton"));
    gameButton->setDefaultAction(play);
    gameButton->setMenu(menu);
    // MenuButtonPopup splits the button: the main part triggers play, the arrow opens the menu.
    gameButton->setPopupMode(QToolButton::MenuButtonPopup);
    gameButton->setIconSize(QSize(gameIconSize, gameIconSize));
    gameButton->setAutoRaise(true);
    // Alt+Down opens the games menu from the keyboard, as it opens a combo
    // box's list; in a combo box it still opens the combo box's list.
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), m_window);
    menuKey->setObjectName(QStringLiteral("gamesMenuKey"));
    // With gameButton as the context, the connection ends when the button is destroyed.
    connect(menuKey, &QShortcut::activated, gameButton, [this, gameButton] {
        if (auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget())) {
            combo->showPopup();
            return;
        }
        if (!button(QStringLiteral("gameButton"))->isEnabled())
            return;
        // Opened from the keyboard, the menu starts on its first game, as a
        // menu bar's menu does: the arrows go on from there, and a screen
        // reader has an item to say.
        QMenu* games = gameButton->menu();
        // The timer is queued before showMenu, because showMenu runs the menu's own event loop and
        // returns only once the menu closes; the zero timer fires inside that loop, with the menu
        // already open.
        QTimer::singleShot(0, games, [games] {
            // Nothing is selected when the menu has closed, already has an active item or holds no
            // games.
            if (games->isVisible() && !games->activeAction() && !games->actions().isEmpty())
                games->setActiveAction(games->actions().constFirst());
        });
        gameButton->showMenu();
    });
    gamesButtonLabel = new QLabel;
    gamesButtonLabel->setObjectName(QStringLiteral("gamesButtonLabel"));
    gamesButtonLabel->setAlignment(Qt::AlignHCenter);
    auto* games = new QWidget;
    QVBoxLayout* column = captionedColumn(games);
    column->addWidget(gameButton, 0, Qt::AlignHCenter);
    column->addWidget(gamesButtonLabel);
    gamesToolbar->addWidget(games);
}

void NotebookToolbars::apply(const ToolbarState& shown)
{
    QAction* hotlist = button(QStringLiteral("hotlistButton"));
    hotlist->setChecked(shown.hotlistPressed);
    hotlist->setEnabled(shown.hotlist);
    // The icon follows the enabled state, not the checked state.
    hotlist->setIcon(icon(shown.hotlist ? QStringLiteral("hotlistIcon") : QStringLiteral("hotlistIconDisabled")));
    // A full hotlist is the one reason the learner cannot see for themselves:
    // the tooltip says it.
    hotlist->setToolTip(shown.hotlistFull
                            ? tr("The hotlist is full: it holds %1 words, the most the options allow")
                                  .arg(mainProgram().hotlistCount)
                            : tr(hotlistToolTip));
    // Each key must match the object name of a registered action.
    const std::pair<const char*, bool> buttons[] = {
        {"wizardButton", shown.wizard},      {"optionsButton", shown.options},
        {"helpButton", shown.help},          {"addTopicButton", shown.addTopic},
        {"deleteTopicButton", shown.deleteTopic}, {"addWordButton", shown.addWord},
        {"deleteWordButton", shown.deleteWord},   {"gameButton", shown.game},
    };
    for (const auto& [key, enabled] : buttons)
        button(QLatin1String(key))->setEnabled(enabled);
}

QString NotebookToolbars::setdefaultgame(const QString& gameName)
{
    const QStringList games = gameNames();
    // An unknown name falls back to the first game; with no games value(0) gives an empty name.
    const QString name = games.contains(gameName) ? gameName : games.value(0);
    button(QStringLiteral("gameButton"))->setIcon(icon(name + QStringLiteral("Icon")));
    button(QStringLiteral("gameButton"))->setText(name);
    gamesButtonLabel->setText(name);
    // Returns the game actually set, which differs from gameName after a fallback.
    return name;
}

bool NotebookToolbars::commandShortcut(const QKeyEvent* key) const
{
    // The key press becomes a one-key sequence so it can be compared with each action's shortcuts.
    const QKeySequence pressed(key->keyCombination());
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        const QAction* action = it.value();
        if (!action->isEnabled() || !action->shortcuts().contains(pressed))
            continue;
        // The tool button is found by the action's key, so a shortcut counts only while its button
        // is visible, for example not while its toolbar is hidden.
        const auto* shown = m_window->findChild<QToolButton*>(it.key());
        if (shown && shown->isVisible())
            return true;
    }
    return false;
}
