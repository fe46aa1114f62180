#pragma once

#include "pictures/CoverPatterns.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <optional>
#include <utility>

class QButtonGroup;
class SettingsBatch;
struct Setting;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;

// "Glossaroo Options": every setting that has a control. Opened from the
// notebook (optionsCaller "PipWindow": all three tabs, Apply, OK closes) or
// for one game (optionsCaller the game name: only the Games tab and that
// game's page, OK captioned "Play <game>" starts the game after applying).
// Nothing is written until Apply or OK; both write every setting.
class PipOptions : public QDialog
{
    Q_OBJECT
public:
    explicit PipOptions(QWidget* parent = nullptr);

    // The hotlist maximum as a whole number: digits with at most one ".",
    // rounded half to even; nothing for an empty text, punctuation alone or a
    // value beyond what the notebook counts with.
    static std::optional<int> hotlistMaxValue(const QString& text);

    void applyOptions();

    // The Memory colour of cmdColour(index) (0..3, 5, 6) and the PicBlank
    // pattern colour, as the settings file holds colours.
    int colourButtonValue(int index) const { return m_colours[index]; }
    int patternColour() const { return m_patternColour; }
    const QString& picturePath() const { return picBlankPicturePath; }
    // What the PicBlank preview shows now.
    QImage previewImage() const { return m_preview.image(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildAboutTab();
    void buildGeneralTab();
    void buildGamesTab();
    QWidget* buildVoziZavevFrame();
    QWidget* buildMemoryFrame();
    QWidget* buildPicBlankFrame();
    QWidget* buildFillBlankFrame();

    void loadGeneralOptions();
    void setHotlistMaxEnabled(bool enabled);
    void initGamesTab();
    void fillMatchTypeList();
    void loadGameOptions();
    // The compass boxes in the order their settings are written.
    std::array<std::pair<const Setting*, QCheckBox*>, 8> directionBoxes() const;
    void saveGeneralDefaults(SettingsBatch& batch);
    void saveGameOptions(SettingsBatch& batch);

    void showGameFrame(const QString& gameName);
    void checkHotlistMax();
    void keepLettersInRange(QLineEdit* box);
    void setColourButton(int index, int colour);
    void setSampleFace(int colour);
    void setSampleOutline(int colour);
    void setSampleText(int colour);
    void setPatternColour(int colour);
    void setPicBlankPicture(const QImage& picture);
    void repaintPreview();

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdApply_Click();
    void userHotlistAddBtn_Click();
    void limitHotlistBtn_Click();
    void importButton_Click();
    void exportButton_Click();
    void txtLetters_Change(QLineEdit* box);
    void cmdColour_Click(int index);
    void chkMemoryBold_Click();
    void cmdOtherPic_Click();
    void cmdPatternColour_Click();
    void cboPattern_Click();
    void cmdTestPattern_Click();
    void chkTimeDefault_Click();
    void TimerSlider_Change();
    void ResetWonLost_Click();

    QTabWidget* optionsTabs = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;

    // General
    QCheckBox* openHelp = nullptr;
    QCheckBox* userHotlistAddBtn = nullptr;
    QCheckBox* allowDelWordsTopicsBtn = nullptr;
    QGroupBox* hotlistOptions = nullptr;
    QCheckBox* limitHotlistBtn = nullptr;
    QLabel* hotlistMaxLabel = nullptr;
    QLineEdit* hotlistMaxBox = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* exportButton = nullptr;

    // Games, common part
    QRadioButton* UseWordsFrom[3] = {};
    QButtonGroup* useWordsFromGroup = nullptr;
    QCheckBox* ShowStartDialog = nullptr;
    QToolBar* gamesToolbar = nullptr;
    QToolButton* gameButtons[4] = {};
    QStackedWidget* gameFrames = nullptr;
    QGroupBox* VoziZavevFrame = nullptr;
    QGroupBox* MemoryFrame = nullptr;
    QGroupBox* PicBlankFrame = nullptr;
    QGroupBox* FillBlankFrame = nullptr;

    // VoziZavev
    QRadioButton* optDisplayWords[3] = {};
    QButtonGroup* displayWordsGroup = nullptr;
    QLineEdit* txtMaxWords = nullptr;
    QCheckBox* chkTimed = nullptr;
    QLineEdit* txtLettersAcross = nullptr;
    QLineEdit* txtLettersDown = nullptr;
    QCheckBox* chkUp = nullptr;
    QCheckBox* chkUpRight = nullptr;
    QCheckBox* chkRight = nullptr;
    QCheckBox* chkDownRight = nullptr;
    QCheckBox* chkDown = nullptr;
    QCheckBox* chkDownLeft = nullptr;
    QCheckBox* chkLeft = nullptr;
    QCheckBox* chkUpLeft = nullptr;

    // Memory
    QComboBox* matchType = nullptr;
    static constexpr int colourButtonCount = 7;
    QPushButton* cmdColour[colourButtonCount] = {};
    int m_colours[colourButtonCount] = {};
    QCheckBox* chkMemoryBold = nullptr;
    QFrame* shpMemory = nullptr;
    QLabel* lblCard = nullptr;
    QLabel* lblMemory = nullptr;
    int m_sampleFace = 0;
    int m_sampleOutline = 0;
    int m_sampleText = 0;

    // PicBlank
    QPushButton* cmdOtherPic = nullptr;
    QLabel* imagePicBlankHolder = nullptr;
    QComboBox* cboPattern = nullptr;
    QLineEdit* txtPatternColour = nullptr;
    QPushButton* cmdPatternColour = nullptr;
    QPushButton* cmdTestPattern = nullptr;
    QString picBlankPicturePath;
    QImage picBlankPicture;
    int m_patternColour = 0xFFFFFF;
    CoverSurface m_preview;

    // FillBlank
    QCheckBox* chkTimeDefault = nullptr;
    QFrame* TimeFrame = nullptr;
    QLabel* TimeLabel = nullptr;
    QSlider* TimerSlider = nullptr;
    QLabel* TimeValueLabel = nullptr;
    QLabel* WonLabel = nullptr;
    QLabel* LostLabel = nullptr;
    QPushButton* ResetWonLost = nullptr;
};
