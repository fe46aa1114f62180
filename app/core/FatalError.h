#pragma once

#include <QString>

// The address shown in the unexpected-error message.
inline const QString supportAddress = QStringLiteral("support@glossaroo.example");

// The text of the unexpected-error message.
QString fatalErrorText(const QString& description, long number, const QString& stepLabel);

// Shows an unexpected error in a critical message box with an OK button; the
// failing procedure then stops and the program goes on.
void reportFatalError(const QString& description, long number, const QString& stepLabel);
