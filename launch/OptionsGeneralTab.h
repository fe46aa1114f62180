#pragma once

#include <QWidget>
#include <optional>

class NotebookCareBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SettingsBatch;
class SpeechOptions;

// The options dialog's "General" tab: help at start, what the learner may
// edit, the hotlist limit, the word-set import and export, and speech. It is one
// column of groups; a new group is built in its own function and added
// with addGroup, in the order the learner reads them.
class OptionsGeneralTab : public QWidget
{
    Q_OBJECT
public:
    explicit OptionsGeneralTab(QWidget* parent = nullptr);

    // The hotlist maximum as a whole number: digits with at most one ".",
    // rounded half to even; nothing for an empty text, punctuation alone or a
    // value beyond what the notebook counts with.
    static std::optional<int> hotlistMaxValue(const QString& text);

    // Sets the boxes from the shared state.
    void load();
    // Checks a box still holding the focus as if it were left, then puts the
    // values into the shared state and the batch.
    void apply(SettingsBatch& batch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addGroup(QWidget* group);
    QGroupBox* buildEditingGroup();
    QGroupBox* buildHotlistGroup();
    QGroupBox* buildImportExportGroup();

    void setHotlistMaxEnabled(bool enabled);
    void checkHotlistMax();

    void userHotlistAddBtn_Click();
    void limitHotlistBtn_Click();
    void importButton_Click();
    void exportButton_Click();

    QVBoxLayout* m_column = nullptr;
    QCheckBox* openHelp = nullptr;
    QCheckBox* userHotlistAddBtn = nullptr;
    QCheckBox* allowDelWordsTopicsBtn = nullptr;
    QGroupBox* hotlistOptions = nullptr;
    QCheckBox* limitHotlistBtn = nullptr;
    QLabel* hotlistMaxLabel = nullptr;
    QLineEdit* hotlistMaxBox = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* exportButton = nullptr;
    // Backups, restore and the notebook check.
    NotebookCareBox* notebookCare = nullptr;
    SpeechOptions* speechOptions = nullptr;
};
