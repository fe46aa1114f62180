#pragma once

#include "app/core/SpeechSettings.h"

#include <QGroupBox>

class QComboBox;
class SettingsBatch;
class QLabel;
class QPushButton;
class QSlider;

// The options' speech choices: the accent (British, American or any English
// voice), the voice among those the engine offers for it, the speaking rate,
// a Test button, and the engine and voice in use.
class SpeechOptions : public QGroupBox
{
    Q_OBJECT
public:
    explicit SpeechOptions(QWidget* parent = nullptr);
    // A Test with choices never applied is undone.
    ~SpeechOptions() override;

    // The choices as they stand in the controls.
    SpeechSettings chosen() const;
    // Puts the choices in the batch and speaks with them from now on.
    void apply(SettingsBatch& batch);

    static const QString sampleText;

    QComboBox* speechAccent = nullptr;
    QComboBox* speechVoice = nullptr;
    QSlider* speechRate = nullptr;
    QPushButton* speechTest = nullptr;
    QLabel* speechEngine = nullptr;

private:
    void fillVoices(const QString& keep);
    void showStatus();
    void test();

    bool m_tested = false;
};
