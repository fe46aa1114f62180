#include "launch/PipOptions.h"

#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "app/core/Settings.h"
#include "launch/GameLauncher.h"
#include "store/PictureFolder.h"
#include "store/RandomSource.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

// A picture as PicBlank shows it: a photo turned the way its camera says.
QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

const QString notebookCaller = QStringLiteral("PipWindow");

// The order of the games toolbar and of the pages behind it.
const QStringList toolbarGames = {QStringLiteral("VoziZavev"), QStringLiteral("Memory"),
                                  QStringLiteral("PicBlank"), QStringLiteral("FillBlank")};

constexpr int fewestLetters = 10;
constexpr int mostLetters = 20;
constexpr int shortestTime = 7;
constexpr int longestTime = 20;
constexpr int timeLargeStep = 5;
constexpr int colourButtonSide = 17;
constexpr int sampleOutlineWidth = 3;
// The longest side of the PicBlank picture in the preview, and the preview
// area around it.
constexpr int previewPictureLimit = 150;
constexpr int previewArea = 160;

// The Memory colour buttons: index, label, setting. There is no 4.
struct ColourButtonInfo
{
    int index;
    const char* label;
    const Setting* setting;
};
constexpr ColourButtonInfo colourButtons[] = {
    {0, "Hidden Tile Face", &setting::hiddenTileFace},
    {1, "Revealed Tile Face", &setting::revealedTileFace},
    {2, "Bad Match Tile Face", &setting::badMatchTileFace},
    {3, "Correct Match Tile Face", &setting::correctMatchTileFace},
    {5, "Tile Highlight", &setting::tileHighlight},
    {6, "Text Color", &setting::tileText},
};
constexpr int lastFaceButton = 3;
constexpr int highlightButton = 5;
constexpr int textButton = 6;

// The sample tile's own colours until the learner points at or uses a
// colour button (settings form, 0x00BBGGRR).
constexpr int sampleDesignFace = 0xC8D0D4;
constexpr int sampleDesignOutline = 0x00FFFF;
constexpr int sampleDesignText = 0x000000;

int colourValue(const QColor& colour)
{
    return colour.red() + colour.green() * 256 + colour.blue() * 65536;
}

QString cssColour(int colour)
{
    return colourFromSetting(colour).name();
}

bool digitsOnly(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QLabel* makeLabel(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

PipOptions::PipOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PipOptions"));
    setWindowTitle(QStringLiteral("Glossaroo Options"));
    setModal(true);

    optionsTabs = named(new QTabWidget(this), "optionsTabs");
    buildAboutTab();
    buildGeneralTab();
    buildGamesTab();

    cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    cmdApply = named(new QPushButton(QStringLiteral("Apply"), this), "cmdApply");
    connect(cmdOK, &QPushButton::clicked, this, &PipOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PipOptions::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &PipOptions::cmdApply_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(optionsTabs);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Opening.
    loadGeneralOptions();
    initGamesTab();

    const QString caller = mainProgram().optionsCaller;
    if (caller != notebookCaller) {
        cmdApply->setEnabled(false);
        cmdOK->setText(QStringLiteral("Play ") + caller);
        optionsTabs->setTabEnabled(0, false);
        optionsTabs->setTabEnabled(1, false);
        optionsTabs->setTabEnabled(2, true);
        optionsTabs->setCurrentIndex(2);
        if (toolbarGames.contains(caller)) {
            // Only the calling game's page, whichever game is the default.
            showGameFrame(caller);
            for (int i = 0; i < toolbarGames.size(); ++i)
                gameButtons[i]->setEnabled(toolbarGames[i] == caller);
        }
    } else {
        optionsTabs->setCurrentIndex(0);
    }
}

// ---------------------------------------------------------------- building

void PipOptions::buildAboutTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("aboutTab"));
    auto* logo = makeLabel(QString(), tab, "imgLogo");
    logo->setPixmap(QIcon(QStringLiteral(":/icons/glossaroo.svg")).pixmap(96, 96));
    logo->setAlignment(Qt::AlignCenter);
    auto* title = makeLabel(applicationTitle, tab, "lblTitle");
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* version = makeLabel(QStringLiteral("Version ") + QStringLiteral(GLOSSAROO_VERSION), tab, "lblVersion");
    auto* platform = makeLabel(QStringLiteral("for Linux desktops"), tab, "lblPlatform");
    auto* company = makeLabel(QStringLiteral("Tarnwick Learning"), tab, "lblCompany");

    auto* layout = new QVBoxLayout(tab);
    layout->addStretch();
    for (QLabel* label : {logo, title, version, platform, company}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addStretch();
    optionsTabs->addTab(tab, QStringLiteral("About"));
}

void PipOptions::buildGeneralTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("generalTab"));

    openHelp = named(new QCheckBox(QStringLiteral("Open Pip Help at Startup"), tab), "openHelp");

    auto* editing = named(new QGroupBox(QStringLiteral("Editing"), tab), "editingFrame");
    userHotlistAddBtn = named(new QCheckBox(QStringLiteral("Allow add or remove from hotlist"), editing),
                              "userHotlistAddBtn");
    allowDelWordsTopicsBtn = named(new QCheckBox(QStringLiteral("Allow delete words and topics"), editing),
                                   "allowDelWordsTopicsBtn");
    auto* editingLayout = new QVBoxLayout(editing);
    editingLayout->addWidget(userHotlistAddBtn);
    editingLayout->addWidget(allowDelWordsTopicsBtn);

    hotlistOptions = named(new QGroupBox(QStringLiteral("Hotlist"), tab), "hotlistOptions");
    limitHotlistBtn = named(new QCheckBox(QStringLiteral("Limit Hotlist Entries"), hotlistOptions),
                            "limitHotlistBtn");
    hotlistMaxLabel = makeLabel(QStringLiteral("Maximum words allowed"), hotlistOptions, "hotlistMaxLabel");
    hotlistMaxBox = named(new QLineEdit(hotlistOptions), "hotlistMaxBox");
    hotlistMaxBox->setFixedWidth(hotlistMaxBox->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    hotlistMaxBox->installEventFilter(this);
    hotlistMaxLabel->setBuddy(hotlistMaxBox);
    auto* maxRow = new QHBoxLayout;
    maxRow->setContentsMargins(20, 0, 0, 0);
    maxRow->addWidget(hotlistMaxLabel);
    maxRow->addWidget(hotlistMaxBox);
    maxRow->addStretch();
    auto* hotlistLayout = new QVBoxLayout(hotlistOptions);
    hotlistLayout->addWidget(limitHotlistBtn);
    hotlistLayout->addLayout(maxRow);

    auto* importExport = named(new QGroupBox(QStringLiteral("Import - Export"), tab), "importExportFrame");
    importButton = named(new QPushButton(QStringLiteral("Import a Glossaroo Word Set..."), importExport),
                         "importButton");
    exportButton = named(new QPushButton(QStringLiteral("Export a Glossaroo Word Set..."), importExport),
                         "exportButton");
    auto* importLayout = new QVBoxLayout(importExport);
    importLayout->addWidget(importButton);
    importLayout->addWidget(exportButton);

    connect(userHotlistAddBtn, &QCheckBox::clicked, this, &PipOptions::userHotlistAddBtn_Click);
    connect(limitHotlistBtn, &QCheckBox::clicked, this, &PipOptions::limitHotlistBtn_Click);
    connect(importButton, &QPushButton::clicked, this, &PipOptions::importButton_Click);
    connect(exportButton, &QPushButton::clicked, this, &PipOptions::exportButton_Click);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(openHelp);
    layout->addWidget(editing);
    layout->addWidget(hotlistOptions);
    layout->addWidget(importExport);
    layout->addStretch();
    optionsTabs->addTab(tab, QStringLiteral("General"));
}

void PipOptions::buildGamesTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("gamesTab"));

    auto* sourceLabel = makeLabel(QStringLiteral("Use Words From:"), tab, "Label1");
    useWordsFromGroup = new QButtonGroup(this);
    const QString captions[3] = {QStringLiteral("Hotlist"), QStringLiteral("Current Topic"),
                                 QStringLiteral("Random from all Topics")};
    auto* sources = new QVBoxLayout;
    sources->addWidget(sourceLabel);
    for (int i = 0; i < 3; ++i) {
        UseWordsFrom[i] = new QRadioButton(captions[i], tab);
        UseWordsFrom[i]->setObjectName(QStringLiteral("UseWordsFrom%1").arg(i));
        useWordsFromGroup->addButton(UseWordsFrom[i], i);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(16, 0, 0, 0);
        row->addWidget(UseWordsFrom[i]);
        sources->addLayout(row);
    }
    ShowStartDialog = named(new QCheckBox(QStringLiteral("Show Game Statup Dialog"), tab), "ShowStartDialog");
    auto* startColumn = new QVBoxLayout;
    startColumn->addWidget(ShowStartDialog);
    startColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(sources);
    top->addSpacing(24);
    top->addLayout(startColumn);
    top->addStretch();

    gamesToolbar = named(new QToolBar(tab), "gamesToolbar");
    gamesToolbar->setIconSize(QSize(32, 32));
    gamesToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (int i = 0; i < toolbarGames.size(); ++i) {
        const QString game = toolbarGames[i];
        auto* button = new QToolButton(gamesToolbar);
        button->setObjectName(game);
        button->setText(game);
        button->setIcon(gameIcon(game));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
        connect(button, &QToolButton::clicked, this, [this, game] { showGameFrame(game); });
        gamesToolbar->addWidget(button);
        gameButtons[i] = button;
    }

    gameFrames = named(new QStackedWidget(tab), "gameFrames");
    gameFrames->addWidget(buildVoziZavevFrame());
    gameFrames->addWidget(buildMemoryFrame());
    gameFrames->addWidget(buildPicBlankFrame());
    gameFrames->addWidget(buildFillBlankFrame());

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(gamesToolbar);
    layout->addWidget(gameFrames, 1);
    optionsTabs->addTab(tab, QStringLiteral("Games"));
}

QWidget* PipOptions::buildVoziZavevFrame()
{
    VoziZavevFrame = named(new QGroupBox(QStringLiteral(" VoziZavev Options ")), "VoziZavevFrame");
    QWidget* f = VoziZavevFrame;

    displayWordsGroup = new QButtonGroup(this);
    const QString captions[3] = {QStringLiteral("Match with Words"), QStringLiteral("Match with Meanings"),
                                 QStringLiteral("Match with Examples")};
    auto* left = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        optDisplayWords[i] = new QRadioButton(captions[i], f);
        optDisplayWords[i]->setObjectName(QStringLiteral("optDisplayWords%1").arg(i));
        displayWordsGroup->addButton(optDisplayWords[i], i);
        left->addWidget(optDisplayWords[i]);
    }
    left->addSpacing(6);

    auto boxWidth = [](QLineEdit* box) {
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    };
    txtMaxWords = named(new QLineEdit(f), "txtMaxWords");
    txtLettersAcross = named(new QLineEdit(f), "txtLettersAcross");
    txtLettersDown = named(new QLineEdit(f), "txtLettersDown");
    chkTimed = named(new QCheckBox(QStringLiteral("Timed game"), f), "chkTimed");
    auto* numbers = new QGridLayout;
    int row = 0;
    for (auto [caption, box] : {std::pair{QStringLiteral("Maximum number of words to hide"), txtMaxWords},
                                std::pair{QStringLiteral("Letters across"), txtLettersAcross},
                                std::pair{QStringLiteral("Letters down"), txtLettersDown}}) {
        boxWidth(box);
        auto* label = new QLabel(caption, f);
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
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] { txtLetters_Change(box); });
    }

    // The compass: a box for each of the eight directions around the centre.
    auto* compass = new QGridLayout;
    compass->setHorizontalSpacing(6);
    compass->setVerticalSpacing(2);
    auto box = [f](const char* name) { return named(new QCheckBox(f), name); };
    chkUpLeft = box("chkUpLeft");
    chkUp = box("chkUp");
    chkUpRight = box("chkUpRight");
    chkLeft = box("chkLeft");
    chkRight = box("chkRight");
    chkDownLeft = box("chkDownLeft");
    chkDown = box("chkDown");
    chkDownRight = box("chkDownRight");
    auto* centre = new QLabel(QStringLiteral("\u2022"), f);
    centre->setAlignment(Qt::AlignCenter);
    compass->addWidget(makeLabel(QStringLiteral("Up"), f), 0, 2, Qt::AlignCenter);
    compass->addWidget(chkUpLeft, 1, 1, Qt::AlignCenter);
    compass->addWidget(chkUp, 1, 2, Qt::AlignCenter);
    compass->addWidget(chkUpRight, 1, 3, Qt::AlignCenter);
    compass->addWidget(makeLabel(QStringLiteral("Left"), f), 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    compass->addWidget(chkLeft, 2, 1, Qt::AlignCenter);
    compass->addWidget(centre, 2, 2, Qt::AlignCenter);
    compass->addWidget(chkRight, 2, 3, Qt::AlignCenter);
    compass->addWidget(makeLabel(QStringLiteral("Right"), f), 2, 4, Qt::AlignLeft | Qt::AlignVCenter);
    compass->addWidget(chkDownLeft, 3, 1, Qt::AlignCenter);
    compass->addWidget(chkDown, 3, 2, Qt::AlignCenter);
    compass->addWidget(chkDownRight, 3, 3, Qt::AlignCenter);
    compass->addWidget(makeLabel(QStringLiteral("Down"), f), 4, 2, Qt::AlignCenter);

    auto* right = new QVBoxLayout;
    auto* compassLabel = makeLabel(QStringLiteral("Select the directions words may go"), f);
    compassLabel->setWordWrap(true);
    right->addWidget(compassLabel);
    auto* compassRow = new QHBoxLayout;
    compassRow->addStretch();
    compassRow->addLayout(compass);
    compassRow->addStretch();
    right->addLayout(compassRow);
    right->addStretch();

    auto* layout = new QHBoxLayout(f);
    layout->addLayout(left);
    layout->addSpacing(16);
    layout->addLayout(right);
    return f;
}

QWidget* PipOptions::buildMemoryFrame()
{
    MemoryFrame = named(new QGroupBox(QStringLiteral(" Memory Options ")), "MemoryFrame");
    QWidget* f = MemoryFrame;

    matchType = named(new QComboBox(f), "matchType");
    auto* matchLabel = makeLabel(QStringLiteral("What To Match:"), f);
    matchLabel->setBuddy(matchType);

    auto* colours = new QGridLayout;
    colours->setVerticalSpacing(4);
    int row = 0;
    for (const ColourButtonInfo& info : colourButtons) {
        auto* button = new QPushButton(f);
        button->setObjectName(QStringLiteral("cmdColour%1").arg(info.index));
        button->setFixedSize(colourButtonSide, colourButtonSide);
        button->setToolTip(QLatin1String(info.label));
        const int index = info.index;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdColour_Click(index); });
        if (index <= lastFaceButton)
            button->installEventFilter(this);
        cmdColour[index] = button;
        auto* label = makeLabel(QLatin1String(info.label), f);
        colours->addWidget(button, row, 0);
        colours->addWidget(label, row, 1);
        ++row;
    }
    chkMemoryBold = named(new QCheckBox(QStringLiteral("Bold Text"), f), "chkMemoryBold");
    connect(chkMemoryBold, &QCheckBox::clicked, this, &PipOptions::chkMemoryBold_Click);

    // The sample tile: the highlight outline around the face, the text on it.
    shpMemory = named(new QFrame(f), "shpMemory");
    shpMemory->setFixedSize(110, 80);
    lblCard = makeLabel(QString(), shpMemory, "lblCard");
    lblMemory = makeLabel(QStringLiteral("Sample Word"), lblCard, "lblMemory");
    lblMemory->setAlignment(Qt::AlignCenter);
    lblMemory->setWordWrap(true);
    auto* outline = new QVBoxLayout(shpMemory);
    outline->setContentsMargins(sampleOutlineWidth, sampleOutlineWidth, sampleOutlineWidth, sampleOutlineWidth);
    outline->addWidget(lblCard);
    auto* face = new QVBoxLayout(lblCard);
    face->setContentsMargins(4, 4, 4, 4);
    face->addWidget(lblMemory);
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
    right->addStretch();

    auto* layout = new QHBoxLayout(f);
    layout->addLayout(left);
    layout->addSpacing(16);
    layout->addLayout(right);
    layout->addStretch();
    return f;
}

QWidget* PipOptions::buildPicBlankFrame()
{
    PicBlankFrame = named(new QGroupBox(QStringLiteral("PicBlank Options ")), "PicBlankFrame");
    QWidget* f = PicBlankFrame;

    cmdOtherPic = named(new QPushButton(QStringLiteral("Choose Picture..."), f), "cmdOtherPic");
    imagePicBlankHolder = makeLabel(QString(), f, "imagePicBlankHolder");
    imagePicBlankHolder->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    imagePicBlankHolder->setAlignment(Qt::AlignCenter);
    const int frame = imagePicBlankHolder->frameWidth();
    imagePicBlankHolder->setFixedSize(previewArea + 2 * frame, previewArea + 2 * frame);
    m_preview = CoverSurface(QSize(previewArea, previewArea));

    cboPattern = named(new QComboBox(f), "cboPattern");
    const QString patterns[] = {QStringLiteral("Dots"), QStringLiteral("Squares"), QStringLiteral("Circles"),
                                QStringLiteral("Jigsaw")};
    const int patternData[] = {coverDots, coverSquares, coverCircles, coverJigsaw};
    for (int i = 0; i < 4; ++i)
        cboPattern->addItem(patterns[i], patternData[i]);
    txtPatternColour = named(new QLineEdit(f), "txtPatternColour");
    txtPatternColour->setReadOnly(true);
    txtPatternColour->setFocusPolicy(Qt::NoFocus);
    txtPatternColour->setFixedWidth(48);
    cmdPatternColour = named(new QPushButton(QStringLiteral("Colour"), f), "cmdPatternColour");
    cmdTestPattern = named(new QPushButton(QStringLiteral("Test Pattern"), f), "cmdTestPattern");

    connect(cmdOtherPic, &QPushButton::clicked, this, &PipOptions::cmdOtherPic_Click);
    connect(cmdPatternColour, &QPushButton::clicked, this, &PipOptions::cmdPatternColour_Click);
    connect(cboPattern, &QComboBox::currentIndexChanged, this, &PipOptions::cboPattern_Click);
    connect(cmdTestPattern, &QPushButton::clicked, this, &PipOptions::cmdTestPattern_Click);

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

    auto* layout = new QHBoxLayout(f);
    layout->addLayout(left);
    layout->addSpacing(16);
    layout->addLayout(right);
    layout->addStretch();
    return f;
}

QWidget* PipOptions::buildFillBlankFrame()
{
    FillBlankFrame = named(new QGroupBox(QStringLiteral("FillBlank Options ")), "FillBlankFrame");
    QWidget* f = FillBlankFrame;

    chkTimeDefault = named(new QCheckBox(QStringLiteral("Timed Game"), f), "chkTimeDefault");
    TimeFrame = named(new QFrame(f), "TimeFrame");
    TimeLabel = makeLabel(QStringLiteral("Time in Seconds:"), TimeFrame, "TimeLabel");
    TimerSlider = named(new QSlider(Qt::Horizontal, TimeFrame), "TimerSlider");
    TimerSlider->setRange(shortestTime, longestTime);
    TimerSlider->setSingleStep(1);
    TimerSlider->setPageStep(timeLargeStep);
    TimerSlider->setTickPosition(QSlider::TicksBelow);
    TimerSlider->setTickInterval(1);
    TimerSlider->setMinimumWidth(160);
    TimeValueLabel = makeLabel(QString(), TimeFrame, "TimeValueLabel");
    TimeValueLabel->setMinimumWidth(TimeValueLabel->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    auto* timeLayout = new QHBoxLayout(TimeFrame);
    timeLayout->setContentsMargins(20, 0, 0, 0);
    timeLayout->addWidget(TimeLabel);
    timeLayout->addWidget(TimerSlider);
    timeLayout->addWidget(TimeValueLabel);
    timeLayout->addStretch();

    auto* heading = makeLabel(QStringLiteral("Current Score"), f);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* caption = makeLabel(QStringLiteral("Won        Lost"), f);
    WonLabel = makeLabel(QString(), f, "WonLabel");
    LostLabel = makeLabel(QString(), f, "LostLabel");
    ResetWonLost = named(new QPushButton(QStringLiteral("Reset"), f), "ResetWonLost");
    auto* scores = new QHBoxLayout;
    scores->addWidget(WonLabel);
    scores->addSpacing(caption->fontMetrics().horizontalAdvance(QStringLiteral("Won      ")) -
                       WonLabel->fontMetrics().horizontalAdvance(QStringLiteral("0")));
    scores->addWidget(LostLabel);
    scores->addStretch();
    auto* score = new QVBoxLayout;
    score->addWidget(heading);
    score->addWidget(caption);
    score->addLayout(scores);
    score->addWidget(ResetWonLost, 0, Qt::AlignLeft);

    connect(chkTimeDefault, &QCheckBox::toggled, this, &PipOptions::chkTimeDefault_Click);
    connect(TimerSlider, &QSlider::valueChanged, this, &PipOptions::TimerSlider_Change);
    connect(ResetWonLost, &QPushButton::clicked, this, &PipOptions::ResetWonLost_Click);

    auto* layout = new QVBoxLayout(f);
    layout->addWidget(chkTimeDefault);
    layout->addWidget(TimeFrame);
    layout->addSpacing(12);
    layout->addLayout(score);
    layout->addStretch();
    return f;
}

// ---------------------------------------------------------------- opening

void PipOptions::loadGeneralOptions()
{
    const MainProgram& mp = mainProgram();
    // Help opens at start only for the value 1.
    openHelp->setChecked(mp.openHelpAtStartup == 1);
    allowDelWordsTopicsBtn->setChecked(mp.allowDeleteWordsTopics != 0);
    userHotlistAddBtn->setChecked(mp.allowAddRemoveHotlist != 0);
    hotlistOptions->setVisible(mp.allowAddRemoveHotlist != 0);
    limitHotlistBtn->setChecked(mp.limitHotlist != 0);
    setHotlistMaxEnabled(mp.limitHotlist != 0);
    hotlistMaxBox->setText(QString::number(mp.hotlistMax));
    exportButton->setEnabled(mp.pipWindowState != 4);
}

void PipOptions::setHotlistMaxEnabled(bool enabled)
{
    hotlistMaxBox->setEnabled(enabled);
    hotlistMaxLabel->setEnabled(enabled);
}

void PipOptions::initGamesTab()
{
    const QString game = mainProgram().defaultGame;
    const int index = toolbarGames.indexOf(game);
    if (index >= 0)
        gameButtons[index]->setChecked(true);
    fillMatchTypeList();
    loadGameOptions();
    if (index >= 0)
        showGameFrame(game);
}

void PipOptions::fillMatchTypeList()
{
    matchType->clear();
    matchType->addItems({QStringLiteral("Words"), QStringLiteral("Words and Sounds"),
                         QStringLiteral("Words and Meanings"), QStringLiteral("Words and Examples"),
                         QStringLiteral("Words and Pictures")});
}

void PipOptions::loadGameOptions()
{
    // A value that does not fit its control (not a number, outside the list)
    // gives that control its default; the rest still load, so a stray value
    // never costs the learner the other settings (or the score) on Apply.
    ShowStartDialog->setChecked(readFlag(setting::showStartDialog));
    const bool sources[3] = {readFlag(setting::useHostList), readFlag(setting::useTopic),
                             readFlag(setting::useRandom)};
    for (int i = 0; i < 3; ++i) {
        if (sources[i])
            UseWordsFrom[i]->setChecked(true);
    }

    // VoziZavev
    txtMaxWords->setText(readText(setting::maxWords));
    for (const auto& [direction, box] : directionBoxes())
        box->setChecked(readFlag(*direction));
    const bool lists[3] = {readFlag(setting::listWord), readFlag(setting::listMeaning),
                           readFlag(setting::listExample)};
    for (int i = 0; i < 3; ++i) {
        if (lists[i])
            optDisplayWords[i]->setChecked(true);
    }
    chkTimed->setChecked(readFlag(setting::startTimed));
    txtLettersAcross->setText(readText(setting::lettersAcross));
    txtLettersDown->setText(readText(setting::lettersDown));

    // Memory
    for (const ColourButtonInfo& info : colourButtons)
        setColourButton(info.index, readNumber(*info.setting));
    chkMemoryBold->setChecked(readFlag(setting::boldText));
    chkMemoryBold_Click();
    matchType->setCurrentIndex(readNumber(setting::matchType));

    // PicBlank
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
    if (picture.isNull()) {
        // The same picture PicBlank plays with when none is chosen.
        picBlankPicturePath.clear();
        picture.load(QStringLiteral(":/images/picblank-default.png"));
    }
    setPicBlankPicture(picture);
    cboPattern_Click();

    // FillBlank
    chkTimeDefault->setChecked(readFlag(setting::fillBlankTimed));
    chkTimeDefault_Click();
    // The game plays any time; the slider offers 7 to 20 seconds.
    const int time = readNumber(setting::fillBlankTime);
    TimerSlider->setValue(time >= shortestTime && time <= longestTime ? time : defaultNumber(setting::fillBlankTime));
    TimerSlider_Change();
    WonLabel->setText(readText(setting::gamesWon));
    LostLabel->setText(readText(setting::gamesLost));
}

// ---------------------------------------------------------------- applying

void PipOptions::applyOptions()
{
    MainProgram& mp = mainProgram();
    // A box still holding the focus was never left: check it as if it were.
    checkHotlistMax();
    keepLettersInRange(txtLettersAcross);
    keepLettersInRange(txtLettersDown);

    mp.allowDeleteWordsTopics = allowDelWordsTopicsBtn->isChecked() ? 1 : 0;
    mp.limitHotlist = limitHotlistBtn->isChecked() ? 1 : 0;
    if (const auto value = hotlistMaxValue(hotlistMaxBox->text()))
        mp.hotlistMax = *value;
    mp.allowAddRemoveHotlist = userHotlistAddBtn->isChecked() ? 1 : 0;
    // One write of the settings file for everything the dialog holds.
    SettingsBatch batch;
    saveGeneralDefaults(batch);
    saveGameOptions(batch);
    batch.commit();
    // The notebook follows at once: its delete and hotlist buttons.
    if (mp.settingsApplied)
        mp.settingsApplied();
}

std::array<std::pair<const Setting*, QCheckBox*>, 8> PipOptions::directionBoxes() const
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

void PipOptions::saveGeneralDefaults(SettingsBatch& batch)
{
    batch.setFlag(setting::allowDeleteWordsTopics, allowDelWordsTopicsBtn->isChecked());
    batch.setFlag(setting::allowAddRemoveHotlist, userHotlistAddBtn->isChecked());
    batch.setFlag(setting::limitHotlist, limitHotlistBtn->isChecked());
    batch.setText(setting::hotlistMax, hotlistMaxBox->text());
    batch.setFlag(setting::openHelpAtStartup, openHelp->isChecked());
}

void PipOptions::saveGameOptions(SettingsBatch& batch)
{
    MainProgram& mp = mainProgram();
    batch.setFlag(setting::showStartDialog, ShowStartDialog->isChecked());
    mp.showStartDialog = ShowStartDialog->isChecked() ? 1 : 0;
    batch.setFlag(setting::useHostList, UseWordsFrom[0]->isChecked());
    batch.setFlag(setting::useTopic, UseWordsFrom[1]->isChecked());
    batch.setFlag(setting::useRandom, UseWordsFrom[2]->isChecked());
    mp.wordSource = wordSourceCode(flagText(setting::useTopic, UseWordsFrom[1]->isChecked()),
                                   UseWordsFrom[2]->isChecked() ? 1 : 0);

    batch.setText(setting::maxWords, txtMaxWords->text());
    // The game reads all eight directions, so the compass stores all eight.
    for (const auto& [direction, box] : directionBoxes())
        batch.setFlag(*direction, box->isChecked());
    batch.setFlag(setting::listWord, optDisplayWords[0]->isChecked());
    batch.setFlag(setting::listMeaning, optDisplayWords[1]->isChecked());
    batch.setFlag(setting::listExample, optDisplayWords[2]->isChecked());
    batch.setFlag(setting::startTimed, chkTimed->isChecked());
    batch.setText(setting::lettersAcross, txtLettersAcross->text());
    batch.setText(setting::lettersDown, txtLettersDown->text());

    for (const ColourButtonInfo& info : colourButtons)
        batch.setNumber(*info.setting, m_colours[info.index]);
    batch.setFlag(setting::boldText, chkMemoryBold->isChecked());
    batch.setNumber(setting::matchType, matchType->currentIndex());

    batch.setText(setting::picBlankPicture, picBlankPicturePath);
    batch.setNumber(setting::picBlankPattern, cboPattern->currentIndex());
    batch.setNumber(setting::picBlankColour, m_patternColour);

    batch.setFlag(setting::fillBlankTimed, chkTimeDefault->isChecked());
    batch.setText(setting::fillBlankTime, TimeValueLabel->text());
    batch.setText(setting::gamesWon, WonLabel->text());
    batch.setText(setting::gamesLost, LostLabel->text());
}

// ---------------------------------------------------------------- handlers

void PipOptions::cmdOK_Click()
{
    applyOptions();
    accept();
    const QString caller = mainProgram().optionsCaller;
    if (!gameWindowName(caller).isEmpty())
        showGameWindow(caller, true);
}

void PipOptions::cmdCancel_Click()
{
    reject();
    const QString caller = mainProgram().optionsCaller;
    if (!gameWindowName(caller).isEmpty())
        closeGameWindow(caller);
}

void PipOptions::cmdApply_Click()
{
    applyOptions();
}

void PipOptions::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PipOptions::showGameFrame(const QString& gameName)
{
    const int index = toolbarGames.indexOf(gameName);
    if (index < 0)
        return;
    gameFrames->setCurrentIndex(index);
    gameButtons[index]->setChecked(true);
}

void PipOptions::userHotlistAddBtn_Click()
{
    hotlistOptions->setVisible(userHotlistAddBtn->isChecked());
}

void PipOptions::limitHotlistBtn_Click()
{
    setHotlistMaxEnabled(limitHotlistBtn->isChecked());
}

std::optional<int> PipOptions::hotlistMaxValue(const QString& text)
{
    const QString t = text.trimmed();
    int points = 0;
    bool anyDigit = false;
    for (const QChar c : t) {
        if (c == QLatin1Char('.'))
            ++points;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            anyDigit = true;
        else
            return std::nullopt;
    }
    if (!anyDigit || points > 1)
        return std::nullopt;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // The default rounding mode rounds halves to even.
    const double whole = std::nearbyint(number);
    if (whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

void PipOptions::checkHotlistMax()
{
    const MainProgram& mp = mainProgram();
    const auto value = hotlistMaxValue(hotlistMaxBox->text());
    if (!value) {
        hotlistMaxBox->setText(QString::number(mp.hotlistMax));
        return;
    }
    if (mp.limitHotlist != 0 && *value < mp.hotlistCount) {
        prompts().message(this, QStringLiteral("Value too small..."),
                          QStringLiteral("You already have ") + QString::number(mp.hotlistCount) +
                              QStringLiteral(" words in the hotlist\r\nyou cannot set this value for less than that"),
                          PromptIcon::None, PromptButtons::Ok);
        hotlistMaxBox->setText(QString::number(mp.hotlistCount));
    }
}

void PipOptions::importButton_Click()
{
    MainProgram& mp = mainProgram();
    mp.importFileName.clear();
    mp.importFileName = prompts().openFile(this, QStringLiteral("Choose a Glossaroo Word ( IFL ) file to Import..."),
                                           QDir::currentPath(), QStringLiteral("Import (*.ifl)"));
    if (!mp.importFileName.isEmpty())
        exportButton->setEnabled(mp.pipWindowState != 4);
}

void PipOptions::exportButton_Click()
{
    // Word sets are not written yet.
}

void PipOptions::txtLetters_Change(QLineEdit* box)
{
    // An empty box is left alone while the learner types a new number; it
    // becomes "10" when the box is left.
    if (!digitsOnly(box->text()))
        box->setText(QString::number(fewestLetters));
}

void PipOptions::keepLettersInRange(QLineEdit* box)
{
    const QString text = box->text();
    if (text.isEmpty() || !digitsOnly(text)) {
        box->setText(QString::number(fewestLetters));
        return;
    }
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value > mostLetters)
        box->setText(QString::number(mostLetters));
    else if (value < fewestLetters)
        box->setText(QString::number(fewestLetters));
}

bool PipOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == hotlistMaxBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() == 1 && text[0].isPrint()) {
            const QChar c = text[0];
            const bool accepted = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                                  c == QLatin1Char('%') || c == QLatin1Char('\'') || c == QLatin1Char('`');
            if (!accepted)
                return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving the window for another program is not leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == hotlistMaxBox)
                checkHotlistMax();
            else if (watched == txtLettersAcross || watched == txtLettersDown)
                keepLettersInRange(static_cast<QLineEdit*>(watched));
        }
    }
    if (event->type() == QEvent::Enter) {
        for (int i = 0; i <= lastFaceButton; ++i) {
            if (watched == cmdColour[i])
                setSampleFace(m_colours[i]);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PipOptions::setColourButton(int index, int colour)
{
    m_colours[index] = colour;
    cmdColour[index]->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #606060; }")
                                        .arg(cssColour(colour)));
}

void PipOptions::setSampleFace(int colour)
{
    m_sampleFace = colour;
    lblCard->setStyleSheet(QStringLiteral("#lblCard { background-color: %1; }").arg(cssColour(colour)));
}

void PipOptions::setSampleOutline(int colour)
{
    m_sampleOutline = colour;
    shpMemory->setStyleSheet(QStringLiteral("#shpMemory { background-color: %1; }").arg(cssColour(colour)));
}

void PipOptions::setSampleText(int colour)
{
    m_sampleText = colour;
    lblMemory->setStyleSheet(QStringLiteral("#lblMemory { color: %1; background: transparent; }").arg(cssColour(colour)));
}

void PipOptions::cmdColour_Click(int index)
{
    const auto chosen = prompts().chooseColor(this, QString(), colourFromSetting(m_colours[index]));
    if (!chosen)
        return;
    const int colour = colourValue(*chosen);
    setColourButton(index, colour);
    if (index <= lastFaceButton)
        setSampleFace(colour);
    else if (index == highlightButton)
        setSampleOutline(colour);
    else if (index == textButton)
        setSampleText(colour);
}

void PipOptions::chkMemoryBold_Click()
{
    QFont font = lblMemory->font();
    font.setBold(chkMemoryBold->isChecked());
    lblMemory->setFont(font);
}

void PipOptions::setPatternColour(int colour)
{
    m_patternColour = colour;
    txtPatternColour->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: %1; border: 1px solid #606060; }").arg(cssColour(colour)));
}

void PipOptions::setPicBlankPicture(const QImage& picture)
{
    picBlankPicture = picture;
    repaintPreview();
}

void PipOptions::repaintPreview()
{
    // The preview area shows the picture fitted and centred; repainting
    // removes a test pattern drawn over it.
    QImage area(previewArea, previewArea, QImage::Format_RGB32);
    area.fill(palette().color(QPalette::Window));
    if (!picBlankPicture.isNull()) {
        const QImage fitted = fitPicture(picBlankPicture, previewPictureLimit);
        QPainter painter(&area);
        painter.drawImage((previewArea - fitted.width()) / 2, (previewArea - fitted.height()) / 2, fitted);
    }
    m_preview.setImage(area);
    imagePicBlankHolder->setPixmap(QPixmap::fromImage(m_preview.image()));
}

void PipOptions::cmdOtherPic_Click()
{
    for (;;) {
        const QString path = prompts().openFile(this, QStringLiteral("Choose a Picture"), QDir::currentPath(),
                                                QStringLiteral("Images (*.bmp *.jpg *.jpeg *.gif *.png)"));
        if (path.isEmpty())
            return;
        const QImage picture = readPicture(path);
        if (!picture.isNull()) {
            picBlankPicturePath = path;
            setPicBlankPicture(picture);
            return;
        }
        const PromptAnswer again = showMessage(
            QStringLiteral("There was as a problem loading that picture, probably an unsupported format. Pick another?"),
            PromptIcon::Question, PromptButtons::YesNo, this);
        if (again != PromptAnswer::Yes)
            return;
    }
}

void PipOptions::cmdPatternColour_Click()
{
    if (const auto chosen = prompts().chooseColor(this, QString(), colourFromSetting(m_patternColour)))
        setPatternColour(colourValue(*chosen));
    repaintPreview();
}

void PipOptions::cboPattern_Click()
{
    cmdTestPattern->setEnabled(cboPattern->currentData().toInt() != coverJigsaw);
    repaintPreview();
}

void PipOptions::cmdTestPattern_Click()
{
    drawCoverPattern(m_preview, cboPattern->currentData().toInt(), m_patternColour, -1, -1, -1, -1, processRandom());
    imagePicBlankHolder->setPixmap(QPixmap::fromImage(m_preview.image()));
}

void PipOptions::chkTimeDefault_Click()
{
    TimeFrame->setVisible(chkTimeDefault->isChecked());
}

void PipOptions::TimerSlider_Change()
{
    TimeValueLabel->setText(QString::number(TimerSlider->value()));
}

void PipOptions::ResetWonLost_Click()
{
    WonLabel->setText(QStringLiteral("0"));
    LostLabel->setText(QStringLiteral("0"));
}
