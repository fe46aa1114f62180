#include "notebook/PipWindow.h"

#include "app/core/MainProgram.h"
#include "app/core/Mnemonics.h"
#include "app/core/ProgramExit.h"
#include "app/core/Speech.h"
#include "app/core/Settings.h"
#include "launch/GameLauncher.h"
#include "notebook/DetailTab.h"
#include "notebook/Notebook.h"
#include "notebook/NotebookToolbars.h"
#include "notebook/RecordLinks.h"
#include "notebook/SummaryLists.h"
#include "notebook/SummaryTab.h"
#include "notebook/ToolbarRules.h"
#include "notebook/WordEditor.h"
#include "store/AccessADO.h"
#include "store/HotlistManager.h"
#include "store/WordManager.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace {


constexpr int maxCaptionLength = 30;
// Window positions are kept in twips, at 96 dots per inch.
constexpr int twipsPerPixel = 15;
constexpr int startWidth = 820;
constexpr int startHeight = 600;

QString fieldText(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(field))
        return text->toPlainText();
    return QString();
}

QString fieldSelection(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->selectedText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(field))
        return text->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return QString();
}

} // namespace

PipWindow::PipWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PipWindow"));
    setWindowTitle(tr("Glossaroo Rado Vocabulary Notebook"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/glossaroo.svg")));
    m_toolbars = new NotebookToolbars(this);
    buildTabs();
    m_summaryLists = new SummaryLists(this, m_summary, m_session);
    m_editor = new WordEditor(this, m_detail, m_session);
    connectHandlers();
    m_recordLinks = new RecordLinks(this, findChild<QToolBar*>(QStringLiteral("generalToolbar")), m_summary);
    connect(m_recordLinks, &RecordLinks::hotlistChanged, this, &PipWindow::loadHotlistList);
    m_toolbars->letTabReachButtons();
    // The window opens on the words, where the arrows browse them, rather
    // than on whichever button comes first.
    m_summary->WordsList->setFocus();
    resize(startWidth, startHeight);
    Form_Load();
    // The tabs' texts change with the word shown; they keep Ctrl+Tab.
    giveMnemonics(this, false);
}

PipWindow::~PipWindow() = default;

// ---------------------------------------------------------------------------
// Building the window

void PipWindow::buildTabs()
{
    TabPannel = new QTabWidget(this);
    TabPannel->setObjectName(QStringLiteral("TabPannel"));
    TabPannel->setToolTip(tr("right click any Word or field to speak..."));
    // The tab widget says it has the focus along with its tab bar: a screen
    // reader names it.
    TabPannel->setAccessibleName(tr("Notebook pages"));
    m_summary = new SummaryTab;
    m_detail = new DetailTab;
    TabPannel->addTab(m_summary, tr("Summary"));
    TabPannel->addTab(m_detail, detailTabText(QString()));
    setCentralWidget(TabPannel);

    DetailTab* d = m_detail;
    for (QAction* action : {d->recordLockButton, d->checkButton, d->cancelButton, d->addPictureButton,
                            d->deletePictureButton})
        m_toolbars->addButton(action);
    d->checkButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    d->cancelButton->setShortcut(QKeySequence(Qt::Key_Escape));
    d->recordLockButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    d->addPictureButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    d->deletePictureButton->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));

    m_speakingFields = {d->WordName, d->WordMeaning, d->WordExample, d->WordUserExample, d->WordNote};
}

void PipWindow::connectHandlers()
{
    connect(m_toolbars, &NotebookToolbars::clicked, this, &PipWindow::toolbar_ButtonClick);
    connect(m_toolbars, &NotebookToolbars::playClicked, this, [this] { startDefaultGame(this); });
    connect(m_toolbars, &NotebookToolbars::gameChosen, this, [this](const QString& gameName) {
        setdefaultgame(gameName);
        chooseGame(gameName, this);
    });
    connect(TabPannel, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!m_quietTabs)
            TabPannel_Click(tab);
    });
    // Ending the program with a word unlocked asks about it first.
    connect(&ProgramExit::instance(), &ProgramExit::exitRequested, this, [this](ExitRequest* request) {
        if (m_session.unlocked() && confirmLeaveEdit())
            request->stay();
    });
    connect(&gameLauncher(), &GameLauncher::settingsApplied, this, &PipWindow::settingsApplied);
    connect(&gameLauncher(), &GameLauncher::defaultGameChanged, this, &PipWindow::setdefaultgame);

    // Right-click speaks; so does the context-menu key, for the keyboard.
    for (QListWidget* list : {m_summary->WordsList, m_summary->HotList}) {
        list->viewport()->installEventFilter(this);
        list->installEventFilter(this);
    }
    for (QWidget* field : m_speakingFields) {
        field->installEventFilter(this);
        if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->viewport()->installEventFilter(this);
    }
    m_detail->WordSpeak->installEventFilter(this);

    // A notebook that can only be read keeps every editing command off,
    // whatever state the window goes through.
    if (notebookIsReadOnly()) {
        for (const char* key : {"wizardButton", "addTopicButton", "addWordButton", "deleteTopicButton",
                                "deleteWordButton", "hotlistButton", "recordLockButton"}) {
            QAction* action = button(QLatin1String(key));
            if (!action)
                continue;
            action->setEnabled(false);
            connect(action, &QAction::enabledChanged, action, [action](bool enabled) {
                if (enabled)
                    action->setEnabled(false);
            });
        }
    }
}

QAction* PipWindow::button(const QString& key) const
{
    return m_toolbars->button(key);
}

// ---------------------------------------------------------------------------
// Window states and toolbars

void PipWindow::setPipWindowState(WindowState state)
{
    m_session.setWindowState(state);
    mainProgram().pipWindowState = static_cast<int>(state);
    if (state == WindowState::Editing)
        m_summary->HotList->clearSelection();
    if (state == WindowState::NoWordSelected || state == WindowState::EmptyTopic)
        setDetailTabCaption(QString());
    updateToolbars();
}

void PipWindow::updateToolbars()
{
    const MainProgram& mp = mainProgram();
    ToolbarFacts facts;
    facts.allowDelete = mp.allowDeleteWordsTopics != 0;
    facts.allowHotlist = mp.allowAddRemoveHotlist != 0;
    facts.hotlistFull = hotlistIsFull();
    facts.haveWord = mainProgram().haveCurrentWord();
    facts.storedHotlist = facts.haveWord && mp.words[mp.currentWord].HotList != 0;
    const ToolbarState shown = toolbarFor(m_session, facts);
    m_toolbars->apply(shown);
    TabPannel->setTabEnabled(summaryTab, shown.summaryTab);
    TabPannel->setTabEnabled(detailTab, shown.detailTab);
}

void PipWindow::settingsApplied()
{
    updateToolbars();
}

void PipWindow::setdefaultgame(const QString& gameName)
{
    // A name the program does not know (a damaged settings file) would leave
    // a button that starts nothing; the first game stands in for it.
    mainProgram().defaultGame = m_toolbars->setdefaultgame(gameName);
}

QString PipWindow::detailTabText(const QString& wordName)
{
    //: The Detail tab's caption; %1 is the word shown in it (or nothing)
    return tr("Detail: %1").arg(wordName);
}

void PipWindow::setDetailTabCaption(const QString& text)
{
    const QString shown = text.size() > maxCaptionLength ? text.left(maxCaptionLength) + QStringLiteral(" ->") : text;
    TabPannel->setTabText(detailTab, detailTabText(shown));
    TabPannel->setTabEnabled(detailTab, !text.isEmpty());
}

void PipWindow::speakField(QWidget* field)
{
    const QString text = fieldText(field);
    if (text.isEmpty())
        return;
    const QString selected = fieldSelection(field);
    speak(selected.isEmpty() ? text : selected);
}

void PipWindow::showTab(int tab)
{
    if (TabPannel->currentIndex() != tab)
        TabPannel->setCurrentIndex(tab);
}

// ---------------------------------------------------------------------------
// The tabs' operations, as the rest of the window names them

void PipWindow::loadWordList()
{
    m_summaryLists->loadWordList();
}

void PipWindow::loadHotlistList()
{
    m_summaryLists->loadHotlistList();
}

void PipWindow::clearWordSelection()
{
    m_summaryLists->clearWordSelection();
}

void PipWindow::showStoredWord(int wordNumber)
{
    // Reloading passes through states that disable the Detail tab; the
    // learner stays on it.
    m_quietTabs = true;
    m_summaryLists->showStoredWord(wordNumber);
    showTab(detailTab);
    m_quietTabs = false;
}

bool PipWindow::saveWord()
{
    return m_editor->saveWord();
}

void PipWindow::cancelEdit()
{
    m_editor->cancelEdit();
}

bool PipWindow::confirmLeaveEdit()
{
    return m_editor->confirmLeaveEdit();
}

void PipWindow::startNewWord()
{
    m_editor->startNewWord();
}

// ---------------------------------------------------------------------------
// Toolbar dispatch

void PipWindow::toolbar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("hotlistButton")) {
        hotlistButton_Click();
    } else if (key == QLatin1String("helpButton")) {
        openHelp();
    } else if (key == QLatin1String("wizardButton")) {
        showAddWordWizard();
    } else if (key == QLatin1String("optionsButton")) {
        optionsOpening = true;
        mainProgram().optionsCaller = QStringLiteral("PipWindow");
        showOptions(this);
        // The dialog is modal: once it is closed there is nothing left to skip.
        optionsOpening = false;
    } else if (key == QLatin1String("addTopicButton")) {
        m_summaryLists->addTopicPrompt();
    } else if (key == QLatin1String("deleteTopicButton")) {
        m_summaryLists->deleteTopicPrompt();
    } else if (key == QLatin1String("addWordButton")) {
        startNewWord();
    } else if (key == QLatin1String("deleteWordButton")) {
        m_summaryLists->deleteWordPrompt();
    }
}

void PipWindow::hotlistButton_Click()
{
    const bool pressed = button(QStringLiteral("hotlistButton"))->isChecked();
    // While editing the pressed state is only kept; the save stores it.
    if (m_session.unlocked()) {
        m_editor->hotlistToggled(pressed);
        updateToolbars();
        return;
    }
    if (mainProgram().haveCurrentWord() && updateHotlistFlag(mainProgram().currentWord, pressed ? 1 : 0))
        m_summaryLists->hotlistFlagStored(pressed);
    updateToolbars();
}

// ---------------------------------------------------------------------------
// Right-click speaking

void PipWindow::speakListWord(QWidget* list)
{
    const MainProgram& mp = mainProgram();
    if (list == m_summary->WordsList) {
        if (!mainProgram().haveCurrentWord())
            return;
        const WordStruct& word = mp.words[mp.currentWord];
        speak(word.speak.isEmpty() ? word.name : word.speak);
        return;
    }
    const int row = SummaryTab::selectedRow(m_summary->HotList);
    if (row < 0 || row >= mp.hotlist.size())
        return;
    const HotlistStruct& entry = mp.hotlist[row];
    speak(entry.speak.isEmpty() ? entry.name : entry.speak);
}

void PipWindow::showFieldMenu(QWidget* field, const QPoint& globalPos)
{
    QMenu* menu = nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(field))
        menu = line->createStandardContextMenu();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
        menu = text->createStandardContextMenu(text->viewport()->mapFromGlobal(globalPos));
    if (!menu)
        return;
    menu->setObjectName(QStringLiteral("fieldMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* say = menu->addAction(tr("&Speak"));
    say->setObjectName(QStringLiteral("speakAction"));
    connect(say, &QAction::triggered, this, [this, field] {
        if (field == m_detail->WordName && !m_detail->WordSpeak->text().isEmpty())
            speakField(m_detail->WordSpeak);
        else
            speakField(field);
    });
    menu->popup(globalPos);
}

void PipWindow::postClick(const QPoint& position)
{
    QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonPress, QPointF(position),
                                                      QPointF(mapToGlobal(position)), Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
}

bool PipWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Text fields claim some control keys for themselves (on X11 Ctrl+E moves
    // to the end of the line), which would swallow the notebook's commands
    // while the cursor is in a field: the commands come first.
    if (event->type() == QEvent::ShortcutOverride && m_toolbars->commandShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    const bool rightPress = event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    const bool menuKey = event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu;
    const bool menuAsked = event->type() == QEvent::ContextMenu;
    if (!rightPress && !menuKey && !menuAsked)
        return QMainWindow::eventFilter(watched, event);

    QWidget* widget = qobject_cast<QWidget*>(watched);
    for (QListWidget* list : {m_summary->WordsList, m_summary->HotList}) {
        if (widget == list || widget == list->viewport()) {
            // The selected word is spoken, not the row under the pointer.
            speakListWord(list);
            return true;
        }
    }
    for (QWidget* field : m_speakingFields) {
        auto* text = qobject_cast<QPlainTextEdit*>(field);
        if (widget != field && !(text && widget == text->viewport()))
            continue;
        if (m_session.unlocked()) {
            // While a word is edited the field has its own menu (cut, copy,
            // paste, ...) with Speak added; the right button only opens it.
            if (rightPress)
                return QMainWindow::eventFilter(watched, event);
            QPoint at;
            if (menuAsked)
                at = static_cast<QContextMenuEvent*>(event)->globalPos();
            else if (text)
                at = text->viewport()->mapToGlobal(text->cursorRect().bottomLeft());
            else
                at = field->mapToGlobal(QPoint(0, field->height()));
            showFieldMenu(field, at);
            return true;
        }
        if (menuAsked)
            return true; // the field's menu waits for the word to be unlocked
        if (field == m_detail->WordName && !m_detail->WordSpeak->text().isEmpty())
            speakField(m_detail->WordSpeak);
        else
            speakField(field);
        if (rightPress)
            postClick(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Window events

void PipWindow::Form_Load()
{
    // Positions are stored in twips; a position on no screen any more (a
    // monitor was removed) is ignored so the window never opens out of sight.
    const double x = readReal(setting::pipWindowX);
    const double y = readReal(setting::pipWindowY);
    const QPoint place(qRound(x / twipsPerPixel), qRound(y / twipsPerPixel));
    if (QGuiApplication::screenAt(place))
        move(place);
    setdefaultgame(mainProgram().defaultGame);
    m_editor->initDetailTab();
    mainProgram().notebookNeedsRefresh = true;
    setContextMenus(Qt::PreventContextMenu);
}

void PipWindow::setContextMenus(Qt::ContextMenuPolicy policy)
{
    for (QWidget* field : m_speakingFields) {
        field->setContextMenuPolicy(policy);
        if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->viewport()->setContextMenuPolicy(policy);
    }
}

void PipWindow::Form_Activate()
{
    MainProgram& mp = mainProgram();
    // A refresh would throw away the word being edited; it waits for the end
    // of the edit.
    if (!mp.notebookNeedsRefresh || m_session.unlocked())
        return;
    if (!mp.haveTopics) {
        setPipWindowState(WindowState::NoTopics);
        return;
    }
    // A stored topic number beyond the list (a damaged settings file, or a
    // notebook with fewer topics) starts at the first topic.
    if (mp.currentTopic < 0 || mp.currentTopic >= mp.topics.size())
        mp.currentTopic = 0;
    m_summaryLists->refill();
    mp.notebookNeedsRefresh = false;
}

void PipWindow::Form_Deactivate()
{
    if (!m_session.unlocked()) {
        if (optionsOpening) {
            optionsOpening = false;
            return;
        }
        // The wizard comes back with the notebook, but never over a game the
        // learner just clicked.
        static const QStringList games{QStringLiteral("VoziZavevGame"), QStringLiteral("MemoryGame"),
                                       QStringLiteral("picBlankGame"), QStringLiteral("FillBlankGame")};
        const QWidget* active = QApplication::activeWindow();
        if (QWidget* wizard = addWordWizardWindow(); wizard && !(active && games.contains(active->objectName())))
            wizard->raise();
        return;
    }
    if (confirmLeaveEdit()) {
        raise();
        activateWindow();
    }
}

bool PipWindow::Form_QueryUnload()
{
    // True when closing may go on.
    if (m_session.unlocked())
        return !confirmLeaveEdit();
    return true;
}

void PipWindow::Form_Unload()
{
    const MainProgram& mp = mainProgram();
    SettingsBatch batch;
    batch.setNumber(setting::pipWindowX, x() * twipsPerPixel);
    batch.setNumber(setting::pipWindowY, y() * twipsPerPixel);
    batch.setText(setting::defaultGame, mp.defaultGame);
    batch.setNumber(setting::defaultTopic, mp.currentTopic);
    batch.commit();
    setContextMenus(Qt::DefaultContextMenu);
    menuExit();
}

void PipWindow::closeEvent(QCloseEvent* event)
{
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void PipWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    Form_Activate();
}

void PipWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        Form_Activate();
    else
        // Which window took over is known only once activation has settled.
        QTimer::singleShot(0, this, &PipWindow::checkDeactivation);
}

void PipWindow::checkDeactivation()
{
    // Only a switch to another window of the program counts: not to another
    // program, and not to a message box or dialog this window opened.
    // The help pages count as another program too: looking something up in
    // the middle of an edit must not end the edit.
    QWidget* active = QApplication::activeWindow();
    if (m_checkingDeactivation || isActiveWindow() || !active || active == this
        || QApplication::activeModalWidget() || active->isModal()
        || active->objectName() == QLatin1String("HelpWindow"))
        return;
    m_checkingDeactivation = true;
    Form_Deactivate();
    m_checkingDeactivation = false;
}

// ---------------------------------------------------------------------------
// Tabs

void PipWindow::TabPannel_Click(int tab)
{
    const MainProgram& mp = mainProgram();
    if (tab == detailTab) {
        if (!m_session.unlocked() && mainProgram().haveCurrentWord())
            m_editor->showWordInDetail(mp.words[mp.currentWord]);
        return;
    }
    if (tab == summaryTab && m_session.wordListStale())
        m_summaryLists->reloadAfterEdit();
}
