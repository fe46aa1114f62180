/*
 * Sends each prompt to a test replacement when one is installed, and otherwise to a single
 * QtPrompts made on first use.
 */
#include "app/core/Prompts.h"

#include "app/core/ProgramFolder.h"
#include "app/core/QtPrompts.h"

#include <QMessageBox>

namespace {
Prompts* installed = nullptr;
}

Prompts& prompts()
{
    static QtPrompts real;
    return installed ? *installed : real;
}

void Prompts::notice(QWidget* parent, const QString& title, const QString& text)
{
    // The box is made on the heap and is non-modal, so notice() returns at once; WA_DeleteOnClose
    // frees it when it is closed.
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void setPrompts(Prompts* replacement)
{
    installed = replacement;
}

PromptAnswer showMessage(const QString& text, PromptIcon icon, PromptButtons buttons, QWidget* parent)
{
    return prompts().message(parent, applicationTitle, text, icon, buttons);
}
