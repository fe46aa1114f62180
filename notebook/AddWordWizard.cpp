/*
 * Runs the Add Word Wizard, a stand-alone window that collects a new word step by step and stores
 * it through the word manager. Step 0 edits the word name. Each later step shows one page of a
 * stacked widget (type, topic, meaning, example, your example, notes) while the name stays shown
 * but read-only. showStep is the one place that sets the step, the page, the buttons and the
 * focus, and WordName_Change keeps Finished, Add another and Next visible only while a name is
 * entered. storeWizardWord validates the fields, fills the shared wizardWord and adds it. The
 * window's place is read and saved in twips and converted to pixels at 15 twips to the pixel.
 */
#include "notebook/AddWordWizard.h"
#include "app/core/Mnemonics.h"

#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "app/core/Settings.h"
#include "notebook/IpaLabel.h"
#include "notebook/Notebook.h"
#include "notebook/TextLimit.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr double twipsPerPixel = 15.0;
// The wizard's width: 4780 twips.
constexpr int wizardWidth = 319;

// The captions are only marked for translation here and are translated with tr() where the buttons
// are made. The entry at each index pairs with the tag at the same index below.
const char* const typeCaptions[4] = {QT_TRANSLATE_NOOP("AddWordWizard", "Noun"),
                                     QT_TRANSLATE_NOOP("AddWordWizard", "Verb"),
                                     QT_TRANSLATE_NOOP("AddWordWizard", "Adjective"),
                                     QT_TRANSLATE_NOOP("AddWordWizard", "Other")};
const QString typeTags[4] = {QStringLiteral("NOUN"), QStringLiteral("VERB"), QStringLiteral("ADJECTIVE"),
                             QStringLiteral("OTHER")};

const char* const firstPrompt = QT_TRANSLATE_NOOP("AddWordWizard", "Enter or drag the new word into this field:");
const char* const laterPrompt = QT_TRANSLATE_NOOP("AddWordWizard", "Word:");

// Wraps one step's field in a titled group, with an optional counter aligned right under it. The
// trailing stretch keeps the field at the top when the stacked pages differ in height.
QGroupBox* stepGroup(const QString& title, const char* name, QWidget* field, QLabel* counter = nullptr)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(QLatin1String(name));
    // Screen readers name the field after its step; a group box's title is
    // not a label they read out with the field.
    if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field))
        field->setAccessibleName(title.trimmed());
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(field);
    if (counter)
        layout->addWidget(counter, 0, Qt::AlignRight);
    layout->addStretch();
    return group;
}

// The "N left" counter under a field the notebook keeps to a length, as the
// Detail tab has it.
QLabel* leftCounter(QLineEdit* field)
{
    auto* counter = new QLabel;
    counter->setObjectName(field->objectName() + QStringLiteral("Left"));
    QFont small = counter->font();
    // The counter is drawn at 85% of the normal size: for example, 10 points becomes 8.5.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    counter->setFont(small);
    new TextLimit(field, counter, maxWordTextLength);
    return counter;
}

QLineEdit* textField(const char* name)
{
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(maxWordTextLength);
    return field;
}

QPushButton* navButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    // Buttons keep their places when others come and go.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

} // namespace

AddWordWizard::AddWordWizard(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AddWordWizard"));
    setWindowTitle(tr("Glossaroo - Add Word Wizard"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/wizardIcon.svg")));
    // Closing the wizard also deletes it, so each use of the wizard is a fresh instance.
    setAttribute(Qt::WA_DeleteOnClose);

    WordPrompt = new QLabel(tr(firstPrompt), this);
    WordPrompt->setObjectName(QStringLiteral("WordPrompt"));
    wordName = new QLineEdit(this);
    wordName->setObjectName(QStringLiteral("wordName"));
    wordName->setMaxLength(maxWordTextLength);
    // QLineEdit takes dropped text while it is editable (step 0).
    wordName->setDragEnabled(true);
    WordPrompt->setBuddy(wordName);

    auto* typeBox = new QWidget;
    auto* typeLayout = new QHBoxLayout(typeBox);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        WordType[i] = new QRadioButton(tr(typeCaptions[i]), typeBox);
        WordType[i]->setObjectName(QStringLiteral("WordType%1").arg(i));
        // The tag is what storeWizardWord writes as the word type, so the caption can be
        // translated freely.
        WordType[i]->setProperty("tag", typeTags[i]);
        typeLayout->addWidget(WordType[i]);
    }
    typeFrame = stepGroup(tr(" Select a Word Type: "), "typeFrame", typeBox);
    topicPopup = new QComboBox;
    topicPopup->setObjectName(QStringLiteral("topicPopup"));
    topicFrame = stepGroup(tr(" Select a Topic: "), "topicFrame", topicPopup);
    wordMeaning = textField("wordMeaning");
    meaningFrame = stepGroup(tr(" Enter the Word Meaning: "), "meaningFrame", wordMeaning,
                             leftCounter(wordMeaning));
    wordExample = textField("wordExample");
    exampleFrame = stepGroup(tr(" Enter an Example: "), "exampleFrame", wordExample,
                             leftCounter(wordExample));
    wordUserExample = textField("wordUserExample");
    userExampleFrame = stepGroup(tr(" Enter Your Example: "), "userExampleFrame", wordUserExample,
                                 leftCounter(wordUserExample));
    wordNotes = textField("wordNotes");
    notesFrame = stepGroup(tr(" Enter any Notes: "), "notesFrame", wordNotes);

    // The six step groups share one place; only the current one shows.
    stepFrames = new QStackedWidget(this);
    stepFrames->setObjectName(QStringLiteral("stepFrames"));
    for (QGroupBox* group : {typeFrame, topicFrame, meaningFrame, exampleFrame, userExampleFrame, notesFrame})
        stepFrames->addWidget(group);

    navFrame = new QWidget(this);
    navFrame->setObjectName(QStringLiteral("navFrame"));
    finishedButton = navButton(tr("Finished"), "finishedButton", navFrame);
    cancelButton = navButton(tr("Cancel"), "cancelButton", navFrame);
    nextButton = navButton(tr("Next >"), "nextButton", navFrame);
    backButton = navButton(tr("< Back"), "backButton", navFrame);
    addAnotherButton = navButton(QString(), "addAnotherButton", navFrame);
    addAnotherButton->setIcon(QIcon(QStringLiteral(":/icons/addIcon.svg")));
    addAnotherButton->setToolTip(tr("Add another word..."));
    addAnotherButton->setAccessibleName(AddWordWizard::tr("Add another word"));
    auto* nav = new QHBoxLayout(navFrame);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->addWidget(addAnotherButton);
    nav->addWidget(finishedButton);
    nav->addStretch();
    nav->addWidget(backButton);
    nav->addWidget(nextButton);
    nav->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WordPrompt);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(wordName, 1);
    wordIpa = new IpaLabel(wordName, nullptr, this);
    nameRow->addWidget(wordIpa);
    layout->addLayout(nameRow);
    layout->addWidget(stepFrames);
    layout->addWidget(navFrame);
    // With a fixed-size constraint, the window takes its size from the layout. The wizard's width
    // is therefore set through navFrame's minimum, which is 319 pixels minus the layout's left and
    // right margins: with margins of 11 each, that is 297.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    navFrame->setMinimumWidth(wizardWidth - layout->contentsMargins().left() - layout->contentsMargins().right());

    connect(nextButton, &QPushButton::clicked, this, &AddWordWizard::nextButton_Click);
    connect(backButton, &QPushButton::clicked, this, &AddWordWizard::backButton_Click);
    connect(finishedButton, &QPushButton::clicked, this, &AddWordWizard::finishedButton_Click);
    connect(addAnotherButton, &QPushButton::clicked, this, &AddWordWizard::addAnotherButton_Click);
    connect(cancelButton, &QPushButton::clicked, this, &AddWordWizard::CancelButton_Click);
    connect(wordName, &QLineEdit::textChanged, this, &AddWordWizard::WordName_Change);
    // Pressing Return in any text field moves on a step or finishes (see fieldEntered).
    for (QLineEdit* field : {wordName, wordMeaning, wordExample, wordUserExample, wordNotes})
        connect(field, &QLineEdit::returnPressed, this, &AddWordWizard::fieldEntered);

    Form_Load();
    giveMnemonics(this);
}

void AddWordWizard::Form_Load()
{
    // Stored positions are in twips: a stored 1500 becomes 100 pixels.
    move(qRound(readReal(setting::addWordWizardX) / twipsPerPixel), qRound(readReal(setting::addWordWizardY) / twipsPerPixel));
    // A place remembered from a larger screen must not leave the wizard out
    // of reach.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Only the top-left corner is tested against the primary screen's free area. If it lies
        // outside, the default offset is applied from that area's corner.
        if (!area.contains(pos()))
            move(area.topLeft() + QPoint(qRound(defaultReal(setting::addWordWizardX) / twipsPerPixel),
                                          qRound(defaultReal(setting::addWordWizardY) / twipsPerPixel)));
    }
    fillTopicCombo();
    stepNames = {QStringLiteral("word"),    QStringLiteral("type"),        QStringLiteral("topic"),
                 QStringLiteral("meaning"), QStringLiteral("example"), QStringLiteral("userExample"),
                 QStringLiteral("notes")};
    resetWizard();
}

void AddWordWizard::fillTopicCombo()
{
    const MainProgram& mp = mainProgram();
    topicPopup->clear();
    shownTopicTitles.clear();
    if (!mp.haveTopics)
        return;
    for (const TopicStruct& topic : mp.topics)
        shownTopicTitles.append(topic.title());
    topicPopup->addItems(shownTopicTitles);
    // Out-of-range or negative current topics leave the list's own selection, which is the first
    // item after addItems.
    if (mp.currentTopic >= 0 && mp.currentTopic < topicPopup->count())
        topicPopup->setCurrentIndex(mp.currentTopic);
}

void AddWordWizard::resetWizard()
{
    const MainProgram& mp = mainProgram();
    fillTopicCombo();
    wizardWord.WordType = QStringLiteral("NOUN");
    // This topic is only a starting value. storeWizardWord overwrites it with the topic chosen in
    // the list.
    if (mp.haveTopics && mp.currentTopic >= 0 && mp.currentTopic < mp.topics.size())
        wizardWord.topic = mp.topics[mp.currentTopic].name();
    clearWizardFields();
}

void AddWordWizard::clearWizardFields()
{
    step = 0;
    for (QLineEdit* field : {wordName, wordMeaning, wordExample, wordUserExample, wordNotes})
        field->clear();
    // Called directly because clearing a name field that is already empty emits no textChanged,
    // and the buttons still have to match an empty name.
    WordName_Change();
    selectNounType();
    showStep(step);
}

void AddWordWizard::selectNounType()
{
    WordType[0]->setChecked(true);
}

bool AddWordWizard::wordNameEntered() const
{
    return !wordName->text().trimmed().isEmpty();
}

void AddWordWizard::showStep(int newStep)
{
    // Clamping keeps any caller from reaching a page the stack does not have. Page index is step
    // minus one, so step 3 shows page 2, the meaning group.
    step = qBound(0, newStep, lastStep);
    const bool first = step == 0;
    stepFrames->setVisible(!first);
    if (!first)
        stepFrames->setCurrentIndex(step - 1);
    backButton->setVisible(!first);
    nextButton->setVisible(wordNameEntered() && step < lastStep);

    WordPrompt->setText(keepMnemonic(WordPrompt, tr(first ? firstPrompt : laterPrompt)));
    // From step 1 on, the name looks like a label: read-only, frameless, out of the tab order and
    // painted in the window colour.
    wordName->setReadOnly(!first);
    wordName->setFrame(first);
    wordName->setFocusPolicy(first ? Qt::StrongFocus : Qt::NoFocus);
    QPalette colours = wordName->palette();
    colours.setColor(QPalette::Base, palette().color(first ? QPalette::Base : QPalette::Window));
    wordName->setPalette(colours);

    QWidget* field = nullptr;
    switch (step) {
    case 0: field = wordName; break;
    case 1:
        // Focus goes to the checked type; if no type is checked, field stays null and focus is not
        // moved.
        for (QRadioButton* option : WordType) {
            if (option->isChecked())
                field = option;
        }
        break;
    case 2: field = topicPopup; break;
    case 3: field = wordMeaning; break;
    case 4: field = wordExample; break;
    case 5: field = wordUserExample; break;
    default: field = wordNotes; break;
    }
    if (field)
        field->setFocus();
}

void AddWordWizard::WordName_Change()
{
    const bool entered = wordNameEntered();
    finishedButton->setVisible(entered);
    addAnotherButton->setVisible(entered);
    // Next is hidden on the last step, where only Finished can move on.
    nextButton->setVisible(entered && step < lastStep);
}

void AddWordWizard::nextButton_Click()
{
    showStep(qMin(step + 1, lastStep));
}

void AddWordWizard::backButton_Click()
{
    showStep(qMax(step - 1, 0));
}

void AddWordWizard::fieldEntered()
{
    // With a blank name, Return does nothing, which matches the hidden Next and Finished buttons.
    if (!wordNameEntered())
        return;
    if (step < lastStep)
        nextButton_Click();
    else
        finishedButton_Click();
}

bool AddWordWizard::storeWizardWord()
{
    MainProgram& mp = mainProgram();
    // The name is stored as the Detail tab stores it: a blank name or the
    // placeholder's name "newword" would be taken for the next new word's
    // placeholder and could be deleted with it.
    const QString name = validWordName(wordName->text());
    if (name.isEmpty()) {
        prompts().message(this, tr("Cannot Save!"),
                          tr("You cannot save a blank word,\r\nor one that is named 'newword' !!!"),
                          PromptIcon::Critical, PromptButtons::Ok);
        // Going back to step 0 makes the name editable again, so the learner can correct it.
        showStep(0);
        wordName->setFocus();
        wordName->selectAll();
        return false;
    }
    const int topicIndex = topicPopup->currentIndex();
    // The topic list and the program's topic list must still match here, because the index is used
    // directly in mp.topics.
    if (!mp.haveTopics || topicIndex < 0 || topicIndex >= mp.topics.size()) {
        showMessage(tr("There is no topic to put the word in. Add a topic in the notebook first."),
                    PromptIcon::Warning, PromptButtons::Ok, this);
        return false;
    }

    wizardWord.name = name;
    wizardWord.topic = mp.topics[topicIndex].name();
    for (QRadioButton* option : WordType) {
        if (option->isChecked())
            wizardWord.WordType = option->property("tag").toString();
    }
    wizardWord.meaning = tidyDetailText(wordMeaning->text());
    // A word added here always starts outside the hot list and without a picture.
    wizardWord.HotList = 0;
    wizardWord.example = tidyDetailText(wordExample->text());
    wizardWord.userExample = tidyDetailText(wordUserExample->text());
    wizardWord.picture.clear();
    wizardWord.note = tidyDetailText(wordNotes->text());
    if (!addWizardWord(wizardWord))
        return false;
    // Per-topic counts are recomputed and the notebook is flagged to refresh only after the word
    // was really added.
    countWordsPerTopic();
    mp.notebookNeedsRefresh = true;
    return true;
}

void AddWordWizard::finishedButton_Click()
{
    if (storeWizardWord())
        close();
}

void AddWordWizard::addAnotherButton_Click()
{
    if (!storeWizardWord())
        return;
    // After a successful save the wizard starts over at step 0, with the type reset to Noun and
    // the topic reset to the notebook's current one.
    wizardWord.clear();
    resetWizard();
}

void AddWordWizard::CancelButton_Click()
{
    close();
}

void AddWordWizard::Form_Activate()
{
    // A topic added, renamed or deleted in the notebook shows here at once.
    // The notebook's own refresh flags are left for the notebook to read.
    QStringList titles;
    if (mainProgram().haveTopics) {
        for (const TopicStruct& topic : mainProgram().topics)
            titles.append(topic.title());
    }
    // The list is rebuilt only when the titles differ, because rebuilding resets the selection to
    // the notebook's current topic and would drop the learner's choice.
    if (titles != shownTopicTitles)
        fillTopicCombo();
}

void AddWordWizard::Form_Deactivate()
{
    // When the learner moves to another window of this program, the notebook
    // comes forward with the wizard; moving to another program leaves both.
    QTimer::singleShot(0, this, [this] {
        QWidget* notebook = notebookWindow();
        QWidget* active = QApplication::activeWindow();
        // A message box of the wizard's own stays over the wizard, and a game
        // or the help pages the learner just clicked stay in front.
        static const QStringList staysInFront{QStringLiteral("VoziZavevGame"), QStringLiteral("MemoryGame"),
                                              QStringLiteral("picBlankGame"), QStringLiteral("FillBlankGame"),
                                              QStringLiteral("HelpWindow")};
        // The notebook is raised only when it is visible and the newly active window belongs to
        // this program but is neither the wizard, nor a child of it, nor one of the windows listed
        // above.
        if (notebook && notebook->isVisible() && active && active != this && !isAncestorOf(active)
            && !staysInFront.contains(active->objectName()))
            notebook->raise();
    });
}

void AddWordWizard::Form_Unload()
{
    SettingsBatch batch;
    // Pixels are stored as twips, so 100 pixels are saved as 1500, the same scale that Form_Load
    // divides by.
    batch.setReal(setting::addWordWizardX, pos().x() * twipsPerPixel);
    batch.setReal(setting::addWordWizardY, pos().y() * twipsPerPixel);
    batch.commit();
    if (QWidget* notebook = notebookWindow(); notebook && notebook->isVisible())
        notebook->raise();
}

bool AddWordWizard::event(QEvent* event)
{
    // Activation refreshes the topic list, and deactivation may bring the notebook forward. Every
    // event is still passed on to QWidget.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    else if (event->type() == QEvent::WindowDeactivate)
        Form_Deactivate();
    return QWidget::event(event);
}

void AddWordWizard::closeEvent(QCloseEvent* event)
{
    // The place is saved on every close, whether it comes from Finished, Cancel, Escape or the
    // window frame.
    Form_Unload();
    QWidget::closeEvent(event);
}

void AddWordWizard::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape cancels. Escape with a modifier goes on to QWidget's usual handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
