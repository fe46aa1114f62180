/*
 * Builds the unexpected-error text from the description, number and step label, adding the support
 * address. It then shows that text in a critical box with only an OK button.
 */
#include "app/core/FatalError.h"

#include "app/core/Prompts.h"

#include <QCoreApplication>

QString fatalErrorText(const QString& description, long number, const QString& stepLabel)
{
    return QCoreApplication::translate("FatalError", "A serious error has been encountered:\n%1 - %2 at line %3\n"
                                                     "Please report this message %4 ASAP!")
        .arg(description, QString::number(number), stepLabel, supportAddress);
}

void reportFatalError(const QString& description, long number, const QString& stepLabel)
{
    showMessage(fatalErrorText(description, number, stepLabel), PromptIcon::Critical, PromptButtons::Ok);
}
