#pragma once

#include <QGroupBox>
#include <array>
#include <utility>

class QButtonGroup;
class QGridLayout;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class SettingsBatch;
struct Setting;

// The VoziZavev page of the options' Games tab: what the clue list shows,
// how many words to hide, the grid size and the directions words may run.
class VoziZavevOptionsFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit VoziZavevOptionsFrame(QWidget* parent = nullptr);

    void load();
    // Holds the grid size in range first, as if the boxes had been left.
    void save(SettingsBatch& batch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCompass(QGridLayout* compass);
    // The compass boxes in the order their settings are written.
    std::array<std::pair<const Setting*, QCheckBox*>, 8> directionBoxes() const;
    void txtLetters_Change(QLineEdit* box);
    void keepLettersInRange(QLineEdit* box);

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
};
