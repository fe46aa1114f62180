#pragma once

#include <QString>
#include <exception>

// The address shown in the unexpected-error message.
inline const QString supportAddress = QStringLiteral("support@glossaroo.example");

// The text of the unexpected-error message.
QString fatalErrorText(const QString& description, long number, const QString& stepLabel);

// Shows an unexpected error in a critical message box with an OK button; the
// failing procedure then stops and the program goes on.
void reportFatalError(const QString& description, long number, const QString& stepLabel);

// Runs one event handler; an unexpected error is reported with the step's
// label and ends only that handler, the window stays open.
template<typename Handler>
void guarded(const QString& step, Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportFatalError(QString::fromLocal8Bit(error.what()), 0, step);
    } catch (...) {
        reportFatalError(QStringLiteral("Unknown error"), 0, step);
    }
}

template<typename Handler>
void guarded(const char* step, Handler&& handler)
{
    guarded(QString::fromLatin1(step), std::forward<Handler>(handler));
}
