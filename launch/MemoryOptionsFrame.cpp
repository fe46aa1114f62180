/*
 * Edits the Memory game's match type, tile colours and bold text, with a sample tile that previews
 * them. Colours live in m_colours, indexed as the buttons are (0 to 3, 5, 6); load fills them from
 * the settings and save writes them back, in the order of colourButtons. The sample starts in its
 * design colours. Pointing at a face button shows that face on it, and choosing a colour updates
 * the button, m_colours and the sample part that colour drives. Each face or text change reruns
 * showSampleText, which notes when the drawn text differs from the chosen colour.
 */
#include "launch/MemoryOptionsFrame.h"

#include "app/core/Prompts.h"
#include "app/core/Settings.h"
#include "games/memory/MemoryRules.h"
#include "launch/OptionsWidgets.h"
#include "pictures/CoverPatterns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using options::cssColour;
using options::makeLabel;
using options::named;

namespace {

constexpr int colourButtonSide = 17;
// Also the margin of shpMemory's layout, so the frame's own background shows as a border this wide
// around lblCard.
constexpr int sampleOutlineWidth = 3;

// The colour buttons: index, label, setting. There is no 4.
struct ColourButtonInfo
{
    // Slot in cmdColour and m_colours, and the suffix of the button's object name.
    int index;
    const char* label;
    const Setting* setting;
};
// The order of the grid rows, of load and of save.
constexpr ColourButtonInfo colourButtons[] = {
    {0, QT_TRANSLATE_NOOP("MemoryOptionsFrame", "Hidden Tile Face"), &setting::hiddenTileFace},
    {1, QT_TRANSLATE_NOOP("MemoryOptionsFrame", "Revealed Tile Face"), &setting::revealedTileFace},
    {2, QT_TRANSLATE_NOOP("MemoryOptionsFrame", "Bad Match Tile Face"), &setting::badMatchTileFace},
    {3, QT_TRANSLATE_NOOP("MemoryOptionsFrame", "Correct Match Tile Face"), &setting::correctMatchTileFace},
    {5, QT_TRANSLATE_NOOP("MemoryOptionsFrame", "Tile Highlight"), &setting::tileHighlight},
    {6, QT_TRANSLATE_NOOP("MemoryOptionsFrame", "Text Color"), &setting::tileText},
};
// Indices up to this one colour the tile face: only those buttons preview on hover and change the
// sample face when chosen.
constexpr int lastFaceButton = 3;
constexpr int highlightButton = 5;
constexpr int textButton = 6;

// The sample tile's own colours until the learner points at or uses a
// colour button (settings form, 0x00BBGGRR).
constexpr int sampleDesignFace = 0xC8D0D4;
constexpr int sampleDesignOutline = 0x00FFFF;
constexpr int sampleDesignText = 0x000000;

} // namespace

MemoryOptionsFrame::MemoryOptionsFrame(QWidget* parent)
    : QGroupBox(tr(" Memory Options "), parent)
{
    setObjectName(QStringLiteral("MemoryFrame"));

    matchType = named(new QComboBox(this), "matchType");
    auto* matchLabel = makeLabel(tr("What To Match:"), this);
    matchLabel->setBuddy(matchType);

    auto* colours = new QGridLayout;
    colours->setVerticalSpacing(4);
    int row = 0;
    for (const ColourButtonInfo& info : colourButtons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdColour%1").arg(info.index));
        button->setFixedSize(colourButtonSide, colourButtonSide);
        // QT_TRANSLATE_NOOP marked the labels under this class's name, which is the context tr
        // uses here, so the translation is found at run time.
        button->setToolTip(tr(info.label));
        const int index = info.index;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdColour_Click(index); });
        // Highlight and text buttons get no filter, so pointing at them changes nothing.
        if (index <= lastFaceButton)
            button->installEventFilter(this);
        cmdColour[index] = button;
        auto* label = makeLabel(tr(info.label), this);
        // Named for what it colours; without a name a screen reader would
        // read the group's title for each of them.
        label->setBuddy(button);
        button->setAccessibleName(tr(info.label));
        button->setAccessibleDescription(tr("Choose a colour"));
        colours->addWidget(button, row, 0);
        colours->addWidget(label, row, 1);
        ++row;
    }
    chkMemoryBold = named(new QCheckBox(tr("Bold Text"), this), "chkMemoryBold");
    connect(chkMemoryBold, &QCheckBox::clicked, this, &MemoryOptionsFrame::chkMemoryBold_Click);

    // The sample tile: the highlight outline around the face, the text on it.
    shpMemory = named(new QFrame(this), "shpMemory");
    shpMemory->setFixedSize(110, 80);
    // lblMemory sits in lblCard, which sits in shpMemory: outline, then face, then text.
    lblCard = makeLabel(QString(), shpMemory, "lblCard");
    lblMemory = makeLabel(tr("Sample Word"), lblCard, "lblMemory");
    lblMemory->setAlignment(Qt::AlignCenter);
    lblMemory->setWordWrap(true);
    auto* outline = new QVBoxLayout(shpMemory);
    outline->setContentsMargins(sampleOutlineWidth, sampleOutlineWidth, sampleOutlineWidth, sampleOutlineWidth);
    outline->addWidget(lblCard);
    auto* face = new QVBoxLayout(lblCard);
    face->setContentsMargins(4, 4, 4, 4);
    face->addWidget(lblMemory);
    // Shown when the sample's face is too close to its text colour: the game
    // then draws the text in black or white, as the sample does.
    lblContrast = makeLabel(QString(), this, "lblContrast");
    lblContrast->setWordWrap(true);
    lblContrast->setFixedWidth(170);
    // The hidden note keeps its room, so the layout does not jump when it appears.
    QSizePolicy keepRoom = lblContrast->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblContrast->setSizePolicy(keepRoom);
    lblContrast->hide();
    // Runs after lblContrast exists, since setSampleFace and setSampleText both reach it through
    // showSampleText.
    setSampleFace(sampleDesignFace);
    setSampleOutline(sampleDesignOutline);
    setSampleText(sampleDesignText);

    auto* left = new QVBoxLayout;
    auto* matchRow = new QHBoxLayout;
    matchRow->addWidget(matchLabel);
    matchRow->addWidget(matchType);
    matchRow->addStretch();
    left->addLayout(matchRow);
    left->addSpacing(6);
    left->addLayout(colours);
    left->addWidget(chkMemoryBold);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(shpMemory, 0, Qt::AlignCenter);
    right->addSpacing(6);
    right->addWidget(lblContrast, 0, Qt::AlignCenter);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(16);
    layout->addLayout(right);
    layout->addStretch();
}

void MemoryOptionsFrame::fillMatchTypeList()
{
    // Cleared first so each load leaves five entries, not another five.
    matchType->clear();
    matchType->addItems({tr("Words"), tr("Words and Sounds"),
                         tr("Words and Meanings"), tr("Words and Examples"),
                         tr("Words and Pictures")});
}

void MemoryOptionsFrame::load()
{
    fillMatchTypeList();
    // Only the buttons and m_colours change; the sample keeps its current colours.
    for (const ColourButtonInfo& info : colourButtons)
        setColourButton(info.index, readNumber(*info.setting));
    chkMemoryBold->setChecked(readFlag(setting::boldText));
    // setChecked does not emit clicked, so the sample's font is set here by hand.
    chkMemoryBold_Click();
    matchType->setCurrentIndex(readNumber(setting::matchType));
}

void MemoryOptionsFrame::save(SettingsBatch& batch)
{
    for (const ColourButtonInfo& info : colourButtons)
        batch.setNumber(*info.setting, m_colours[info.index]);
    batch.setFlag(setting::boldText, chkMemoryBold->isChecked());
    batch.setNumber(setting::matchType, matchType->currentIndex());
}

bool MemoryOptionsFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only entering is handled: the sample keeps the last face pointed at after the pointer
    // leaves.
    if (event->type() == QEvent::Enter) {
        for (int i = 0; i <= lastFaceButton; ++i) {
            if (watched == cmdColour[i])
                setSampleFace(m_colours[i]);
        }
    }
    // The base result is passed on, so the buttons still get their events.
    return QGroupBox::eventFilter(watched, event);
}

void MemoryOptionsFrame::setColourButton(int index, int colour)
{
    m_colours[index] = colour;
    cmdColour[index]->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #606060; }")
                                        .arg(cssColour(colour)));
}

void MemoryOptionsFrame::setSampleFace(int colour)
{
    m_sampleFace = colour;
    // The #lblCard selector keeps the background from reaching lblMemory, which draws itself
    // transparent.
    lblCard->setStyleSheet(QStringLiteral("#lblCard { background-color: %1; }").arg(cssColour(colour)));
    // A new face can change which text colour is readable.
    showSampleText();
}

void MemoryOptionsFrame::setSampleOutline(int colour)
{
    // The outline does not touch the text, so nothing else is redrawn.
    shpMemory->setStyleSheet(QStringLiteral("#shpMemory { background-color: %1; }").arg(cssColour(colour)));
}

void MemoryOptionsFrame::setSampleText(int colour)
{
    m_sampleText = colour;
    showSampleText();
}

void MemoryOptionsFrame::showSampleText()
{
    const QColor text = colourFromSetting(m_sampleText);
    const QColor drawn = readableTextColour(text, colourFromSetting(m_sampleFace));
    lblMemory->setStyleSheet(QStringLiteral("#lblMemory { color: %1; background: transparent; }").arg(drawn.name()));
    // readableTextColour returned the chosen text colour unchanged, so no note is needed.
    if (drawn == text) {
        lblContrast->hide();
        return;
    }
    // Any replacement other than black is reported as white.
    lblContrast->setText(drawn == QColor(Qt::black)
                             ? tr("Too little contrast: on this face the game draws the text in black.")
                             : tr("Too little contrast: on this face the game draws the text in white."));
    lblContrast->show();
}

void MemoryOptionsFrame::cmdColour_Click(int index)
{
    const auto chosen = prompts().chooseColor(window(), QString(), colourFromSetting(m_colours[index]));
    // An empty result means the chooser was dismissed; the colour stays.
    if (!chosen)
        return;
    // Back to the settings form that m_colours and save use.
    const int colour = options::colourValue(*chosen);
    setColourButton(index, colour);
    // Highlight drives the outline and text drives the sample's text; each face button drives the
    // face.
    if (index <= lastFaceButton)
        setSampleFace(colour);
    else if (index == highlightButton)
        setSampleOutline(colour);
    else if (index == textButton)
        setSampleText(colour);
}

void MemoryOptionsFrame::chkMemoryBold_Click()
{
    // A copy of the label's font, so its other attributes stay.
    QFont font = lblMemory->font();
    font.setBold(chkMemoryBold->isChecked());
    lblMemory->setFont(font);
}
