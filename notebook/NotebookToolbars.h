#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QMainWindow;
class QToolBar;
class QToolButton;
struct ToolbarState;

// The notebook window's three toolbars (general, topics and words, games):
// it builds them on the window, finds a button by its key and sets every
// button at once from one ToolbarState.
class NotebookToolbars : public QObject
{
    Q_OBJECT
public:
    explicit NotebookToolbars(QMainWindow* window);

    // A button by its key ("hotlistButton", "addWordButton", ...).
    QAction* button(const QString& key) const { return m_buttons.value(key); }
    // Toolbars give their buttons no keyboard focus; this lets Tab reach
    // every button of the window's bars (a click still leaves the focus
    // where it was). Called once all the bars are filled.
    void letTabReachButtons();
    // Makes a button of another bar (the Detail tab's) known by its key.
    void addButton(QAction* action);

    // Sets every toolbar button; the tabs are the window's to set.
    void apply(const ToolbarState& shown);
    // Shows the default game on the games button; a name the program does
    // not know stands for the first game. Returns the name shown.
    QString setdefaultgame(const QString& gameName);
    // True when key is the shortcut of a toolbar command usable right now.
    bool commandShortcut(const QKeyEvent* key) const;

Q_SIGNALS:
    // A button of the general or topic and word toolbar was clicked.
    void clicked(const QString& key);
    // The games button's face: play the default game.
    void playClicked();
    // A game of the games menu was chosen.
    void gameChosen(const QString& gameName);

private:
    QAction* addToolButton(QToolBar* bar, const QString& key, const QString& text, const QString& imageKey,
                           const QString& toolTip);
    QAction* makeAction(const QString& key, const QString& imageKey, const QString& toolTip,
                        const QKeySequence& shortcut);
    QWidget* makeGroup(const QString& caption, QAction* add, QAction* remove);
    QToolButton* groupButton(QAction* action);
    void buildGeneralToolbar();
    void buildTopicWordToolbar();
    void buildGamesToolbar();

    QMainWindow* m_window;
    QHash<QString, QAction*> m_buttons;
    QLabel* gamesButtonLabel = nullptr;
};
