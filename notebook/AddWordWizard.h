#pragma once

#include "store/WordStruct.h"

#include <QStringList>
#include <QWidget>

class IpaLabel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// Enters new words step by step: word, type, topic, meaning, example, own
// example, note. Not modal; it can store several words in a row ("Add
// another") and remembers where it was on the screen.
class AddWordWizard : public QWidget
{
    Q_OBJECT
public:
    explicit AddWordWizard(QWidget* parent = nullptr);

    int currentStep() const { return step; }

    void resetWizard();
    void clearWizardFields();
    void showStep(int newStep);
    void selectNounType();
    bool wordNameEntered() const;
    // Stores the word; false (and the wizard stays as it is) when the name
    // cannot be stored or there is no topic to store it in.
    bool storeWizardWord();

    void nextButton_Click();
    void backButton_Click();
    void finishedButton_Click();
    void addAnotherButton_Click();
    void CancelButton_Click();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload();
    void WordName_Change();
    void fillTopicCombo();
    // Enter in a field moves on, or finishes at the last step.
    void fieldEntered();

    static constexpr int lastStep = 6;

    int step = 0;
    QStringList stepNames;
    WordStruct wizardWord;
    // The topic titles the topic list was last filled with.
    QStringList shownTopicTitles;

    QLabel* WordPrompt = nullptr;
    QLineEdit* wordName = nullptr;
    IpaLabel* wordIpa = nullptr; // how wordName sounds, in IPA
    QStackedWidget* stepFrames = nullptr;
    QGroupBox* typeFrame = nullptr;
    QRadioButton* WordType[4] = {};
    QGroupBox* topicFrame = nullptr;
    QComboBox* topicPopup = nullptr;
    QGroupBox* meaningFrame = nullptr;
    QLineEdit* wordMeaning = nullptr;
    QGroupBox* exampleFrame = nullptr;
    QLineEdit* wordExample = nullptr;
    QGroupBox* userExampleFrame = nullptr;
    QLineEdit* wordUserExample = nullptr;
    QGroupBox* notesFrame = nullptr;
    QLineEdit* wordNotes = nullptr;
    QWidget* navFrame = nullptr;
    QPushButton* finishedButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* addAnotherButton = nullptr;
};
