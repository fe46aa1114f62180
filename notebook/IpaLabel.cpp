#include "notebook/IpaLabel.h"

#include <QCoreApplication>

#include "app/core/Ipa.h"
#include "app/core/SpeechSettings.h"

#include <QCoreApplication>
#include <QLineEdit>

IpaLabel::IpaLabel(QLineEdit* word, QLineEdit* pronunciation, QWidget* parent)
    : QLabel(parent)
    , m_word(word)
    , m_pronunciation(pronunciation)
{
    setObjectName(QStringLiteral("wordIpa"));
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setToolTip(QCoreApplication::translate("IpaLabel", "how it sounds, in IPA"));
    // Selectable text takes the focus: it needs a name of its own.
    setAccessibleName(QCoreApplication::translate("IpaLabel", "Pronunciation in IPA"));
    connect(m_word, &QLineEdit::textChanged, this, &IpaLabel::refresh);
    if (m_pronunciation)
        connect(m_pronunciation, &QLineEdit::textChanged, this, &IpaLabel::refresh);
    connect(&SpeechSettingsNotifier::get(), &SpeechSettingsNotifier::changed, this, &IpaLabel::refresh);
    refresh();
}

void IpaLabel::refresh()
{
    // A hidden label (the Detail tab behind the Summary tab) catches up when
    // it is shown: transcribing waits for the IPA library, which is still
    // loading in the background while the notebook window opens.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    const QString spelling = m_pronunciation ? m_pronunciation->text().trimmed() : QString();
    const QString text = spelling.isEmpty() ? m_word->text() : spelling;
    setText(Ipa::shown(text, SpeechSettings::current().accent));
}

void IpaLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (m_stale)
        refresh();
}
