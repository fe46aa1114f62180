#pragma once

#include "notebook/EditSession.h"
#include "notebook/WindowState.h"

#include <QList>
#include <QMainWindow>

class DetailTab;
class RecordLinks;
class NotebookToolbars;
class QAction;
class QTabWidget;
class SummaryLists;
class SummaryTab;
class WordEditor;

// The learner's notebook: the program's main window. Its Summary tab browses
// topics, words and the hotlist (SummaryLists); its Detail tab shows one
// word, locked or unlocked for editing (WordEditor); its toolbars
// (NotebookToolbars) start everything else. The word being edited and the
// window state live in an EditSession, from which updateToolbars() sets
// every button and tab.
class PipWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int summaryTab = 0;
    static constexpr int detailTab = 1;

    explicit PipWindow(QWidget* parent = nullptr);
    ~PipWindow() override;

    // A toolbar button by its key ("hotlistButton", "addWordButton", ...).
    QAction* button(const QString& key) const;
    QTabWidget* tabs() const { return TabPannel; }
    SummaryTab* summary() const { return m_summary; }
    DetailTab* detail() const { return m_detail; }
    const EditSession& session() const { return m_session; }

    // Window states and toolbars
    void setPipWindowState(WindowState state);
    // Sets every toolbar button and both tabs from the edit session.
    void updateToolbars();
    void setdefaultgame(const QString& gameName);
    void speakField(QWidget* field);
    // The field's own context menu with Speak added, while a word is edited.
    void showFieldMenu(QWidget* field, const QPoint& globalPos);
    void setDetailTabCaption(const QString& text);
    void showTab(int tab);

    // Summary tab
    void loadWordList();
    void loadHotlistList();
    void clearWordSelection();
    // Shows a new word just stored, selected in the reloaded lists.
    void showStoredWord(int wordNumber);

    // Detail tab
    bool saveWord();
    void cancelEdit();
    bool confirmLeaveEdit();
    void startNewWord();

    // Window events (also run by the real events)
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    bool Form_QueryUnload();
    void Form_Unload();

public Q_SLOTS:
    // The learner changed settings in the options dialog: the delete and
    // hotlist buttons follow them at once.
    void settingsApplied();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTabs();
    void connectHandlers();
    void toolbar_ButtonClick(const QString& key);
    void hotlistButton_Click();
    void TabPannel_Click(int tab);
    void checkDeactivation();
    void speakListWord(QWidget* list);
    void postClick(const QPoint& position);
    void setContextMenus(Qt::ContextMenuPolicy policy);
    static QString detailTabText(const QString& wordName);

    EditSession m_session;
    QTabWidget* TabPannel = nullptr;
    SummaryTab* m_summary = nullptr;
    DetailTab* m_detail = nullptr;
    NotebookToolbars* m_toolbars = nullptr;
    SummaryLists* m_summaryLists = nullptr;
    RecordLinks* m_recordLinks = nullptr;
    WordEditor* m_editor = nullptr;
    QList<QWidget*> m_speakingFields;

    // Set when the options window opens, so that its activation is not taken
    // for the learner leaving the notebook.
    bool optionsOpening = false;
    // While set, tab changes made by the window itself run no tab handling.
    bool m_quietTabs = false;
    bool m_checkingDeactivation = false;
};
