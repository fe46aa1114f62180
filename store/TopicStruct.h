#pragma once

#include <QString>

// One topic with its word count and display title "Name (count)". The title
// follows the count: setting the name alone leaves the title as it was.
class TopicStruct
{
public:
    const QString& name() const { return m_name; }
    const QString& title() const { return m_title; }
    int numberOfWords() const { return m_numberOfWords; }

    void setName(const QString& name) { m_name = name; }
    void setNumberOfWords(int count)
    {
        m_numberOfWords = count;
        updateTitle();
    }

private:
    void updateTitle() { m_title = m_name + QStringLiteral(" (") + QString::number(m_numberOfWords) + QLatin1Char(')'); }

    int m_numberOfWords = 0;
    QString m_title;
    QString m_name;
};
