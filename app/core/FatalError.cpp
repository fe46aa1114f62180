#include "app/core/FatalError.h"

#include "app/core/Prompts.h"

QString fatalErrorText(const QString& description, long number, const QString& stepLabel)
{
    return QStringLiteral("A serious error has been encountered:\n") + description + QStringLiteral(" - ")
        + QString::number(number) + QStringLiteral(" at line ") + stepLabel
        + QStringLiteral("\nPlease report this message ") + supportAddress + QStringLiteral(" ASAP!");
}

void reportFatalError(const QString& description, long number, const QString& stepLabel)
{
    showMessage(fatalErrorText(description, number, stepLabel), PromptIcon::Critical, PromptButtons::Ok);
}
