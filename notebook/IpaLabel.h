#pragma once

#include <QLabel>

class QLineEdit;

// The sounds of a word in IPA, shown beside its fields: those of the
// pronunciation spelling when it holds text, otherwise of the word itself, in
// the accent chosen in the options. Follows the typing and the options;
// nothing is stored.
class IpaLabel : public QLabel
{
public:
    // pronunciation may be nullptr (the wizard has only the word).
    IpaLabel(QLineEdit* word, QLineEdit* pronunciation, QWidget* parent);

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_word;
    QLineEdit* m_pronunciation;
    // The text waits for the label to be shown.
    bool m_stale = false;
};
