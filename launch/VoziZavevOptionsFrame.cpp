/*
 * Builds and runs the VoziZavev options page. On the left are three exclusive radio buttons for
 * what the clue list matches with, the word count, the grid size and the timed flag. On the right
 * is a compass of eight direction check boxes. load() fills the controls from stored settings, and
 * save() writes them into a SettingsBatch. Both walk directionBoxes() so that each direction
 * setting pairs with its own box. The two grid-size boxes are guarded twice: text edits replace
 * non-digit text at once, while keepLettersInRange clamps the number when focus leaves a box and
 * again before save() writes.
 */
#include "launch/VoziZavevOptionsFrame.h"

#include "app/core/Settings.h"
#include "launch/OptionsWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using options::makeLabel;
using options::named;

namespace {

// Local copies of the grid-size limits from the settings, used both as clamp bounds and as
// replacement text.
constexpr int fewestLetters = setting::fewestLetters;
constexpr int mostLetters = setting::mostLetters;

} // namespace

VoziZavevOptionsFrame::VoziZavevOptionsFrame(QWidget* parent)
    : QGroupBox(tr(" VoziZavev Options "), parent)
{
    setObjectName(QStringLiteral("VoziZavevFrame"));

    displayWordsGroup = new QButtonGroup(this);
    const QString captions[3] = {tr("Match with Words"), tr("Match with Meanings"),
                                 tr("Match with Examples")};
    auto* left = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        optDisplayWords[i] = new QRadioButton(captions[i], this);
        optDisplayWords[i]->setObjectName(QStringLiteral("optDisplayWords%1").arg(i));
        // The button id is the index into optDisplayWords, which load() and save() use to pair
        // each button with its list setting.
        displayWordsGroup->addButton(optDisplayWords[i], i);
        left->addWidget(optDisplayWords[i]);
    }
    left->addSpacing(6);

    auto boxWidth = [](QLineEdit* box) {
        // Each box is as wide as four zero digits in its own font plus 12 pixels of room for the
        // frame.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    };
    txtMaxWords = named(new QLineEdit(this), "txtMaxWords");
    txtLettersAcross = named(new QLineEdit(this), "txtLettersAcross");
    txtLettersDown = named(new QLineEdit(this), "txtLettersDown");
    chkTimed = named(new QCheckBox(tr("Timed game"), this), "chkTimed");
    auto* numbers = new QGridLayout;
    int row = 0;
    // The rows come out as: maximum words on row 0, the Timed box across both columns on row 1,
    // letters across on row 2 and letters down on row 3.
    for (auto [caption, box] : {std::pair{tr("Maximum number of words to hide"), txtMaxWords},
                                std::pair{tr("Letters across"), txtLettersAcross},
                                std::pair{tr("Letters down"), txtLettersDown}}) {
        boxWidth(box);
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        numbers->addWidget(label, row, 0);
        numbers->addWidget(box, row, 1);
        ++row;
        if (box == txtMaxWords)
            numbers->addWidget(chkTimed, row++, 0, 1, 2);
    }
    left->addLayout(numbers);
    left->addStretch();

    for (QLineEdit* box : {txtLettersAcross, txtLettersDown}) {
        // The frame watches these boxes for focus leaving, which is handled in eventFilter.
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] { txtLetters_Change(box); });
    }

    auto* compass = new QGridLayout;
    buildCompass(compass);
    auto* right = new QVBoxLayout;
    auto* compassLabel = makeLabel(tr("Select the directions words may go"), this);
    compassLabel->setWordWrap(true);
    right->addWidget(compassLabel);
    auto* compassRow = new QHBoxLayout;
    compassRow->addStretch();
    compassRow->addLayout(compass);
    compassRow->addStretch();
    right->addLayout(compassRow);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(16);
    layout->addLayout(right);
}

void VoziZavevOptionsFrame::buildCompass(QGridLayout* compass)
{
    // A box for each of the eight directions around the centre.
    compass->setHorizontalSpacing(6);
    compass->setVerticalSpacing(2);
    auto box = [this](const char* name) { return named(new QCheckBox(this), name); };
    chkUpLeft = box("chkUpLeft");
    chkUp = box("chkUp");
    chkUpRight = box("chkUpRight");
    chkLeft = box("chkLeft");
    chkRight = box("chkRight");
    chkDownLeft = box("chkDownLeft");
    chkDown = box("chkDown");
    chkDownRight = box("chkDownRight");
    auto* centre = new QLabel(QStringLiteral("\u2022"), this);
    centre->setAlignment(Qt::AlignCenter);
    compass->addWidget(makeLabel(tr("Up"), this), 0, 2, Qt::AlignCenter);
    compass->addWidget(chkUpLeft, 1, 1, Qt::AlignCenter);
    compass->addWidget(chkUp, 1, 2, Qt::AlignCenter);
    compass->addWidget(chkUpRight, 1, 3, Qt::AlignCenter);
    compass->addWidget(makeLabel(tr("Left"), this), 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    compass->addWidget(chkLeft, 2, 1, Qt::AlignCenter);
    compass->addWidget(centre, 2, 2, Qt::AlignCenter);
    compass->addWidget(chkRight, 2, 3, Qt::AlignCenter);
    compass->addWidget(makeLabel(tr("Right"), this), 2, 4, Qt::AlignLeft | Qt::AlignVCenter);
    compass->addWidget(chkDownLeft, 3, 1, Qt::AlignCenter);
    compass->addWidget(chkDown, 3, 2, Qt::AlignCenter);
    compass->addWidget(chkDownRight, 3, 3, Qt::AlignCenter);
    compass->addWidget(makeLabel(tr("Down"), this), 4, 2, Qt::AlignCenter);
}

// Each entry pairs a direction setting with its box. Both load() and save() iterate this one
// table, so changing an entry changes what is read and what is written together.
std::array<std::pair<const Setting*, QCheckBox*>, 8> VoziZavevOptionsFrame::directionBoxes() const
{
    return {{{&setting::directionUpRight, chkUpRight},
             {&setting::directionRight, chkRight},
             {&setting::directionDownRight, chkDownRight},
             {&setting::directionDown, chkDown},
             {&setting::directionUp, chkUp},
             {&setting::directionDownLeft, chkDownLeft},
             {&setting::directionLeft, chkLeft},
             {&setting::directionUpLeft, chkUpLeft}}};
}

void VoziZavevOptionsFrame::load()
{
    txtMaxWords->setText(readText(setting::maxWords));
    for (const auto& [direction, box] : directionBoxes())
        box->setChecked(readFlag(*direction));
    const bool lists[3] = {readFlag(setting::listWord), readFlag(setting::listMeaning),
                           readFlag(setting::listExample)};
    // Only buttons whose flag is set get checked. The group is exclusive, so if several flags are
    // set the last of them wins, and if none is set no button is checked.
    for (int i = 0; i < 3; ++i) {
        if (lists[i])
            optDisplayWords[i]->setChecked(true);
    }
    chkTimed->setChecked(readFlag(setting::startTimed));
    txtLettersAcross->setText(readText(setting::lettersAcross));
    txtLettersDown->setText(readText(setting::lettersDown));
}

void VoziZavevOptionsFrame::save(SettingsBatch& batch)
{
    // Clamping first means that values still being typed in a focused box are stored in range, as
    // if focus had left it.
    keepLettersInRange(txtLettersAcross);
    keepLettersInRange(txtLettersDown);
    batch.setText(setting::maxWords, txtMaxWords->text());
    // The game reads all eight directions, so the compass stores all eight.
    for (const auto& [direction, box] : directionBoxes())
        batch.setFlag(*direction, box->isChecked());
    // The three list flags come from the radio buttons, so at most one of them is saved as set.
    batch.setFlag(setting::listWord, optDisplayWords[0]->isChecked());
    batch.setFlag(setting::listMeaning, optDisplayWords[1]->isChecked());
    batch.setFlag(setting::listExample, optDisplayWords[2]->isChecked());
    batch.setFlag(setting::startTimed, chkTimed->isChecked());
    batch.setText(setting::lettersAcross, txtLettersAcross->text());
    batch.setText(setting::lettersDown, txtLettersDown->text());
}

void VoziZavevOptionsFrame::txtLetters_Change(QLineEdit* box)
{
    // An empty box is left alone while the learner types a new number; it
    // becomes "10" when the box is left.
    if (!options::digitsOnly(box->text()))
        box->setText(QString::number(fewestLetters));
}

// Empty or non-digit text becomes the fewest letters. A number above the limit, or one too long
// for qulonglong so that toULongLong fails, becomes the most letters. A number below the limit
// becomes the fewest. Anything in range is left as typed.
void VoziZavevOptionsFrame::keepLettersInRange(QLineEdit* box)
{
    const QString text = box->text();
    if (text.isEmpty() || !options::digitsOnly(text)) {
        box->setText(QString::number(fewestLetters));
        return;
    }
    bool ok = false;
    // The number is parsed as unsigned 64-bit, so a very long run of digits makes ok false instead
    // of wrapping, and it is treated as too large.
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value > mostLetters)
        box->setText(QString::number(mostLetters));
    else if (value < fewestLetters)
        box->setText(QString::number(fewestLetters));
}

bool VoziZavevOptionsFrame::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == txtLettersAcross || watched == txtLettersDown) && event->type() == QEvent::FocusOut) {
        // Leaving the window for another program is not leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a focus change inside the window clamps the value, so switching to another program
        // or opening a popup leaves a half-typed number untouched.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            keepLettersInRange(static_cast<QLineEdit*>(watched));
    }
    // The base call is made after the check and its result is returned, so the event still reaches
    // the box.
    return QGroupBox::eventFilter(watched, event);
}
