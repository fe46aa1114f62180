#include "notebook/PipWindow.h"

#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "app/core/Speech.h"
#include "app/core/Settings.h"
#include "launch/GameLauncher.h"
#include "notebook/DetailTab.h"
#include "notebook/Notebook.h"
#include "notebook/SummaryTab.h"
#include "notebook/TopicCombo.h"
#include "pictures/imageUtilities.h"
#include "store/HotlistManager.h"
#include "store/OpenRow.h"
#include "store/PictureFolder.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"
#include "store/utility.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString hotlistToolTip = QStringLiteral("add or remove a word from the Hottlist");

const QString windowCaption = QStringLiteral("Glossaroo Rado Vocabulary Notebook");
const QString detailCaption = QStringLiteral("Detail: ");
const QString newWordCaption = QStringLiteral("New Word");

constexpr int summaryTab = 0;
constexpr int detailTab = 1;
constexpr int maxTopicNameLength = 50;
constexpr int maxCaptionLength = 30;
// Window positions are kept in twips, at 96 dots per inch.
constexpr int twipsPerPixel = 15;
constexpr int bigIconSize = 32;
constexpr int smallIconSize = 22;
constexpr int gameIconSize = 40;
constexpr int startWidth = 820;
constexpr int startHeight = 600;

QIcon icon(const QString& imageKey)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(imageKey));
}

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
    setWindowTitle(windowCaption);
    setWindowIcon(icon(QStringLiteral("glossaroo")));
    buildToolbars();
    buildTabs();
    connectHandlers();
    installHooks();
    resize(startWidth, startHeight);
    Form_Load();
}

PipWindow::~PipWindow()
{
    MainProgram& mp = mainProgram();
    mp.confirmLeaveEdit = nullptr;
}

// ---------------------------------------------------------------------------
// Building the window

QAction* PipWindow::addToolButton(QToolBar* bar, const QString& key, const QString& text, const QString& imageKey,
                                  const QString& toolTip)
{
    QAction* action = bar->addAction(icon(imageKey), text);
    action->setObjectName(key);
    action->setToolTip(toolTip);
    if (QWidget* widget = bar->widgetForAction(action))
        widget->setObjectName(key);
    m_buttons.insert(key, action);
    return action;
}

QToolButton* PipWindow::groupButton(QAction* action)
{
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setObjectName(action->objectName());
    button->setIconSize(QSize(smallIconSize, smallIconSize));
    button->setAutoRaise(true);
    m_buttons.insert(action->objectName(), action);
    return button;
}

void PipWindow::buildToolbars()
{
    generalToolbar = addToolBar(QStringLiteral("General"));
    generalToolbar->setObjectName(QStringLiteral("generalToolbar"));
    generalToolbar->setIconSize(QSize(bigIconSize, bigIconSize));
    generalToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QAction* hotlist = addToolButton(generalToolbar, QStringLiteral("hotlistButton"), QStringLiteral("Hotlist"),
                                     QStringLiteral("hotlistIconDisabled"), hotlistToolTip);
    hotlist->setCheckable(true);
    hotlist->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    QAction* wizard = addToolButton(generalToolbar, QStringLiteral("wizardButton"), QStringLiteral("Wizard"),
                                    QStringLiteral("wizardIcon"), QStringLiteral("open the Add Word Wizard"));
    wizard->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    QAction* options = addToolButton(generalToolbar, QStringLiteral("optionsButton"), QStringLiteral("Options"),
                                     QStringLiteral("optionsIcon"),
                                     QStringLiteral("open the Glossaroo options window"));
    options->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* help = addToolButton(generalToolbar, QStringLiteral("helpButton"), QStringLiteral("Help"),
                                  QStringLiteral("helpIcon"), QStringLiteral("open Glossaroo Help"));
    help->setShortcut(QKeySequence(Qt::Key_F1));

    // Topic and word buttons in two labelled groups.
    topic_wordToolbar = addToolBar(QStringLiteral("Topics and words"));
    topic_wordToolbar->setObjectName(QStringLiteral("topic_wordToolbar"));
    const auto makeAction = [this](const QString& key, const QString& imageKey, const QString& toolTip,
                                   const QKeySequence& shortcut) {
        auto* action = new QAction(icon(imageKey), toolTip, this);
        action->setObjectName(key);
        action->setToolTip(toolTip);
        action->setShortcut(shortcut);
        return action;
    };
    const auto makeGroup = [this](const QString& caption, QAction* add, QAction* remove) {
        auto* group = new QWidget;
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(4, 0, 4, 0);
        column->setSpacing(0);
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(groupButton(add));
        row->addWidget(groupButton(remove));
        column->addLayout(row);
        auto* label = new QLabel(caption);
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
        return group;
    };
    QAction* addTopic = makeAction(QStringLiteral("addTopicButton"), QStringLiteral("addIcon"),
                                   QStringLiteral("create a new Topic"), QKeySequence(Qt::CTRL | Qt::Key_T));
    QAction* deleteTopic = makeAction(QStringLiteral("deleteTopicButton"), QStringLiteral("deleteIcon"),
                                      QStringLiteral("delete the current Topic and all it's Words"), QKeySequence());
    QAction* addWord = makeAction(QStringLiteral("addWordButton"), QStringLiteral("addIcon"),
                                  QStringLiteral("create a new Word"), QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* deleteWord = makeAction(QStringLiteral("deleteWordButton"), QStringLiteral("deleteIcon"),
                                     QStringLiteral("delete the current Word"), QKeySequence(Qt::Key_Delete));
    topic_wordToolbar->addWidget(makeGroup(QStringLiteral("Topic"), addTopic, deleteTopic));
    topic_wordToolbar->addSeparator();
    topic_wordToolbar->addWidget(makeGroup(QStringLiteral("Word"), addWord, deleteWord));

    // The games button plays the default game; its arrow offers the others.
    gamesToolbar = addToolBar(QStringLiteral("Games"));
    gamesToolbar->setObjectName(QStringLiteral("gamesToolbar"));
    auto* play = new QAction(this);
    play->setObjectName(QStringLiteral("gameButton"));
    play->setToolTip(QStringLiteral("Play the defualt game or choose another..."));
    m_buttons.insert(play->objectName(), play);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("gamesMenu"));
    for (const QString& name : gameNames()) {
        QAction* item = menu->addAction(icon(name + QStringLiteral("Icon")), name);
        QString key = name;
        key[0] = key[0].toLower();
        item->setObjectName(key + QStringLiteral("MenuItem"));
        connect(item, &QAction::triggered, this, [this, name] { gamesToolbar_ButtonMenuClick(name); });
    }
    gameButton = new QToolButton;
    gameButton->setObjectName(QStringLiteral("gameButton"));
    gameButton->setDefaultAction(play);
    gameButton->setMenu(menu);
    gameButton->setPopupMode(QToolButton::MenuButtonPopup);
    gameButton->setIconSize(QSize(gameIconSize, gameIconSize));
    gameButton->setAutoRaise(true);
    gamesButtonLabel = new QLabel;
    gamesButtonLabel->setObjectName(QStringLiteral("gamesButtonLabel"));
    gamesButtonLabel->setAlignment(Qt::AlignHCenter);
    auto* games = new QWidget;
    auto* column = new QVBoxLayout(games);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(0);
    column->addWidget(gameButton, 0, Qt::AlignHCenter);
    column->addWidget(gamesButtonLabel);
    gamesToolbar->addWidget(games);

    for (QToolBar* bar : {generalToolbar, topic_wordToolbar, gamesToolbar}) {
        bar->setMovable(false);
        bar->setFloatable(false);
    }
}

void PipWindow::buildTabs()
{
    TabPannel = new QTabWidget(this);
    TabPannel->setObjectName(QStringLiteral("TabPannel"));
    TabPannel->setToolTip(QStringLiteral("right click any Word or field to speak..."));
    m_summary = new SummaryTab;
    m_detail = new DetailTab;
    TabPannel->addTab(m_summary, QStringLiteral("Summary"));
    TabPannel->addTab(m_detail, detailCaption);
    setCentralWidget(TabPannel);

    DetailTab* d = m_detail;
    m_buttons.insert(QStringLiteral("recordLockButton"), d->recordLockButton);
    m_buttons.insert(QStringLiteral("checkButton"), d->checkButton);
    m_buttons.insert(QStringLiteral("cancelButton"), d->cancelButton);
    m_buttons.insert(QStringLiteral("addPictureButton"), d->addPictureButton);
    m_buttons.insert(QStringLiteral("deletePictureButton"), d->deletePictureButton);
    d->checkButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    d->cancelButton->setShortcut(QKeySequence(Qt::Key_Escape));
    d->recordLockButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    d->addPictureButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    d->deletePictureButton->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));

    m_speakingFields = {d->WordName, d->WordMeaning, d->WordExample, d->WordUserExample, d->WordNote};
}

void PipWindow::connectHandlers()
{
    for (const char* key : {"hotlistButton", "wizardButton", "optionsButton", "helpButton"}) {
        QAction* action = button(QLatin1String(key));
        connect(action, &QAction::triggered, this, [this, action] { generalToolbar_ButtonClick(action); });
    }
    for (const char* key : {"addTopicButton", "deleteTopicButton", "addWordButton", "deleteWordButton"}) {
        QAction* action = button(QLatin1String(key));
        connect(action, &QAction::triggered, this, [this, action] { topic_wordToolbar_ButtonClick(action); });
    }
    connect(button(QStringLiteral("gameButton")), &QAction::triggered, this, [this] { gamesToolbar_ButtonClick(); });
    connect(m_detail->recordLockButton, &QAction::triggered, this, &PipWindow::recordLockToolBar_ButtonClick);
    connect(m_detail->saveEditToolbar, &QToolBar::actionTriggered, this, &PipWindow::saveEditToolbar_ButtonClick);
    connect(m_detail->pictureToolBar, &QToolBar::actionTriggered, this, &PipWindow::pictureToolBar_ButtonClick);
    connect(m_detail->sayAsButton, &QPushButton::clicked, this, &PipWindow::sayAsButton_Click);

    connect(TabPannel, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!m_quietTabs)
            TabPannel_Click(tab);
    });
    connect(m_summary->TopicsPopup, &QComboBox::currentIndexChanged, this, &PipWindow::TopicsPopup_Click);
    connect(m_summary->WordsList, &QListWidget::itemSelectionChanged, this, &PipWindow::WordsList_Click);
    connect(m_summary->WordsList, &QListWidget::itemDoubleClicked, this, &PipWindow::WordsList_DblClick);
    connect(m_summary->WordsList, &QListWidget::itemActivated, this, &PipWindow::WordsList_DblClick);
    connect(m_summary->HotList, &QListWidget::itemSelectionChanged, this, &PipWindow::HotList_Click);
    connect(m_summary->HotList, &QListWidget::itemDoubleClicked, this, &PipWindow::HotList_DblClick);
    connect(m_summary->HotList, &QListWidget::itemActivated, this, &PipWindow::HotList_DblClick);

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
}

void PipWindow::installHooks()
{
    MainProgram& mp = mainProgram();
    mp.confirmLeaveEdit = [this] { return confirmLeaveEdit(); };
    connect(&gameLauncher(), &GameLauncher::settingsApplied, this, &PipWindow::settingsApplied);
    connect(&gameLauncher(), &GameLauncher::defaultGameChanged, this, &PipWindow::setdefaultgame);
}

QAction* PipWindow::button(const QString& key) const
{
    return m_buttons.value(key);
}

// ---------------------------------------------------------------------------
// Window states and toolbars

void PipWindow::setPipWindowState(int state)
{
    MainProgram& mp = mainProgram();
    mp.pipWindowState = state;
    switch (state) {
    case 0:
        m_summary->HotList->clearSelection();
        // A new word starts off the hotlist; released first, so that a full
        // hotlist keeps the button disabled instead of letting the new word
        // in because the word shown before was on it.
        if (mp.creatingNewWord)
            button(QStringLiteral("hotlistButton"))->setChecked(false);
        enableToolBars(true);
        TabPannel->setTabEnabled(summaryTab, false);
        break;
    case 1:
        TabPannel->setTabEnabled(summaryTab, true);
        TabPannel->setTabEnabled(detailTab, true);
        enableToolBars(false);
        break;
    case 2:
        TabPannel->setTabEnabled(summaryTab, true);
        for (const char* key : {"wizardButton", "addTopicButton", "addWordButton", "gameButton"})
            button(QLatin1String(key))->setEnabled(true);
        // Set both ways: an empty topic looked at before left Delete topic on,
        // and it must not stay on for a topic with words in it.
        button(QStringLiteral("deleteTopicButton"))->setEnabled(mp.allowDeleteWordsTopics != 0);
        button(QStringLiteral("deleteWordButton"))->setEnabled(false);
        button(QStringLiteral("optionsButton"))->setEnabled(true);
        button(QStringLiteral("hotlistButton"))->setChecked(false);
        enableHotlistBtn(false);
        setDetailTabCaption(QString());
        TabPannel->setTabEnabled(detailTab, false);
        break;
    case 3:
        button(QStringLiteral("optionsButton"))->setEnabled(true);
        button(QStringLiteral("hotlistButton"))->setEnabled(false);
        button(QStringLiteral("hotlistButton"))->setChecked(false);
        button(QStringLiteral("gameButton"))->setEnabled(false);
        // An empty topic can always be deleted: nothing is lost with it.
        for (const char* key : {"wizardButton", "addTopicButton", "addWordButton", "deleteTopicButton"})
            button(QLatin1String(key))->setEnabled(true);
        button(QStringLiteral("deleteWordButton"))->setEnabled(false);
        setDetailTabCaption(QString());
        TabPannel->setTabEnabled(summaryTab, true);
        TabPannel->setTabEnabled(detailTab, false);
        break;
    case 4:
        disableToolbars();
        TabPannel->setTabEnabled(summaryTab, false);
        TabPannel->setTabEnabled(detailTab, false);
        break;
    default:
        break;
    }
}

void PipWindow::enableToolBars(bool editing)
{
    QAction* hotlist = button(QStringLiteral("hotlistButton"));
    if (hotlist->isChecked())
        enableHotlistBtn(true);
    else
        enableHotlistBtn(!hotlistIsFull());
    button(QStringLiteral("wizardButton"))->setEnabled(!editing);
    button(QStringLiteral("optionsButton"))->setEnabled(!editing);
    button(QStringLiteral("addTopicButton"))->setEnabled(!editing);
    button(QStringLiteral("addWordButton"))->setEnabled(!editing);
    // Nothing is deleted from under a word being edited, whatever the
    // setting says; otherwise the delete buttons follow the setting (this
    // state always shows a word, so its topic is not empty).
    const bool deleting = !editing && mainProgram().allowDeleteWordsTopics != 0;
    button(QStringLiteral("deleteTopicButton"))->setEnabled(deleting);
    button(QStringLiteral("deleteWordButton"))->setEnabled(deleting);
    button(QStringLiteral("gameButton"))->setEnabled(!editing);
}

void PipWindow::disableToolbars()
{
    button(QStringLiteral("hotlistButton"))->setChecked(false);
    enableHotlistBtn(false);
    button(QStringLiteral("wizardButton"))->setEnabled(false);
    button(QStringLiteral("optionsButton"))->setEnabled(true);
    button(QStringLiteral("helpButton"))->setEnabled(true);
    button(QStringLiteral("addTopicButton"))->setEnabled(true);
    for (const char* key : {"addWordButton", "deleteTopicButton", "deleteWordButton", "gameButton"})
        button(QLatin1String(key))->setEnabled(false);
}

void PipWindow::enableHotlistBtn(bool enable)
{
    QAction* hotlist = button(QStringLiteral("hotlistButton"));
    if (mainProgram().allowAddRemoveHotlist) {
        hotlist->setIcon(icon(enable ? QStringLiteral("hotlistIcon") : QStringLiteral("hotlistIconDisabled")));
        hotlist->setEnabled(enable);
        // A full hotlist is the one reason the learner cannot see for
        // themselves: the tooltip says it.
        const MainProgram& mp = mainProgram();
        const bool full = !enable && !hotlist->isChecked() && hotlistIsFull();
        hotlist->setToolTip(full ? QStringLiteral("The hotlist is full: it holds %1 words, the most the options allow")
                                       .arg(mp.hotlistCount)
                                 : hotlistToolTip);
        return;
    }
    if (SummaryTab::selectedRow(m_summary->HotList) >= 0)
        return;
    hotlist->setIcon(icon(QStringLiteral("hotlistIconDisabled")));
    hotlist->setEnabled(false);
}

void PipWindow::setHotlistBtnState()
{
    const MainProgram& mp = mainProgram();
    button(QStringLiteral("hotlistButton"))->setChecked(haveCurrentWord() && mp.words[mp.currentWord].HotList != 0);
}

void PipWindow::setDeleteTopicWordBtnState()
{
    const bool allowed = mainProgram().allowDeleteWordsTopics != 0;
    button(QStringLiteral("deleteTopicButton"))->setEnabled(allowed);
    button(QStringLiteral("deleteWordButton"))->setEnabled(allowed);
}

void PipWindow::setDeleteWordBtnState(bool enabled)
{
    if (mainProgram().allowDeleteWordsTopics)
        button(QStringLiteral("deleteWordButton"))->setEnabled(enabled);
}

void PipWindow::setdefaultgame(const QString& gameName)
{
    // A name the program does not know (a damaged settings file) would leave
    // a button that starts nothing; the first game stands in for it.
    const QStringList games = gameNames();
    const QString name = games.contains(gameName) ? gameName : games.value(0);
    mainProgram().defaultGame = name;
    button(QStringLiteral("gameButton"))->setIcon(icon(name + QStringLiteral("Icon")));
    button(QStringLiteral("gameButton"))->setText(name);
    gamesButtonLabel->setText(name);
}

void PipWindow::initToolbars()
{
    button(QStringLiteral("hotlistButton"))->setIcon(icon(QStringLiteral("hotlistIconDisabled")));
    setdefaultgame(mainProgram().defaultGame);
}

void PipWindow::settingsApplied()
{
    const MainProgram& mp = mainProgram();
    const int state = mp.pipWindowState;
    if (state == 0) {
        enableToolBars(true);
        return;
    }
    // The delete buttons follow the setting wherever there is something to
    // delete; an empty topic can be deleted whatever the setting says.
    const bool allowed = mp.allowDeleteWordsTopics != 0;
    button(QStringLiteral("deleteTopicButton"))->setEnabled(state != 4 && (allowed || state == 3));
    button(QStringLiteral("deleteWordButton"))->setEnabled(allowed && state != 4 && haveCurrentWord());
    if (!mp.allowAddRemoveHotlist) {
        button(QStringLiteral("hotlistButton"))->setIcon(icon(QStringLiteral("hotlistIconDisabled")));
        button(QStringLiteral("hotlistButton"))->setEnabled(false);
        return;
    }
    enableHotlistBtn(haveCurrentWord() && (hotlistButtonPressed() || !hotlistIsFull()));
}

void PipWindow::setDetailTabCaption(const QString& text)
{
    const QString shown = text.size() > maxCaptionLength ? text.left(maxCaptionLength) + QStringLiteral(" ->") : text;
    TabPannel->setTabText(detailTab, detailCaption + shown);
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

// ---------------------------------------------------------------------------
// Helpers

bool PipWindow::haveCurrentWord() const
{
    const MainProgram& mp = mainProgram();
    return mp.currentWord >= 0 && mp.currentWord < mp.words.size();
}

bool PipWindow::hotlistButtonPressed() const
{
    return button(QStringLiteral("hotlistButton"))->isChecked();
}

void PipWindow::selectListRow(QWidget* widget, int row)
{
    auto* list = qobject_cast<QListWidget*>(widget);
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        return;
    }
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row));
}

void PipWindow::showTab(int tab)
{
    if (TabPannel->currentIndex() != tab)
        TabPannel->setCurrentIndex(tab);
}

// ---------------------------------------------------------------------------
// Toolbar dispatch

void PipWindow::generalToolbar_ButtonClick(QAction* pressed)
{
    MainProgram& mp = mainProgram();
    const QString key = pressed->objectName();
    if (key == QLatin1String("hotlistButton")) {
        // While editing the pressed state is only kept; the save stores it.
        if (mp.wordUnlocked)
            return;
        const int index = mp.currentWord;
        if (!haveCurrentWord() || !updateHotlistFlag(index, hotlistButtonPressed() ? 1 : 0)) {
            setHotlistBtnState();
            return;
        }
        loadHotlistList();
        if (mp.words[index].HotList == 1) {
            selectListRow(m_summary->HotList, findHotlistIndex(mp.words[index].wordNumber));
        } else {
            m_summary->HotList->clearSelection();
            m_summary->WordsList->setFocus();
        }
    } else if (key == QLatin1String("helpButton")) {
        openHelp();
    } else if (key == QLatin1String("wizardButton")) {
        showAddWordWizard();
    } else if (key == QLatin1String("optionsButton")) {
        optionsOpening = true;
        mp.optionsCaller = QStringLiteral("PipWindow");
        showOptions(this);
        // The dialog is modal: once it is closed there is nothing left to skip.
        optionsOpening = false;
    }
}

void PipWindow::topic_wordToolbar_ButtonClick(QAction* pressed)
{
    const QString key = pressed->objectName();
    if (key == QLatin1String("addTopicButton"))
        addTopicPrompt();
    else if (key == QLatin1String("deleteTopicButton"))
        deleteTopicPrompt();
    else if (key == QLatin1String("addWordButton"))
        startNewWord();
    else if (key == QLatin1String("deleteWordButton"))
        deleteWordPrompt();
}

void PipWindow::gamesToolbar_ButtonClick()
{
    startDefaultGame(this);
}

void PipWindow::gamesToolbar_ButtonMenuClick(const QString& gameName)
{
    if (!button(QStringLiteral("gameButton"))->isEnabled())
        return;
    setdefaultgame(gameName);
    chooseGame(gameName, this);
}

void PipWindow::saveEditToolbar_ButtonClick(QAction* pressed)
{
    if (!mainProgram().wordUnlocked)
        return;
    if (pressed == m_detail->checkButton)
        saveWord();
    else if (pressed == m_detail->cancelButton)
        cancelEdit();
}

void PipWindow::pictureToolBar_ButtonClick(QAction* pressed)
{
    if (!mainProgram().wordUnlocked)
        return;
    if (pressed == m_detail->addPictureButton)
        addWordPicture(m_detail->wordPicture, m_detail->pictureHolder, this);
    else if (pressed == m_detail->deletePictureButton)
        removeWordPicture(m_detail->wordPicture);
    setPictureButtons();
}

void PipWindow::sayAsButton_Click()
{
    // Lets the learner hear the spelling typed for the voice.
    const QString says = m_detail->WordSpeak->text().trimmed();
    speak(says.isEmpty() ? m_detail->WordName->text().trimmed() : says);
    m_detail->WordSpeak->setFocus();
}

// ---------------------------------------------------------------------------
// Right-click speaking

void PipWindow::speakListWord(QWidget* list)
{
    const MainProgram& mp = mainProgram();
    if (list == m_summary->WordsList) {
        if (!haveCurrentWord())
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

void PipWindow::postClick(const QPoint& position)
{
    QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonPress, QPointF(position),
                                                      QPointF(mapToGlobal(position)), Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
}

bool PipWindow::commandShortcut(const QKeyEvent* key) const
{
    const QKeySequence pressed(key->keyCombination());
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        const QAction* action = it.value();
        if (!action->isEnabled() || !action->shortcuts().contains(pressed))
            continue;
        const auto* shown = findChild<QToolButton*>(it.key());
        if (shown && shown->isVisible())
            return true;
    }
    return false;
}

bool PipWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Text fields claim some control keys for themselves (on X11 Ctrl+E moves
    // to the end of the line), which would swallow the notebook's commands
    // while the cursor is in a field: the commands come first.
    if (event->type() == QEvent::ShortcutOverride && commandShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    const bool rightPress = event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    const bool menuKey = event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu;
    if (!rightPress && !menuKey)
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
    initToolbars();
    setDeleteTopicWordBtnState();
    initDetailTab();
    mainProgram().notebookNeedsRefresh = true;
    for (QWidget* field : m_speakingFields) {
        field->setContextMenuPolicy(Qt::PreventContextMenu);
        if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    }
}

void PipWindow::Form_Activate()
{
    MainProgram& mp = mainProgram();
    // A refresh would throw away the word being edited; it waits for the end
    // of the edit.
    if (!mp.notebookNeedsRefresh || mp.wordUnlocked)
        return;
    if (!mp.haveTopics) {
        setPipWindowState(4);
        return;
    }
    // A stored topic number beyond the list (a damaged settings file, or a
    // notebook with fewer topics) starts at the first topic.
    if (mp.currentTopic < 0 || mp.currentTopic >= mp.topics.size())
        mp.currentTopic = 0;
    fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
    loadHotlistList();
    loadWordList();
    mp.notebookNeedsRefresh = false;
}

void PipWindow::Form_Deactivate()
{
    MainProgram& mp = mainProgram();
    if (!mp.wordUnlocked) {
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
    if (mainProgram().wordUnlocked)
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
    for (QWidget* field : m_speakingFields) {
        field->setContextMenuPolicy(Qt::DefaultContextMenu);
        if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->viewport()->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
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
// Summary tab

void PipWindow::loadWordList()
{
    MainProgram& mp = mainProgram();
    const bool hasWords = mp.haveTopics && mp.currentTopic >= 0 && mp.currentTopic < mp.topics.size()
        && loadTopicWords(mp.topics[mp.currentTopic].name());
    QStringList titles;
    if (hasWords) {
        for (const WordStruct& word : mp.words)
            titles.append(word.title);
    }
    SummaryTab::fillList(m_summary->WordsList, titles);
    if (hasWords) {
        clearWordSelection();
    } else {
        mp.currentWord = -1;
        setPipWindowState(3);
    }
}

void PipWindow::loadHotlistList()
{
    MainProgram& mp = mainProgram();
    mp.hotlistCount = 0;
    QStringList titles;
    if (loadHotlist()) {
        for (const HotlistStruct& entry : mp.hotlist)
            titles.append(entry.title);
    }
    SummaryTab::fillList(m_summary->HotList, titles);
    mp.hotlistCount = m_summary->HotList->count();
}

void PipWindow::clearWordSelection()
{
    m_summary->WordsList->clearSelection();
    mainProgram().currentWord = -1;
    setPipWindowState(2);
}

void PipWindow::TopicsPopup_Click()
{
    MainProgram& mp = mainProgram();
    const int chosen = m_summary->TopicsPopup->currentIndex();
    if (chosen < 0 || chosen == mp.currentTopic)
        return;
    mp.currentTopic = chosen;
    loadWordList();
    m_summary->HotList->clearSelection();
    mp.currentWord = -1;
    const bool hasWords = !mp.words.isEmpty() && (!mp.words[0].name.isEmpty() || mp.words.size() > 1);
    setPipWindowState(hasWords ? 2 : 3);
    setHotlistBtnState();
}

void PipWindow::WordsList_Click()
{
    MainProgram& mp = mainProgram();
    mp.currentWord = SummaryTab::selectedRow(m_summary->WordsList);
    if (!haveCurrentWord())
        return;
    const WordStruct word = mp.words[mp.currentWord];
    setDeleteWordBtnState(true);
    setHotlistBtnState();
    selectListRow(m_summary->HotList, findHotlistIndex(word.wordNumber));
    setDetailTabCaption(word.name);
    if (SummaryTab::selectedRow(m_summary->HotList) < 0)
        enableHotlistBtn(!hotlistIsFull());
}

void PipWindow::WordsList_DblClick()
{
    // The press before the double-click has already selected the word.
    if (!haveCurrentWord())
        return;
    showTab(detailTab);
}

void PipWindow::HotList_Select(bool enableHotlist)
{
    MainProgram& mp = mainProgram();
    const int row = SummaryTab::selectedRow(m_summary->HotList);
    if (row < 0 || row >= mp.hotlist.size())
        return;
    const int wordNumber = mp.hotlist[row].wordNumber;
    if (!hotlistWordInCurrentTopic(row)) {
        mp.currentTopic = findTopicIndex(hotlistWordTopic(row));
        m_summary->TopicsPopup->setCurrentIndex(mp.currentTopic);
        loadWordList();
        // Reloading the words cleared the hotlist row in the window state.
        const QSignalBlocker quiet(m_summary->HotList);
        selectListRow(m_summary->HotList, row);
    }
    setDeleteWordBtnState(true);
    if (enableHotlist)
        enableHotlistBtn(true);
    setHotlistBtnState();
    selectListRow(m_summary->WordsList, findWordIndex(wordNumber));
    mp.currentWord = SummaryTab::selectedRow(m_summary->WordsList);
    if (haveCurrentWord()) {
        setDetailTabCaption(mp.words[mp.currentWord].name);
        setHotlistBtnState();
    }
}

void PipWindow::HotList_Click()
{
    HotList_Select(true);
}

void PipWindow::HotList_DblClick()
{
    if (!haveCurrentWord())
        return;
    showTab(detailTab);
}

void PipWindow::TabPannel_Click(int tab)
{
    MainProgram& mp = mainProgram();
    if (tab == detailTab) {
        if (!mp.wordUnlocked && haveCurrentWord())
            showWordInDetail(mp.words[mp.currentWord]);
        return;
    }
    if (tab != summaryTab || !mp.wordListStale)
        return;
    if (mp.topicComboStale) {
        fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
        mp.topicComboStale = false;
    }
    loadWordList();
    loadHotlistList();
    selectListRow(m_summary->WordsList, findWordIndex(mp.editedWordNumber));
    mp.wordListStale = false;
}

void PipWindow::addTopicPrompt()
{
    MainProgram& mp = mainProgram();
    const std::optional<QString> answer =
        prompts().input(this, applicationTitle, QStringLiteral("Enter a new topic name:"), QString());
    // Blanks around a name are not part of it, and blanks alone are no name.
    const QString name = answer ? leftWhole(answer->trimmed(), maxTopicNameLength).trimmed() : QString();
    if (name.isEmpty())
        return;
    if (topicExists(name)) {
        // The learner wants that topic: it is shown, and the learner is
        // told why no new one appeared.
        const int existing = findTopicIndex(name);
        if (existing >= 0) {
            mp.currentTopic = existing;
            fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
            loadWordList();
            m_summary->HotList->clearSelection();
            showMessage(QStringLiteral("The topic \"%1\" is already in your notebook; it is shown now.")
                            .arg(mp.topics[existing].name()),
                        PromptIcon::Information, PromptButtons::Ok, this);
        }
    } else if (addTopic(name)) {
        loadTopics();
        mp.currentTopic = findTopicIndex(name);
        fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
        loadWordList();
        m_summary->HotList->clearSelection();
        mp.topicsChanged = true;
    }
    showTab(summaryTab);
}

void PipWindow::deleteTopicPrompt()
{
    MainProgram& mp = mainProgram();
    if (!mp.haveTopics || mp.currentTopic < 0 || mp.currentTopic >= mp.topics.size())
        return;
    const QString name = mp.topics[mp.currentTopic].name();
    const int wordCount = countTopicWords(name);
    // With deleting switched off only an empty topic may go, however the
    // command was reached.
    if (!mp.allowDeleteWordsTopics && wordCount != 0)
        return;
    const QString text = QStringLiteral("The Topic: \n\n         ") + name + QStringLiteral("\n\ncontains ")
        + QString::number(wordCount) + QStringLiteral(" words.            \n\n")
        + QStringLiteral("Are you sure you want to delete this topic?\n     (this operation cannot be undone!)         ");
    if (prompts().message(this, QStringLiteral("Delete Topic?"), text, PromptIcon::Warning, PromptButtons::YesNo)
        != PromptAnswer::Yes)
        return;
    if (!deleteTopic(mp.currentTopic))
        return;
    mp.currentTopic = 0;
    mp.currentWord = -1;
    mp.wordListStale = false;
    showTab(summaryTab);
    loadTopics();
    fillTopicCombo(m_summary->TopicsPopup, 0);
    if (mp.haveTopics) {
        loadWordList();
        loadHotlistList();
    } else {
        mp.hotlistCount = 0;
        SummaryTab::fillList(m_summary->HotList, {});
        SummaryTab::fillList(m_summary->WordsList, {});
        mp.words = {WordStruct()};
        setPipWindowState(4);
    }
    mp.topicsChanged = true;
}

void PipWindow::deleteWordPrompt()
{
    MainProgram& mp = mainProgram();
    if (!haveCurrentWord() || mp.wordUnlocked)
        return;
    const WordStruct word = mp.words[mp.currentWord];
    const QString text = QStringLiteral("Delete the word: \n\n   ") + word.name + QStringLiteral("\n\nfrom ")
        + QStringLiteral("the topic ") + word.topic + QStringLiteral("?\n(this operation cannot be undone!)         ");
    if (prompts().message(this, QStringLiteral("Delete Word?"), text, PromptIcon::Warning, PromptButtons::YesNo)
        != PromptAnswer::Yes)
        return;
    if (!deleteCurrentWord())
        return;
    if (TabPannel->currentIndex() == detailTab)
        showTab(summaryTab);
    countWordsPerTopic();
    if (word.HotList)
        loadHotlistList();
    fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
    loadWordList();
    mp.notebookNeedsRefresh = true;
}

// ---------------------------------------------------------------------------
// Detail tab

void PipWindow::initDetailTab()
{
    showEditToolbars(false);
    setDetailEditable(false);
}

void PipWindow::showEditToolbars(bool visible)
{
    m_detail->saveEditToolbar->setVisible(visible);
    m_detail->pictureToolBar->setVisible(visible);
    m_detail->sayAsButton->setVisible(visible);
    if (visible)
        setPictureButtons();
}

void PipWindow::setPictureButtons()
{
    m_detail->addPictureButton->setEnabled(true);
    m_detail->deletePictureButton->setEnabled(!pictureTag(m_detail->wordPicture).isEmpty());
}

void PipWindow::setDetailEditable(bool editable)
{
    setFieldsEditable(editable);
    showEditToolbars(editable);
    if (editable)
        setPipWindowState(0);
    else if (mainProgram().creatingNewWord)
        setPipWindowState(2);
    else
        setPipWindowState(1);
}

void PipWindow::setFieldsEditable(bool editable)
{
    DetailTab* d = m_detail;
    const QPalette normal = QApplication::palette(d);
    const QColor background = editable ? normal.color(QPalette::Base) : normal.color(QPalette::Window);
    // The pronunciation is locked with the rest, so nothing typed while the
    // word is locked can be lost.
    const QList<QWidget*> fields = {d->WordName, d->WordSpeak, d->WordMeaning, d->WordExample, d->WordUserExample,
                                    d->WordNote};
    for (QWidget* field : fields) {
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->setReadOnly(!editable);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->setReadOnly(!editable);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, background);
        field->setPalette(palette);
    }
    setWordTypeOptionsEnabled(editable);
    d->DetailTopicsPopup->setEnabled(editable);
    d->WordName->setFrame(editable);
    if (mainProgram().creatingNewWord && editable)
        d->WordName->setFocus();
}

void PipWindow::setWordTypeOptionsEnabled(bool editable)
{
    for (QRadioButton* option : m_detail->WordType) {
        if (!option->isChecked())
            option->setEnabled(editable);
    }
}

void PipWindow::setLockButton(bool locked)
{
    m_detail->recordLockButton->setChecked(!locked);
    m_detail->recordLockButton->setIcon(icon(locked ? QStringLiteral("lockIcon") : QStringLiteral("unlockIcon")));
}

void PipWindow::showWordType(const QString& typeText)
{
    const int index = m_detail->optionIndex(typeText);
    // A word without a known type shows none selected rather than the type
    // of the word shown before it.
    m_detail->selectOption(index);
    for (int i = 0; i < DetailTab::typeCount; ++i)
        m_detail->WordType[i]->setEnabled(i == index);
}

void PipWindow::showWordInDetail(const WordStruct& word)
{
    DetailTab* d = m_detail;
    d->WordName->setText(word.name);
    d->WordMeaning->setPlainText(word.meaning);
    d->WordSpeak->setText(word.speak);
    showWordType(word.WordType);
    fillTopicCombo(d->DetailTopicsPopup, mainProgram().currentTopic);
    d->WordExample->setPlainText(word.example);
    d->WordUserExample->setPlainText(word.userExample);
    setPictureTag(d->wordPicture, word.picture);
    showWordPicture(d->wordPicture, d->pictureHolder, word.picture, this);
    d->WordNote->setPlainText(word.note);
}

WordStruct PipWindow::readDetailFields() const
{
    const MainProgram& mp = mainProgram();
    const DetailTab* d = m_detail;
    WordStruct word;
    word.name = d->WordName->text();
    word.speak = d->WordSpeak->text();
    const int topic = d->DetailTopicsPopup->currentIndex();
    word.topic = topic >= 0 && topic < mp.topics.size() ? mp.topics[topic].name() : QString();
    word.HotList = hotlistButtonPressed() ? 1 : 0;
    word.WordType = d->selectedOptionTag();
    word.meaning = d->WordMeaning->toPlainText();
    word.example = d->WordExample->toPlainText();
    word.userExample = d->WordUserExample->toPlainText();
    word.picture = pictureTag(d->wordPicture);
    word.note = d->WordNote->toPlainText();
    return word;
}

void PipWindow::setPendingHotlistChange(int change)
{
    // Counted once however often the edit is checked.
    mainProgram().hotlistCount += change - m_pendingHotlistChange;
    m_pendingHotlistChange = change;
}

bool PipWindow::wordHasChanged()
{
    MainProgram& mp = mainProgram();
    if (!haveCurrentWord())
        return false;
    const WordStruct& word = mp.words[mp.currentWord];
    const WordStruct shown = readDetailFields();
    bool changed = false;
    const auto markStale = [&] {
        mp.editedWordNumber = word.wordNumber;
        mp.wordListStale = true;
        changed = true;
    };
    if (m_detail->DetailTopicsPopup->currentIndex() != mp.currentTopic) {
        mp.topicComboStale = true;
        markStale();
    }
    if (word.name != shown.name)
        markStale();
    if (word.speak != shown.speak)
        changed = true;
    if (word.WordType.toUpper() != shown.WordType)
        markStale();
    if (word.HotList != shown.HotList) {
        markStale();
        setPendingHotlistChange(shown.HotList ? 1 : -1);
    } else {
        setPendingHotlistChange(0);
    }
    if (word.meaning != shown.meaning || word.example != shown.example || word.userExample != shown.userExample
        || word.picture != shown.picture || word.note != shown.note)
        changed = true;
    if (mp.creatingNewWord) {
        mp.wordListStale = true;
        return true;
    }
    return changed;
}

bool PipWindow::saveWord()
{
    MainProgram& mp = mainProgram();
    if (!haveCurrentWord())
        return false;
    DetailTab* d = m_detail;
    const QString name = validWordName(d->WordName->text());
    if (name.isEmpty()) {
        prompts().message(this, QStringLiteral("Cannot Save!"),
                          QStringLiteral("You cannot save a blank word,\nor one that is named 'newword' !!!"),
                          PromptIcon::Critical, PromptButtons::Ok);
        d->WordName->setText(mp.creatingNewWord ? mp.newWord.name : mp.words[mp.currentWord].name);
        d->WordName->setFocus();
        d->WordName->selectAll();
        return false;
    }
    d->WordName->setText(name);
    mp.wordChanged = wordHasChanged();

    if (mp.wordChanged) {
        // The shared row may have been moved by another window since the
        // word was unlocked; the save must land on this word's row.
        const int number = mp.words[mp.currentWord].wordNumber;
        if (!sharedRecordset().hasRow() || sharedRecordset().wordNumber() != number)
            openWordForEdit(mp.currentWord);
        // A save that did not reach the notebook keeps the word open, so
        // that nothing typed is lost and the learner can try again or cancel.
        if (!saveEditedWord(readDetailFields(), pictureTag(d->wordPicture), shownPicture(d->wordPicture)))
            return false;
        const WordStruct& saved = mp.words[mp.currentWord];
        // The fields show what was stored (trimmed and cut texts), and the
        // picture is now the stored file.
        d->WordMeaning->setPlainText(saved.meaning);
        d->WordExample->setPlainText(saved.example);
        d->WordUserExample->setPlainText(saved.userExample);
        setPictureTag(d->wordPicture, saved.picture);
        setDetailTabCaption(saved.name);
        mp.wordChanged = false;
        m_pendingHotlistChange = 0;

        if (mp.creatingNewWord) {
            m_quietTabs = true;
            mp.currentTopic = d->DetailTopicsPopup->currentIndex();
            countWordsPerTopic();
            fillTopicCombo(d->DetailTopicsPopup, mp.currentTopic);
            fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
            loadWordList();
            loadHotlistList();
            mp.creatingNewWord = false;
            // The new word is the selected word of the reloaded list.
            selectListRow(m_summary->WordsList, findWordIndex(mp.editedWordNumber));
            mp.currentWord = findWordIndex(mp.editedWordNumber);
            showTab(detailTab);
            m_quietTabs = false;
        }
    }
    if (mp.topicComboStale) {
        mp.currentTopic = d->DetailTopicsPopup->currentIndex();
        loadTopicWords(mp.topics[mp.currentTopic].name());
        countWordsPerTopic();
        fillTopicCombo(d->DetailTopicsPopup, mp.currentTopic);
        mp.currentWord = findWordIndex(mp.editedWordNumber);
    }
    mp.wordUnlocked = false;
    setDetailEditable(false);
    setLockButton(true);
    return true;
}

void PipWindow::leaveEditWithoutSaving()
{
    MainProgram& mp = mainProgram();
    mp.wordChanged = false;
    mp.topicComboStale = false;
    mp.wordListStale = false;
    setPendingHotlistChange(0);
    mp.wordUnlocked = false;
    setDetailEditable(false);
    setLockButton(true);
    if (mp.creatingNewWord) {
        discardNewWord();
        return;
    }
    // The hotlist button shows the stored flag again, not the abandoned one.
    setHotlistBtnState();
    showWordInDetail(mp.words[mp.currentWord]);
}

void PipWindow::cancelEdit()
{
    MainProgram& mp = mainProgram();
    mp.wordChanged = wordHasChanged();
    if (!mp.wordChanged) {
        leaveEditWithoutSaving();
        return;
    }
    const PromptAnswer answer =
        prompts().message(this, QStringLiteral("Cancel Changes?"),
                          QStringLiteral("You have made changes to this word.\nDo you want to cancel all changes?"),
                          PromptIcon::Warning, PromptButtons::YesNo);
    if (answer == PromptAnswer::Yes)
        leaveEditWithoutSaving();
    else
        setLockButton(false);
}

bool PipWindow::confirmLeaveEdit()
{
    MainProgram& mp = mainProgram();
    if (!mp.wordUnlocked)
        return false;
    mp.wordChanged = wordHasChanged();
    if (!mp.wordChanged) {
        leaveEditWithoutSaving();
        return false;
    }
    const PromptAnswer answer =
        prompts().message(this, QStringLiteral("Cancel Changes?"),
                          QStringLiteral("You have made changes to this word.\nDo you want to Save changes?"),
                          PromptIcon::Warning, PromptButtons::YesNoCancel);
    if (answer == PromptAnswer::Yes)
        return !saveWord();
    if (answer == PromptAnswer::No) {
        leaveEditWithoutSaving();
        return false;
    }
    setLockButton(false);
    return true;
}

void PipWindow::discardNewWord()
{
    MainProgram& mp = mainProgram();
    if (!discardPlaceholder() && openWordForEdit(mp.currentWord))
        discardPlaceholder();
    if (mp.words.size() > 1 || (!mp.words.isEmpty() && mp.words.last().name.isEmpty()))
        mp.words.removeLast();
    if (mp.words.isEmpty())
        mp.words = {WordStruct()};
    mp.creatingNewWord = false;
    clearWordSelection();
    // An empty topic stays in its own state after the discarded word.
    if (mp.words.size() == 1 && mp.words[0].name.isEmpty())
        setPipWindowState(3);
    showTab(summaryTab);
}

void PipWindow::startNewWord()
{
    MainProgram& mp = mainProgram();
    if (!mp.haveTopics || mp.wordUnlocked)
        return;
    if (!createNewWordRow())
        return;
    // Most new words are nouns; the wizard starts there too.
    mp.newWord.WordType = QStringLiteral("NOUN");
    setDetailTabCaption(newWordCaption);
    showWordInDetail(mp.newWord);
    setLockButton(false);
    mp.wordUnlocked = true;
    showTab(detailTab);
    mp.creatingNewWord = true;
    setDetailEditable(mp.wordUnlocked);
    mp.words.append(mp.newWord);
    mp.currentWord = static_cast<int>(mp.words.size()) - 1;
}

void PipWindow::recordLockToolBar_ButtonClick(bool pressed)
{
    MainProgram& mp = mainProgram();
    if (!haveCurrentWord()) {
        setLockButton(true);
        return;
    }
    if (openWordForEdit(mp.currentWord)) {
        if (pressed) {
            m_detail->recordLockButton->setIcon(icon(QStringLiteral("unlockIcon")));
            mp.wordUnlocked = true;
            setDetailEditable(true);
        } else {
            // The cancel decides for itself whether the edit ends.
            cancelEdit();
        }
        return;
    }
    const bool wasEditing = mp.wordUnlocked;
    setLockButton(true);
    showMessage(QStringLiteral("the word you are trying to edit cannot be found!"), PromptIcon::None,
                PromptButtons::Ok, this);
    mp.wordUnlocked = false;
    if (wasEditing) {
        // The row went away during the edit: there is nothing left to save.
        setPendingHotlistChange(0);
        if (mp.creatingNewWord) {
            discardNewWord();
        } else {
            setDetailEditable(false);
            mp.notebookNeedsRefresh = true;
        }
    }
}
