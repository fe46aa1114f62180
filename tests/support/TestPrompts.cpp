/*
 * Stands in for the program's prompts. Each call is appended to records and answered from its
 * queue, or by a default when the queue is empty. messages and notices filter records by kind.
 */
#include "tests/support/TestPrompts.h"

TestPrompts::TestPrompts()
{
    setPrompts(this);
}

TestPrompts::~TestPrompts()
{
    setPrompts(nullptr);
}

QStringList TestPrompts::messages() const
{
    QStringList texts;
    for (const Record& r : records) {
        if (r.kind == QLatin1String("message"))
            texts.append(r.text);
    }
    return texts;
}

PromptAnswer TestPrompts::message(QWidget*, const QString& title, const QString& text, PromptIcon icon,
                                  PromptButtons buttons)
{
    // Recorded before answering, so every message box appears in records whether or not an answer
    // was queued.
    records.append({QStringLiteral("message"), title, text, icon, buttons});
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    // With no queued answer, a YesNo or YesNoCancel box gets Yes and any other box gets Ok.
    return buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel ? PromptAnswer::Yes
                                                                                    : PromptAnswer::Ok;
}

std::optional<QString> TestPrompts::input(QWidget*, const QString& title, const QString& label, const QString&)
{
    records.append({QStringLiteral("input"), title, label, PromptIcon::None, PromptButtons::OkCancel});
    // An empty queue answers nullopt, which stands for a cancelled input box.
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

QString TestPrompts::openFile(QWidget*, const QString& title, const QString& folder, const QString&)
{
    records.append({QStringLiteral("openFile"), title, folder, PromptIcon::None, PromptButtons::OkCancel});
    // openFile and saveFile take from the same fileAnswers queue, in the order the dialogs appear;
    // an empty queue gives an empty string.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString TestPrompts::saveFile(QWidget*, const QString& title, const QString& path, const QString&)
{
    records.append({QStringLiteral("saveFile"), title, path, PromptIcon::None, PromptButtons::OkCancel});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

std::optional<QColor> TestPrompts::chooseColor(QWidget*, const QString& title, const QColor&)
{
    records.append({QStringLiteral("color"), title, QString(), PromptIcon::None, PromptButtons::OkCancel});
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

void TestPrompts::notice(QWidget*, const QString& title, const QString& text)
{
    // A notice needs no answer and takes nothing from any queue.
    records.append({QStringLiteral("notice"), title, text, PromptIcon::Information, PromptButtons::Ok});
}

QStringList TestPrompts::notices() const
{
    QStringList texts;
    for (const Record& r : records) {
        if (r.kind == QLatin1String("notice"))
            texts.append(r.text);
    }
    return texts;
}
