/*
 * Declares the FillBlank options box; its private handlers are connected in the constructor, and
 * the widgets the pointers below refer to are made with this box or its time frame as parent.
 */
#pragma once

#include <QGroupBox>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class SettingsBatch;

// The FillBlank page of the options' Games tab: the clock and the score.
class FillBlankOptionsFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit FillBlankOptionsFrame(QWidget* parent = nullptr);

    void load();
    void save(SettingsBatch& batch);

private:
    void chkTimeDefault_Click();
    void TimerSlider_Change();
    void ResetWonLost_Click();

    // Null until the constructor makes each control.
    QCheckBox* chkTimeDefault = nullptr;
    QFrame* TimeFrame = nullptr;
    QLabel* TimeLabel = nullptr;
    QSlider* TimerSlider = nullptr;
    QLabel* TimeValueLabel = nullptr;
    QLabel* WonLabel = nullptr;
    QLabel* LostLabel = nullptr;
    QPushButton* ResetWonLost = nullptr;
};
