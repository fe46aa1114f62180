/*
 * Builds every widget of the Detail tab and lays them out, then offers three helpers that
 * translate between the word-type radio buttons and their type tags. Each radio button's id in
 * wordTypeGroup is its index into typeTags, so selectedOptionTag, optionIndex and selectOption all
 * work through that one index. Meaning, example and own example each get a TextLimit and a small
 * countdown label under their caption; notes get neither. The tab only creates and exposes its
 * controls: filling, locking and event handling are left to the notebook window.
 */
#include "notebook/DetailTab.h"

#include "notebook/IpaLabel.h"
#include "notebook/TextLimit.h"
#include "store/PictureFolder.h"
#include "store/WordManager.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// typeTags and typeCaptions are indexed together, and an index here is also a button id in
// wordTypeGroup, so the order of both arrays must stay the same and match typeCount.
const char* const typeTags[DetailTab::typeCount] = {"NOUN", "VERB", "ADJECTIVE", "OTHER"};
// The captions are only marked for translation here; the constructor translates them with tr(),
// whose context "DetailTab" must match the one given to QT_TRANSLATE_NOOP.
const char* const typeCaptions[DetailTab::typeCount] = {
    QT_TRANSLATE_NOOP("DetailTab", "Noun"), QT_TRANSLATE_NOOP("DetailTab", "Verb"),
    QT_TRANSLATE_NOOP("DetailTab", "Adjective"), QT_TRANSLATE_NOOP("DetailTab", "Other")};

constexpr int detailIconSize = 24;
// Room around the largest picture inside its frame.
constexpr int pictureMargin = 6;
// Word name shown larger than the other fields.
constexpr double wordNameScale = 1.4;

// Tab moves the focus out of the field instead of typing a tab character, so the tab order set at
// the end of the constructor can pass through these multi-line fields; the minimum height keeps
// three lines visible.
QPlainTextEdit* makeTextField(const QString& name, QWidget* parent)
{
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(name);
    field->setTabChangesFocus(true);
    field->setMinimumHeight(field->fontMetrics().lineSpacing() * 3);
    return field;
}

QToolBar* makeToolBar(const QString& name, QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setIconSize(QSize(detailIconSize, detailIconSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

// The action and its tool button get the same object name, so either can be found by the key;
// widgetForAction can return nullptr, hence the check before naming the button.
QAction* addButton(QToolBar* bar, const QString& key, const QString& imageKey, const QString& toolTip)
{
    QAction* action = bar->addAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(imageKey)), toolTip);
    action->setObjectName(key);
    action->setToolTip(toolTip);
    if (QWidget* button = bar->widgetForAction(action))
        button->setObjectName(key);
    return action;
}

// The buddy ties the caption to its field, so a mnemonic in the caption's text moves the focus to
// that field.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Widgets are created first, then nested into layouts, and the tab order is set last, since
// setTabOrder needs every widget to exist already.
DetailTab::DetailTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailTab"));

    recordLockToolBar = makeToolBar(QStringLiteral("recordLockToolBar"), this);
    // The checked state of this action is the lock state; this class only makes it checkable and
    // leaves reacting to it to the notebook window.
    recordLockButton = addButton(recordLockToolBar, QStringLiteral("recordLockButton"), QStringLiteral("lockIcon"),
                                 tr("unlock to edit the word, or lock to cancel "));
    recordLockButton->setCheckable(true);

    WordName = new QLineEdit(this);
    WordName->setObjectName(QStringLiteral("WordName"));
    QFont nameFont = WordName->font();
    nameFont.setBold(true);
    // The word name is scaled from the field's default size: a 10-point font becomes 14 points.
    nameFont.setPointSizeF(nameFont.pointSizeF() * wordNameScale);
    WordName->setFont(nameFont);

    WordSpeak = new QLineEdit(this);
    WordSpeak->setObjectName(QStringLiteral("WordSpeak"));
    WordSpeak->setPlaceholderText(tr("say as"));
    // The word and how to say it have no label beside them.
    WordName->setAccessibleName(tr("Word"));
    WordSpeak->setAccessibleName(tr("Say as"));
    WordSpeak->setAccessibleDescription(tr("How the word is spoken, when it differs from its spelling"));

    // Given both fields, the label shows the IPA of WordSpeak when its trimmed text is not empty,
    // otherwise of WordName.
    wordIpa = new IpaLabel(WordName, WordSpeak, this);

    sayAsButton = new QPushButton(tr("Say As..."), this);
    sayAsButton->setObjectName(QStringLiteral("sayAsButton"));
    sayAsButton->setToolTip(tr("Assign an alternate pronounceation..."));

    saveEditToolbar = makeToolBar(QStringLiteral("saveEditToolbar"), this);
    checkButton = addButton(saveEditToolbar, QStringLiteral("checkButton"), QStringLiteral("checkIcon"),
                            tr("save changes"));
    cancelButton = addButton(saveEditToolbar, QStringLiteral("cancelButton"), QStringLiteral("cancelIcon"),
                             tr("cancel changes"));

    auto* typeBox = new QGroupBox(this);
    typeBox->setObjectName(QStringLiteral("WordTypes"));
    WordTypes = typeBox;
    // The group is exclusive by default; the id given to each button below is the same index used
    // for typeTags.
    wordTypeGroup = new QButtonGroup(this);
    auto* typeRow = new QHBoxLayout(typeBox);
    typeRow->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < typeCount; ++i) {
        WordType[i] = new QRadioButton(tr(typeCaptions[i]), typeBox);
        WordType[i]->setObjectName(QStringLiteral("WordType%1").arg(i));
        // The "tag" property carries the untranslated type tag, so the tag can be read from the
        // button whatever language its caption is in.
        WordType[i]->setProperty("tag", QLatin1String(typeTags[i]));
        wordTypeGroup->addButton(WordType[i], i);
        typeRow->addWidget(WordType[i]);
    }

    DetailTopicsPopup = new QComboBox(this);
    DetailTopicsPopup->setObjectName(QStringLiteral("DetailTopicsPopup"));
    DetailTopicsPopup->setToolTip(tr("move this word to a new topic"));
    DetailTopicsPopup->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    DetailTopicsPopup->setMinimumContentsLength(18);

    WordMeaning = makeTextField(QStringLiteral("WordMeaning"), this);
    WordExample = makeTextField(QStringLiteral("WordExample"), this);
    WordUserExample = makeTextField(QStringLiteral("WordUserExample"), this);
    WordNote = makeTextField(QStringLiteral("WordNote"), this);

    pictureHolder = new QFrame(this);
    pictureHolder->setObjectName(QStringLiteral("pictureHolder"));
    pictureHolder->setFrameShape(QFrame::StyledPanel);
    pictureHolder->setFrameShadow(QFrame::Sunken);
    // The holder is fixed at the picture limit plus margin and frame on both sides; with a frame
    // width of 1 that is wordPictureLimit + 2 × (6 + 1) = wordPictureLimit + 14, so the layout
    // keeps its size whether or not a picture is shown.
    const int holderSide = wordPictureLimit + 2 * (pictureMargin + pictureHolder->frameWidth());
    pictureHolder->setFixedSize(holderSide, holderSide);
    wordPicture = new QLabel(pictureHolder);
    wordPicture->setObjectName(QStringLiteral("wordPicture"));
    // The picture label starts hidden inside the empty holder.
    wordPicture->hide();

    pictureToolBar = makeToolBar(QStringLiteral("pictureToolBar"), this);
    addPictureButton = addButton(pictureToolBar, QStringLiteral("addPictureButton"), QStringLiteral("addIcon"),
                                 tr("add a picture for this Word"));
    deletePictureButton = addButton(pictureToolBar, QStringLiteral("deletePictureButton"),
                                    QStringLiteral("deleteIcon"), tr("delete the picture for this Word"));

    // Top row: lock, the word, how to say it, save and cancel.
    auto* top = new QHBoxLayout;
    top->addWidget(recordLockToolBar);
    top->addWidget(WordName, 3);
    top->addWidget(WordSpeak, 2);
    top->addWidget(wordIpa);
    top->addWidget(sayAsButton);
    top->addWidget(saveEditToolbar);

    auto* typeRowOuter = new QHBoxLayout;
    typeRowOuter->addWidget(WordTypes);
    typeRowOuter->addStretch(1);
    typeRowOuter->addWidget(caption(tr("Topic"), DetailTopicsPopup, this));
    typeRowOuter->addWidget(DetailTopicsPopup);

    auto* texts = new QGridLayout;
    // Each row pairs a caption, marked for translation and translated by tr(text) below, with its
    // field; the array order is the row order of the grid.
    const std::pair<const char*, QPlainTextEdit*> rows[] = {
        {QT_TR_NOOP("Meaning"), WordMeaning},
        {QT_TR_NOOP("Example"), WordExample},
        {QT_TR_NOOP("My Example"), WordUserExample},
        {QT_TR_NOOP("Notes"), WordNote}};
    int row = 0;
    for (const auto& [text, field] : rows) {
        QLabel* label = caption(tr(text), field, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* captionColumn = new QVBoxLayout;
        captionColumn->addWidget(label);
        // The notebook keeps meanings and examples to a length; the field
        // stops there and counts down near the end. Notes have no limit.
        if (field != WordNote) {
            auto* left = new QLabel(this);
            left->setObjectName(field->objectName() + QStringLiteral("Left"));
            left->setAlignment(Qt::AlignRight | Qt::AlignTop);
            QFont small = left->font();
            // The countdown uses a smaller font: 10 points becomes 8.5.
            small.setPointSizeF(small.pointSizeF() * 0.85);
            left->setFont(small);
            captionColumn->addWidget(left);
            // Meaning, example and own example share the one limit maxWordTextLength, with the
            // countdown shown in the label just added.
            new TextLimit(field, left, maxWordTextLength);
        }
        captionColumn->addStretch(1);
        texts->addLayout(captionColumn, row, 0);
        texts->addWidget(field, row, 1);
        // Equal stretch on every row shares extra height evenly among the four text fields.
        texts->setRowStretch(row, 1);
        ++row;
    }

    auto* picture = new QVBoxLayout;
    picture->addWidget(new QLabel(tr("Picture"), this));
    picture->addWidget(pictureHolder);
    picture->addWidget(pictureToolBar, 0, Qt::AlignHCenter);
    picture->addStretch(1);

    auto* body = new QHBoxLayout;
    // Only the text grid stretches sideways; the picture column keeps the fixed width of its
    // holder.
    body->addLayout(texts, 1);
    body->addLayout(picture);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(typeRowOuter);
    page->addLayout(body, 1);
    practiceLabel = new QLabel(this);
    practiceLabel->setObjectName(QStringLiteral("practiceLabel"));
    // Plain text keeps the practice summary from being read as rich text.
    practiceLabel->setTextFormat(Qt::PlainText);
    page->addWidget(practiceLabel);

    // The tab chain runs in reading order from WordName through the type buttons and topic list to
    // WordNote; the lock, save, cancel and picture toolbars are not placed in it.
    setTabOrder(WordName, WordSpeak);
    setTabOrder(WordSpeak, sayAsButton);
    setTabOrder(sayAsButton, WordType[0]);
    for (int i = 1; i < typeCount; ++i)
        setTabOrder(WordType[i - 1], WordType[i]);
    setTabOrder(WordType[typeCount - 1], DetailTopicsPopup);
    setTabOrder(DetailTopicsPopup, WordMeaning);
    setTabOrder(WordMeaning, WordExample);
    setTabOrder(WordExample, WordUserExample);
    setTabOrder(WordUserExample, WordNote);
}

// checkedId is -1 when no button is checked, which gives an empty string; otherwise the id is the
// index into typeTags, so a checked "Verb" button returns "VERB".
QString DetailTab::selectedOptionTag() const
{
    const int checked = wordTypeGroup->checkedId();
    return checked < 0 ? QString() : QLatin1String(typeTags[checked]);
}

// The text is upper-cased before comparing, so "verb" and "Verb" both give 1; any text that is not
// one of the four tags gives -1.
int DetailTab::optionIndex(const QString& typeText) const
{
    const QString upper = typeText.toUpper();
    for (int i = 0; i < typeCount; ++i) {
        if (upper == QLatin1String(typeTags[i]))
            return i;
    }
    return -1;
}

// Any index outside 0 to typeCount - 1, such as the -1 from optionIndex, leaves every button
// unchecked.
void DetailTab::selectOption(int index)
{
    // An exclusive group cannot be emptied by unchecking its button.
    wordTypeGroup->setExclusive(false);
    for (int i = 0; i < typeCount; ++i)
        WordType[i]->setChecked(i == index);
    // Exclusivity comes back so the learner's own clicks still keep a single type checked.
    wordTypeGroup->setExclusive(true);
}
