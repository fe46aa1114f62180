#pragma once

#include <QObject>

class QLabel;
class QPlainTextEdit;

// Keeps a many-line field to the length the notebook stores: typing or
// pasting stops at the limit instead of the end of the text being cut off
// without a word when the word is saved. Once only a few characters are left,
// the counter label beside the field says how many ("12 left").
class TextLimit : public QObject
{
    Q_OBJECT
public:
    // The counter shows from this many characters left.
    static constexpr int warnWithin = 30;

    TextLimit(QPlainTextEdit* field, QLabel* counter, int limit);

    int limit() const { return m_limit; }

private:
    void keepWithinLimit();
    void showLeft();

    QPlainTextEdit* m_field;
    QLabel* m_counter;
    int m_limit;
};
