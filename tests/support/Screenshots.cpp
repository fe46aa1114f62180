#include "tests/support/Screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

void prepareScreenshotRun(const char* fixtures, const char* resources)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("GLOSSAROO_NO_SPEECH", "1");
    if (qEnvironmentVariableIsEmpty("GLOSSAROO_FIXTURES"))
        qputenv("GLOSSAROO_FIXTURES", fixtures);
    if (qEnvironmentVariableIsEmpty("GLOSSAROO_RESOURCES"))
        qputenv("GLOSSAROO_RESOURCES", resources);
}

QString screenshotFolder(int argc, char** argv)
{
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    return out;
}

bool saveScreenshot(QWidget* widget, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = widget && widget->grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}
