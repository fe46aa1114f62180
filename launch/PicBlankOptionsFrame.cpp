/*
 * Shows and edits PicBlank's picture and cover pattern, with a fixed-size preview held in a
 * CoverSurface. load reads the picture path, pattern colour and pattern index from the settings
 * and falls back to the built-in default picture when the stored one cannot be read; save writes
 * the three back into a batch. Every change of picture, colour or pattern repaints the preview
 * from the picture alone, which also clears any test pattern. Test Pattern then covers the preview
 * through coverToShare, one more wrong guess per press.
 */
#include "launch/PicBlankOptionsFrame.h"

#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "app/core/Settings.h"
#include "launch/OptionsWidgets.h"
#include "store/PictureFolder.h"
#include "store/RandomSource.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using options::cssColour;
using options::makeLabel;
using options::named;

namespace {

// The longest side of the picture in the preview, and the preview area
// around it.
constexpr int previewPictureLimit = 150;
constexpr int previewArea = 160;

// A picture as PicBlank shows it: a photo turned the way its camera says.
QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

PicBlankOptionsFrame::PicBlankOptionsFrame(QWidget* parent)
    : QGroupBox(tr("PicBlank Options "), parent)
{
    setObjectName(QStringLiteral("PicBlankFrame"));

    cmdOtherPic = named(new QPushButton(tr("Choose Picture..."), this), "cmdOtherPic");
    imagePicBlankHolder = makeLabel(QString(), this, "imagePicBlankHolder");
    imagePicBlankHolder->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    imagePicBlankHolder->setAlignment(Qt::AlignCenter);
    const int frame = imagePicBlankHolder->frameWidth();
    // The label is the preview area plus its frame on both sides, so the 160-pixel image fits
    // inside the sunken panel without scaling.
    imagePicBlankHolder->setFixedSize(previewArea + 2 * frame, previewArea + 2 * frame);
    m_preview = CoverSurface(QSize(previewArea, previewArea));

    cboPattern = named(new QComboBox(this), "cboPattern");
    const QString patterns[] = {tr("Dots"), tr("Squares"), tr("Circles"),
                                tr("Jigsaw")};
    // The item data holds the pattern constant passed to the cover functions, while the settings
    // keep the item's index, so these two lists have to stay in the order of the stored numbers.
    const int patternData[] = {coverDots, coverSquares, coverCircles, coverJigsaw};
    for (int i = 0; i < 4; ++i)
        cboPattern->addItem(patterns[i], patternData[i]);
    txtPatternColour = named(new QLineEdit(this), "txtPatternColour");
    // The colour box only displays the colour through its style sheet; it takes no typing and no
    // focus.
    txtPatternColour->setReadOnly(true);
    txtPatternColour->setFocusPolicy(Qt::NoFocus);
    txtPatternColour->setFixedWidth(48);
    cmdPatternColour = named(new QPushButton(tr("Colour"), this), "cmdPatternColour");
    cmdTestPattern = named(new QPushButton(tr("Test Pattern"), this), "cmdTestPattern");

    connect(cmdOtherPic, &QPushButton::clicked, this, &PicBlankOptionsFrame::cmdOtherPic_Click);
    connect(cmdPatternColour, &QPushButton::clicked, this, &PicBlankOptionsFrame::cmdPatternColour_Click);
    // Every index change, setCurrentIndex in load included, repaints the preview and updates Test
    // Pattern's state.
    connect(cboPattern, &QComboBox::currentIndexChanged, this, &PicBlankOptionsFrame::cboPattern_Click);
    connect(cmdTestPattern, &QPushButton::clicked, this, &PicBlankOptionsFrame::cmdTestPattern_Click);

    auto* left = new QVBoxLayout;
    left->addWidget(cmdOtherPic, 0, Qt::AlignLeft);
    left->addWidget(imagePicBlankHolder);
    left->addStretch();

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(txtPatternColour);
    colourRow->addWidget(cmdPatternColour);
    auto* right = new QVBoxLayout;
    right->addWidget(cboPattern);
    right->addLayout(colourRow);
    right->addWidget(cmdTestPattern);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(16);
    layout->addLayout(right);
    layout->addStretch();
}

void PicBlankOptionsFrame::load()
{
    picBlankPicturePath = readText(setting::picBlankPicture);
    setPatternColour(readNumber(setting::picBlankColour));
    cboPattern->setCurrentIndex(readNumber(setting::picBlankPattern));
    QImage picture;
    if (!picBlankPicturePath.isEmpty()) {
        // Found where PicBlank looks for it: a bare name lies in the program
        // folder, whatever folder the program was started from. A picture
        // the game shows must not look missing here, or OK would forget it.
        const bool relative = QDir::isRelativePath(picBlankPicturePath) && !picBlankPicturePath.startsWith(QLatin1Char(':'));
        picture = readPicture(relative ? programPath(picBlankPicturePath) : picBlankPicturePath);
    }
    // An empty path, a missing file and an unreadable one all end here.
    if (picture.isNull()) {
        // The same picture PicBlank plays with when none is chosen.
        picBlankPicturePath.clear();
        // With the path cleared, save stores no picture and the default comes from the program's
        // resources.
        picture.load(QStringLiteral(":/images/picblank-default.png"));
    }
    setPicBlankPicture(picture);
    // Called even when setCurrentIndex above changed nothing and so emitted no signal, so Test
    // Pattern's state always follows the loaded pattern.
    cboPattern_Click();
}

void PicBlankOptionsFrame::save(SettingsBatch& batch)
{
    batch.setText(setting::picBlankPicture, picBlankPicturePath);
    batch.setNumber(setting::picBlankPattern, cboPattern->currentIndex());
    batch.setNumber(setting::picBlankColour, m_patternColour);
}

void PicBlankOptionsFrame::setPatternColour(int colour)
{
    // The number is kept apart from the box's look; save writes this value, not the style sheet.
    m_patternColour = colour;
    txtPatternColour->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: %1; border: 1px solid #606060; }").arg(cssColour(colour)));
}

void PicBlankOptionsFrame::setPicBlankPicture(const QImage& picture)
{
    picBlankPicture = picture;
    repaintPreview();
}

void PicBlankOptionsFrame::repaintPreview()
{
    // The preview area shows the picture fitted and centred; repainting
    // removes a test pattern drawn over it.
    QImage area(previewArea, previewArea, QImage::Format_RGB32);
    area.fill(palette().color(QPalette::Window));
    if (!picBlankPicture.isNull()) {
        const QImage fitted = fitPicture(picBlankPicture, previewPictureLimit);
        QPainter painter(&area);
        // The fitted picture is centred: one 150 wide and 100 high is drawn at (5, 30).
        painter.drawImage((previewArea - fitted.width()) / 2, (previewArea - fitted.height()) / 2, fitted);
    }
    m_preview.setImage(area);
    // The fresh preview carries no cover, so the guess count starts again from zero.
    m_testGuesses = 0;
    imagePicBlankHolder->setPixmap(QPixmap::fromImage(m_preview.image()));
}

void PicBlankOptionsFrame::cmdOtherPic_Click()
{
    // The loop ends on a cancelled choice, a readable picture, or any answer other than Yes to the
    // retry question.
    for (;;) {
        const QString path = prompts().openFile(window(), tr("Choose a Picture"), QDir::currentPath(),
                                                tr("Images (*.bmp *.jpg *.jpeg *.gif *.png)"));
        if (path.isEmpty())
            return;
        const QImage picture = readPicture(path);
        if (!picture.isNull()) {
            // The path is kept as the file dialog returned it; a failed read leaves the previous
            // picture and path in place.
            picBlankPicturePath = path;
            setPicBlankPicture(picture);
            return;
        }
        const PromptAnswer again = showMessage(
            tr("There was as a problem loading that picture, probably an unsupported format. Pick another?"),
            PromptIcon::Question, PromptButtons::YesNo, window());
        if (again != PromptAnswer::Yes)
            return;
    }
}

void PicBlankOptionsFrame::cmdPatternColour_Click()
{
    // A cancelled colour choice leaves the colour unchanged; the preview is repainted either way,
    // dropping any test pattern.
    if (const auto chosen = prompts().chooseColor(window(), QString(), colourFromSetting(m_patternColour)))
        setPatternColour(options::colourValue(*chosen));
    repaintPreview();
}

void PicBlankOptionsFrame::cboPattern_Click()
{
    // Test Pattern is unavailable for the jigsaw pattern.
    cmdTestPattern->setEnabled(cboPattern->currentData().toInt() != coverJigsaw);
    repaintPreview();
}

void PicBlankOptionsFrame::cmdTestPattern_Click()
{
    // The preview is covered as PicBlank covers its picture: each press is
    // one more wrong guess, hiding the share the game hides then.
    m_testGuesses = std::min(m_testGuesses + 1, coverSteps);
    // Once the count reaches coverSteps, further presses ask for the same share again.
    coverToShare(m_preview, cboPattern->currentData().toInt(), m_patternColour, coverShareAfter(m_testGuesses),
                 processRandom());
    // The label holds its own copy of the image, so it is set again after each change to the
    // surface.
    imagePicBlankHolder->setPixmap(QPixmap::fromImage(m_preview.image()));
}
