#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Keeps a field to the length the notebook stores: typing or pasting stops at
// the limit instead of the end of the text being cut off without a word when
// the word is saved. Once only a few characters are left, the counter label
// beside the field says how many ("12 left"). The Detail tab's many-line
// fields and the wizard's one-line fields count alike.
class TextLimit : public QObject
{
    Q_OBJECT
public:
    // The counter shows from this many characters left.
    static constexpr int warnWithin = 30;

    TextLimit(QPlainTextEdit* field, QLabel* counter, int limit);
    // A one-line field stops at its own maximum length, set here.
    TextLimit(QLineEdit* field, QLabel* counter, int limit);

    int limit() const { return m_limit; }

private:
    void keepWithinLimit();
    void showLeft();
    QString text() const;

    QPlainTextEdit* m_field = nullptr;
    QLineEdit* m_line = nullptr;
    QLabel* m_counter;
    int m_limit;
};
