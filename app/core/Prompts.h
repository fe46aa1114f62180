#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

enum class PromptIcon { None, Information, Warning, Critical, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

// Every message box, input box, file dialog and colour dialog of the program
// goes through this one interface, so a test can record each prompt and answer
// it from a queue. The real one uses the standard Qt dialogs.
class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual PromptAnswer message(QWidget* parent, const QString& title, const QString& text,
                                 PromptIcon icon, PromptButtons buttons) = 0;
    // The text typed, or nothing when the learner cancelled.
    virtual std::optional<QString> input(QWidget* parent, const QString& title,
                                         const QString& label, const QString& text) = 0;
    // The chosen path, or "" when the learner cancelled.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& filter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& path,
                             const QString& filter) = 0;
    // The chosen colour, or nothing when the learner cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QString& title,
                                              const QColor& initial) = 0;
    // A message that waits for nobody: shown, and the program goes on.
    virtual void notice(QWidget* parent, const QString& title, const QString& text);
};

// The prompts in use: the real dialogs unless a test installed its own.
Prompts& prompts();
// Installs a replacement (not owned); nullptr goes back to the real dialogs.
void setPrompts(Prompts* replacement);

// A message box with the application title.
PromptAnswer showMessage(const QString& text, PromptIcon icon = PromptIcon::None,
                         PromptButtons buttons = PromptButtons::Ok, QWidget* parent = nullptr);
