#pragma once

#include <QWidget>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class IpaLabel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

// The Detail tab's controls: every field of one word, the lock, save and
// cancel buttons, and the picture with its buttons. The notebook window
// fills them, locks and unlocks them and handles their events.
class DetailTab : public QWidget
{
    Q_OBJECT
public:
    explicit DetailTab(QWidget* parent = nullptr);

    static constexpr int typeCount = 4;

    // The type tag of the selected word-type option, "" when none is.
    QString selectedOptionTag() const;
    // Selects the option for typeText (any capitals); another text selects none.
    int optionIndex(const QString& typeText) const;
    void selectOption(int index);

    QLineEdit* WordName = nullptr;
    QLineEdit* WordSpeak = nullptr;
    IpaLabel* wordIpa = nullptr; // the IPA of WordSpeak, or of WordName when that is empty
    QPushButton* sayAsButton = nullptr;
    QGroupBox* WordTypes = nullptr;
    QRadioButton* WordType[typeCount] = {};
    QButtonGroup* wordTypeGroup = nullptr;
    QComboBox* DetailTopicsPopup = nullptr;
    QPlainTextEdit* WordMeaning = nullptr;
    QPlainTextEdit* WordExample = nullptr;
    QPlainTextEdit* WordUserExample = nullptr;
    QPlainTextEdit* WordNote = nullptr;
    QFrame* pictureHolder = nullptr;
    QLabel* wordPicture = nullptr;

    QToolBar* recordLockToolBar = nullptr;
    QToolBar* saveEditToolbar = nullptr;
    QToolBar* pictureToolBar = nullptr;
    QAction* recordLockButton = nullptr;
    QAction* checkButton = nullptr;
    QAction* cancelButton = nullptr;
    QAction* addPictureButton = nullptr;
    QAction* deletePictureButton = nullptr;
    // The word's practice in the games: last practice, right and wrong, next review.
    QLabel* practiceLabel = nullptr;
};
