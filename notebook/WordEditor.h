#pragma once

#include "store/WordStruct.h"

#include <QObject>

class DetailTab;
class EditSession;
class PipWindow;
class QAction;

// The Detail tab's side of the notebook: shows a word, locks and unlocks it,
// detects the changes, saves or throws them away, and creates new words. It
// keeps the edit's state in the window's EditSession and asks the window to
// reload its lists and set its toolbars.
class WordEditor : public QObject
{
    Q_OBJECT
public:
    WordEditor(PipWindow* window, DetailTab* detail, EditSession& session);

    void initDetailTab();
    void showWordInDetail(const WordStruct& word);
    void showWordType(const QString& typeText);
    void setLockButton(bool locked);
    void setDetailEditable(bool editable);

    // True when the word was saved (or had not changed).
    bool saveWord();
    void cancelEdit();
    // Asked when the learner leaves the window or closes it during an edit:
    // true when the learner stays in the edit (Cancel, or a save that failed).
    bool confirmLeaveEdit();
    // True when any field differs from the stored word.
    bool wordHasChanged();
    void startNewWord();
    // The hotlist button was pressed or released during the edit.
    void hotlistToggled(bool pressed);

private:
    void showEditToolbars(bool visible);
    void setPictureButtons();
    void setFieldsEditable(bool editable);
    void setWordTypeOptionsEnabled(bool editable);
    WordStruct readDetailFields() const;
    // Locks the fields without a window state of their own.
    void lockDetail();
    void leaveEditWithoutSaving();
    void discardNewWord();
    void newWordSaved();
    void movePendingHotlistChange(int change);

    void recordLockToolBar_ButtonClick(bool pressed);
    void saveEditToolbar_ButtonClick(QAction* pressed);
    void pictureToolBar_ButtonClick(QAction* pressed);
    void sayAsButton_Click();

    PipWindow* m_window;
    DetailTab* m_detail;
    EditSession& m_session;
};
