#pragma once

#include <QCoreApplication>
#include <QTranslator>

// A translation into no language: every text the program translates comes
// back in angle brackets, so a test sees which texts went through
// translation and that data written to files or the notebook did not.
// Installed while it lives.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QLatin1Char('<') + QString::fromUtf8(sourceText) + QLatin1Char('>');
    }
};
