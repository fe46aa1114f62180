#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class SettingsBatch;

// The Memory page of the options' Games tab: what to match, the six tile
// colours and bold text, with a sample tile showing them.
class MemoryOptionsFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit MemoryOptionsFrame(QWidget* parent = nullptr);

    void load();
    void save(SettingsBatch& batch);

    // The colour of cmdColour(index) (0..3, 5, 6) as the settings file
    // holds colours.
    int colourButtonValue(int index) const { return m_colours[index]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillMatchTypeList();
    void setColourButton(int index, int colour);
    void setSampleFace(int colour);
    void setSampleOutline(int colour);
    void setSampleText(int colour);
    // Draws the sample's text as a tile draws it on the shown face, saying so
    // when that is black or white in place of a text colour too hard to read.
    void showSampleText();
    void cmdColour_Click(int index);
    void chkMemoryBold_Click();

    QComboBox* matchType = nullptr;
    static constexpr int colourButtonCount = 7;
    QPushButton* cmdColour[colourButtonCount] = {};
    int m_colours[colourButtonCount] = {};
    QCheckBox* chkMemoryBold = nullptr;
    QFrame* shpMemory = nullptr;
    QLabel* lblCard = nullptr;
    QLabel* lblMemory = nullptr;
    QLabel* lblContrast = nullptr;
    int m_sampleFace = 0; // the colours the sample shows

    int m_sampleText = 0;
};
