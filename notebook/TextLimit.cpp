#include "notebook/TextLimit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

TextLimit::TextLimit(QPlainTextEdit* field, QLabel* counter, int limit)
    : QObject(field)
    , m_field(field)
    , m_counter(counter)
    , m_limit(limit)
{
    m_counter->hide();
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        keepWithinLimit();
        showLeft();
    });
}

TextLimit::TextLimit(QLineEdit* field, QLabel* counter, int limit)
    : QObject(field)
    , m_line(field)
    , m_counter(counter)
    , m_limit(limit)
{
    m_line->setMaxLength(limit);
    m_counter->hide();
    connect(m_line, &QLineEdit::textChanged, this, &TextLimit::showLeft);
}

QString TextLimit::text() const
{
    return m_line ? m_line->text() : m_field->toPlainText();
}

void TextLimit::keepWithinLimit()
{
    const QString text = m_field->toPlainText();
    const qsizetype excess = text.size() - m_limit;
    if (excess <= 0)
        return;
    // What went over the limit is what was just typed or pasted, just before
    // the cursor; a text put in whole (a word shown) loses its end instead.
    QTextCursor cursor = m_field->textCursor();
    qsizetype end = cursor.position();
    qsizetype start = end - excess;
    if (start < 0) {
        start = m_limit;
        end = text.size();
    }
    // Never half an emoji: a pair of surrogates goes whole.
    if (start > 0 && start < text.size() && text.at(start).isLowSurrogate())
        --start;
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_field->setTextCursor(cursor);
}

void TextLimit::showLeft()
{
    const qsizetype left = m_limit - text().size();
    m_counter->setText(tr("%1 left").arg(std::max<qsizetype>(0, left)));
    m_counter->setVisible(left <= warnWithin);
}
