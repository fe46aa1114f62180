/*
 * Builds the FillBlank options box with three parts: a Timed Game check box that shows or hides a
 * frame holding the time slider and its value label, the won and lost counts, and a Reset button.
 * load copies the settings into the controls and then calls the handlers itself, because setting a
 * value that is already there emits no signal. save writes the controls back into a batch as flags
 * and text. The counts live only in their labels, so Reset changes nothing that is stored until
 * save runs.
 */
#include "launch/FillBlankOptionsFrame.h"

#include "app/core/Settings.h"
#include "launch/OptionsWidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

using options::makeLabel;
using options::named;

namespace {

// The seconds the slider offers; the game itself plays any time stored.
constexpr int shortestTime = 7;
// A stored time outside 7..20 is shown as the setting's default instead.
constexpr int longestTime = 20;
// PageUp, PageDown or a click on the slider's trough moves the slider by 5 seconds.
constexpr int timeLargeStep = 5;

} // namespace

FillBlankOptionsFrame::FillBlankOptionsFrame(QWidget* parent)
    : QGroupBox(tr("FillBlank Options "), parent)
{
    setObjectName(QStringLiteral("FillBlankFrame"));

    chkTimeDefault = named(new QCheckBox(tr("Timed Game"), this), "chkTimeDefault");
    TimeFrame = named(new QFrame(this), "TimeFrame");
    TimeLabel = makeLabel(tr("Time in Seconds:"), TimeFrame, "TimeLabel");
    TimerSlider = named(new QSlider(Qt::Horizontal, TimeFrame), "TimerSlider");
    TimeLabel->setBuddy(TimerSlider);
    TimerSlider->setRange(shortestTime, longestTime);
    TimerSlider->setSingleStep(1);
    TimerSlider->setPageStep(timeLargeStep);
    TimerSlider->setTickPosition(QSlider::TicksBelow);
    TimerSlider->setTickInterval(1);
    TimerSlider->setMinimumWidth(160);
    TimeValueLabel = makeLabel(QString(), TimeFrame, "TimeValueLabel");
    // Leaves room for three digits, so the label keeps its width as the value goes from 9 to 10.
    TimeValueLabel->setMinimumWidth(TimeValueLabel->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    auto* timeLayout = new QHBoxLayout(TimeFrame);
    // The 20-pixel left margin sets the time controls in under the check box they belong to.
    timeLayout->setContentsMargins(20, 0, 0, 0);
    timeLayout->addWidget(TimeLabel);
    timeLayout->addWidget(TimerSlider);
    timeLayout->addWidget(TimeValueLabel);
    timeLayout->addStretch();

    auto* heading = makeLabel(tr("Current Score"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // Each count sits under its caption, however long the caption is in the
    // learner's language.
    auto* wonCaption = makeLabel(tr("Won"), this);
    auto* lostCaption = makeLabel(tr("Lost"), this);
    WonLabel = makeLabel(QString(), this, "WonLabel");
    LostLabel = makeLabel(QString(), this, "LostLabel");
    ResetWonLost = named(new QPushButton(tr("Reset"), this), "ResetWonLost");
    // Captions go in row 0 and counts in row 1 of the same column; the stretch in column 2 keeps
    // both columns against the left edge.
    auto* scores = new QGridLayout;
    scores->setHorizontalSpacing(24);
    scores->addWidget(wonCaption, 0, 0);
    scores->addWidget(lostCaption, 0, 1);
    scores->addWidget(WonLabel, 1, 0);
    scores->addWidget(LostLabel, 1, 1);
    scores->setColumnStretch(2, 1);
    auto* score = new QVBoxLayout;
    score->addWidget(heading);
    score->addLayout(scores);
    score->addWidget(ResetWonLost, 0, Qt::AlignLeft);

    // The handlers also run directly from load, so they must not rely on being called by a signal.
    connect(chkTimeDefault, &QCheckBox::toggled, this, &FillBlankOptionsFrame::chkTimeDefault_Click);
    connect(TimerSlider, &QSlider::valueChanged, this, &FillBlankOptionsFrame::TimerSlider_Change);
    connect(ResetWonLost, &QPushButton::clicked, this, &FillBlankOptionsFrame::ResetWonLost_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkTimeDefault);
    layout->addWidget(TimeFrame);
    layout->addSpacing(12);
    layout->addLayout(score);
    layout->addStretch();
}

void FillBlankOptionsFrame::load()
{
    chkTimeDefault->setChecked(readFlag(setting::fillBlankTimed));
    // setChecked emits toggled only when the state changes, so the frame's visibility is brought
    // into line here directly.
    chkTimeDefault_Click();
    const int time = readNumber(setting::fillBlankTime);
    // A stored 30, for example, is outside 7..20, so the slider shows the setting's default.
    TimerSlider->setValue(time >= shortestTime && time <= longestTime ? time : defaultNumber(setting::fillBlankTime));
    // If the slider already held this value, valueChanged did not fire and the label would still
    // be empty.
    TimerSlider_Change();
    WonLabel->setText(readText(setting::gamesWon));
    LostLabel->setText(readText(setting::gamesLost));
}

void FillBlankOptionsFrame::save(SettingsBatch& batch)
{
    batch.setFlag(setting::fillBlankTimed, chkTimeDefault->isChecked());
    // The time is stored as the label's text, which TimerSlider_Change keeps equal to the slider's
    // value.
    batch.setText(setting::fillBlankTime, TimeValueLabel->text());
    batch.setText(setting::gamesWon, WonLabel->text());
    batch.setText(setting::gamesLost, LostLabel->text());
}

void FillBlankOptionsFrame::chkTimeDefault_Click()
{
    TimeFrame->setVisible(chkTimeDefault->isChecked());
}

void FillBlankOptionsFrame::TimerSlider_Change()
{
    TimeValueLabel->setText(QString::number(TimerSlider->value()));
}

void FillBlankOptionsFrame::ResetWonLost_Click()
{
    // Only the labels change here; the counts of zero reach the settings when save runs.
    WonLabel->setText(QStringLiteral("0"));
    LostLabel->setText(QStringLiteral("0"));
}
