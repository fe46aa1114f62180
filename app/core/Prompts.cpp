#include "app/core/Prompts.h"

#include "app/core/ProgramFolder.h"
#include "app/core/QtPrompts.h"

namespace {
Prompts* installed = nullptr;
}

Prompts& prompts()
{
    static QtPrompts real;
    return installed ? *installed : real;
}

void setPrompts(Prompts* replacement)
{
    installed = replacement;
}

PromptAnswer showMessage(const QString& text, PromptIcon icon, PromptButtons buttons, QWidget* parent)
{
    return prompts().message(parent, applicationTitle, text, icon, buttons);
}
