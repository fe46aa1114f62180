#pragma once

#include "pictures/CoverPatterns.h"

#include <QGroupBox>
#include <QImage>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsBatch;

// The PicBlank page of the options' Games tab: the picture to uncover and
// the pattern that covers it, with a preview.
class PicBlankOptionsFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit PicBlankOptionsFrame(QWidget* parent = nullptr);

    void load();
    void save(SettingsBatch& batch);

    // The pattern colour as the settings file holds colours.
    int patternColour() const { return m_patternColour; }
    const QString& picturePath() const { return picBlankPicturePath; }
    // What the preview shows now.
    QImage previewImage() const { return m_preview.image(); }

private:
    void setPatternColour(int colour);
    void setPicBlankPicture(const QImage& picture);
    void repaintPreview();
    void cmdOtherPic_Click();
    void cmdPatternColour_Click();
    void cboPattern_Click();
    void cmdTestPattern_Click();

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
    // Presses of Test Pattern since the preview was last repainted: the
    // wrong guesses the preview shows.
    int m_testGuesses = 0;
};
