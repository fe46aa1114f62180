#pragma once

#include "app/core/Prompts.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Records every prompt the program shows and answers it from queues. Installs
// itself for its lifetime. With an empty queue a message box gets its first
// button (OK or Yes), an input box and the dialogs are cancelled.
class TestPrompts : public Prompts
{
public:
    struct Record
    {
        QString kind; // "message", "notice", "input", "openFile", "saveFile", "color"
        QString title;
        QString text;
        PromptIcon icon = PromptIcon::None;
        PromptButtons buttons = PromptButtons::Ok;
    };

    TestPrompts();
    ~TestPrompts() override;

    QList<Record> records;
    QQueue<PromptAnswer> messageAnswers;
    QQueue<std::optional<QString>> inputAnswers;
    QQueue<QString> fileAnswers;
    QQueue<std::optional<QColor>> colorAnswers;

    // The texts of the recorded message boxes, in order.
    QStringList messages() const;
    void clear() { records.clear(); }

    PromptAnswer message(QWidget* parent, const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons) override;
    std::optional<QString> input(QWidget* parent, const QString& title, const QString& label,
                                 const QString& text) override;
    QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& path, const QString& filter) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QString& title, const QColor& initial) override;
    void notice(QWidget* parent, const QString& title, const QString& text) override;
    // The texts of the recorded notices, in order.
    QStringList notices() const;
};
