#include "app/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}
}

QString programFolder()
{
    QString folder = overriddenFolder();
    if (folder.isEmpty())
        folder = qEnvironmentVariable("GLOSSAROO_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString programPath(const QString& relative)
{
    return QDir::cleanPath(programFolder() + QLatin1Char('/') + relative);
}

void setProgramFolder(const QString& folder)
{
    overriddenFolder() = folder;
}
