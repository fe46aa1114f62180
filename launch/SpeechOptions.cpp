/*
 * Shows and edits the speech settings in a group box. The constructor loads the stored
 * SpeechSettings into an accent list, a voice list and a rate slider, and chosen() reads the
 * choices back out of those controls. fillVoices refills the voice list whenever the accent
 * changes or the desktop speech service reports a new status, and it keeps the current voice where
 * it can. Test plays the sample through the service with the unsaved choices and marks the widget
 * as tested. apply saves the choices and hands them to the service, and the destructor puts the
 * service back to the current settings if a test was never followed by apply.
 */
#include "launch/SpeechOptions.h"

#include "app/core/Speech.h"
#include "app/core/SpeechService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

const QString SpeechOptions::sampleText = QStringLiteral("Hello! This is how your words will sound.");

SpeechOptions::SpeechOptions(QWidget* parent)
    : QGroupBox(tr("Speech"), parent)
{
    setObjectName(QStringLiteral("speechOptions"));
    const SpeechSettings stored = SpeechSettings::load();

    speechAccent = new QComboBox(this);
    speechAccent->setObjectName(QStringLiteral("speechAccent"));
    // Each item's data is the accent's key, so chosen() maps the selection back through
    // accentFromKey rather than relying on the list's order.
    for (Accent accent : {Accent::British, Accent::American, Accent::Any})
        speechAccent->addItem(accentTitle(accent), accentKey(accent));
    speechAccent->setCurrentIndex(speechAccent->findData(accentKey(stored.accent)));

    speechVoice = new QComboBox(this);
    speechVoice->setObjectName(QStringLiteral("speechVoice"));
    speechVoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    speechVoice->setMinimumContentsLength(16);

    speechRate = new QSlider(Qt::Horizontal, this);
    speechRate->setObjectName(QStringLiteral("speechRate"));
    speechRate->setRange(SpeechSettings::minRate, SpeechSettings::maxRate);
    speechRate->setPageStep(2);
    speechRate->setTickPosition(QSlider::TicksBelow);
    speechRate->setTickInterval(SpeechSettings::maxRate);
    speechRate->setValue(stored.rate);

    speechTest = new QPushButton(tr("Test"), this);
    speechTest->setObjectName(QStringLiteral("speechTest"));
    speechTest->setToolTip(tr("hear a sample with these choices"));

    speechEngine = new QLabel(this);
    speechEngine->setObjectName(QStringLiteral("speechEngine"));
    speechEngine->setWordWrap(true);
    speechEngine->setTextFormat(Qt::PlainText);

    // Each label is its control's buddy: a screen reader names the control
    // by it (the slider was named after the box, "Speech").
    const auto caption = [this](const QString& text, QWidget* control) {
        auto* label = new QLabel(text, this);
        label->setBuddy(control);
        return label;
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(caption(tr("Accent:"), speechAccent), 0, 0);
    grid->addWidget(speechAccent, 0, 1);
    grid->addWidget(caption(tr("Voice:"), speechVoice), 1, 0);
    grid->addWidget(speechVoice, 1, 1);
    grid->addWidget(caption(tr("Speaking rate:"), speechRate), 2, 0);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(new QLabel(tr("slow"), this));
    rateRow->addWidget(speechRate, 1);
    rateRow->addWidget(new QLabel(tr("fast"), this));
    grid->addLayout(rateRow, 2, 1);
    grid->addWidget(speechTest, 0, 2);
    grid->addWidget(speechEngine, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    // The voice list is filled once before any signal is connected, so the stored voice is
    // selected before the accent handler can run.
    fillVoices(stored.voice);
    showStatus();
    // The voice is read from chosen() before fillVoices clears the list, so the voice picked under
    // the old accent is the one fillVoices tries to keep.
    connect(speechAccent, &QComboBox::currentIndexChanged, this, [this] { fillVoices(chosen().voice); });
    connect(speechTest, &QPushButton::clicked, this, &SpeechOptions::test);
    // Without a desktop service, nothing refreshes the voices later, and the list keeps only the
    // first-found entry and the stored voice.
    if (SpeechService* service = SpeechService::desktop()) {
        connect(service, &SpeechService::statusChanged, this, [this] {
            fillVoices(chosen().voice);
            showStatus();
        });
        // The voices are only known once the engine has answered.
        service->start();
    }
}

SpeechSettings SpeechOptions::chosen() const
{
    SpeechSettings settings;
    settings.accent = accentFromKey(speechAccent->currentData().toString());
    settings.voice = speechVoice->currentData().toString();
    settings.rate = speechRate->value();
    return settings;
}

// Builds the list from the service's English voices filtered to the chosen accent, then selects
// the entry whose data equals keep. If there is no match, findData gives -1 and std::max turns
// that into row 0, the first-found entry.
void SpeechOptions::fillVoices(const QString& keep)
{
    QList<SpeechVoice> voices;
    if (SpeechService* service = SpeechService::desktop())
        voices = voicesForAccent(service->status().englishVoices, chosen().accent);
    // The blocker stops clear() and the additions from emitting index changes for the half-built
    // list.
    const QSignalBlocker quiet(speechVoice);
    speechVoice->clear();
    speechVoice->addItem(tr("(the first one found)"), QString());
    // An empty keep means the first-found entry, whose data is an empty string, so it counts as
    // present from the start.
    bool kept = keep.isEmpty();
    for (const SpeechVoice& voice : voices) {
        // The shown text is "name (territory)", and the item data is the bare name that chosen()
        // returns.
        speechVoice->addItem(QStringLiteral("%1 (%2)").arg(voice.name, QLocale::territoryToString(voice.locale.territory())),
                             voice.name);
        kept = kept || voice.name == keep;
    }
    // A voice chosen before stays chosen while the engine is away.
    if (!kept)
        speechVoice->addItem(keep, keep);
    speechVoice->setCurrentIndex(std::max(0, speechVoice->findData(keep)));
}

void SpeechOptions::showStatus()
{
    SpeechService* service = SpeechService::desktop();
    speechEngine->setText(service ? service->statusText() : tr("Speech is switched off for this run."));
}

void SpeechOptions::test()
{
    if (SpeechService* service = SpeechService::desktop()) {
        // The flag is set only when the service plays the sample, because only then has the
        // service been switched to unsaved choices that the destructor must undo.
        m_tested = true;
        service->test(chosen(), sampleText);
        return;
    }
    speak(sampleText);
}

void SpeechOptions::apply(SettingsBatch& batch)
{
    const SpeechSettings settings = chosen();
    settings.save(batch);
    // Once applied, the tested choices are the real ones, so the destructor has nothing to undo.
    m_tested = false;
    if (SpeechService* service = SpeechService::desktop())
        service->apply(settings);
}

SpeechOptions::~SpeechOptions()
{
    if (!m_tested)
        return;
    if (SpeechService* service = SpeechService::desktop())
        service->apply(SpeechSettings::current());
}
