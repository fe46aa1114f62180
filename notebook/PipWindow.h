#pragma once

#include "store/WordStruct.h"

#include <QHash>
#include <QMainWindow>

class DetailTab;
class QAction;
class QKeyEvent;
class QLabel;
class QTabWidget;
class QToolBar;
class QToolButton;
class SummaryTab;

// The learner's notebook: the program's main window. Its Summary tab browses
// topics, words and the hotlist; its Detail tab shows one word, locked or
// unlocked for editing; its toolbars start everything else. Five window
// states decide which controls are usable:
//   0 a word is being edited, 1 a word is shown locked, 2 the topic has words
//   and none is selected, 3 the topic has no words, 4 there are no topics.
class PipWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PipWindow(QWidget* parent = nullptr);
    ~PipWindow() override;

    // A toolbar button by its key ("hotlistButton", "addWordButton", ...).
    QAction* button(const QString& key) const;
    QTabWidget* tabs() const { return TabPannel; }
    SummaryTab* summary() const { return m_summary; }
    DetailTab* detail() const { return m_detail; }

    // Window states and toolbars
    void setPipWindowState(int state);
    void enableToolBars(bool editing);
    void disableToolbars();
    void enableHotlistBtn(bool enable);
    void setHotlistBtnState();
    void setDeleteTopicWordBtnState();
    void setDeleteWordBtnState(bool enabled);
    void setdefaultgame(const QString& gameName);
    void initToolbars();
    void speakField(QWidget* field);
    void setDetailTabCaption(const QString& text);

    // Summary tab
    void loadWordList();
    void loadHotlistList();
    void clearWordSelection();
    void addTopicPrompt();
    void deleteTopicPrompt();
    void deleteWordPrompt();

    // Detail tab
    void initDetailTab();
    void showEditToolbars(bool visible);
    void setPictureButtons();
    void setDetailEditable(bool editable);
    void setFieldsEditable(bool editable);
    void setWordTypeOptionsEnabled(bool editable);
    void setLockButton(bool locked);
    void showWordType(const QString& typeText);
    void showWordInDetail(const WordStruct& word);
    bool saveWord();
    void cancelEdit();
    bool confirmLeaveEdit();
    bool wordHasChanged();
    void startNewWord();

    // Window events (also run by the real events)
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    bool Form_QueryUnload();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbars();
    void buildTabs();
    void connectHandlers();
    void installHooks();
    QAction* addToolButton(QToolBar* bar, const QString& key, const QString& text, const QString& imageKey,
                           const QString& toolTip);
    QToolButton* groupButton(QAction* action);

    void generalToolbar_ButtonClick(QAction* button);
    void topic_wordToolbar_ButtonClick(QAction* button);
    void gamesToolbar_ButtonClick();
    void gamesToolbar_ButtonMenuClick(const QString& gameName);
    void recordLockToolBar_ButtonClick(bool pressed);
    void saveEditToolbar_ButtonClick(QAction* button);
    void pictureToolBar_ButtonClick(QAction* button);
    void TabPannel_Click(int tab);
    void TopicsPopup_Click();
    void WordsList_Click();
    void WordsList_DblClick();
    void HotList_Click();
    void HotList_DblClick();
    void HotList_Select(bool enableHotlist);
    void sayAsButton_Click();
    void settingsApplied();

    bool haveCurrentWord() const;
    bool hotlistButtonPressed() const;
    void selectListRow(QWidget* list, int row);
    void showTab(int tab);
    WordStruct readDetailFields() const;
    void leaveEditWithoutSaving();
    void discardNewWord();
    void setPendingHotlistChange(int change);
    void checkDeactivation();
    void speakListWord(QWidget* list);
    // True when key is the shortcut of a toolbar command usable right now.
    bool commandShortcut(const QKeyEvent* key) const;
    void postClick(const QPoint& position);

    QTabWidget* TabPannel = nullptr;
    SummaryTab* m_summary = nullptr;
    DetailTab* m_detail = nullptr;
    QToolBar* generalToolbar = nullptr;
    QToolBar* topic_wordToolbar = nullptr;
    QToolBar* gamesToolbar = nullptr;
    QToolButton* gameButton = nullptr;
    QLabel* gamesButtonLabel = nullptr;
    QHash<QString, QAction*> m_buttons;
    QList<QWidget*> m_speakingFields;

    // Set when the options window opens, so that its activation is not taken
    // for the learner leaving the notebook.
    bool optionsOpening = false;
    // The hotlist change an unsaved edit would make (+1, -1 or 0), counted in
    // hotlistCount while the edit lasts so the hotlist limit sees it.
    int m_pendingHotlistChange = 0;
    // While set, tab changes made by the window itself run no tab handling.
    bool m_quietTabs = false;
    bool m_checkingDeactivation = false;
};
