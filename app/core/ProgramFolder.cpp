/*
 * Finds the program folder in this order: a test override, then $GLOSSAROO_HOME, then the
 * executable's folder. When the program looks installed, the executable's folder has
 * ../share/glossaroo added to it. The same checks decide whether the learner's files are portable.
 */
#include "app/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

bool& overriddenInstalled()
{
    static bool installed = false;
    return installed;
}

// The folder named from outside (a test or $GLOSSAROO_HOME), or "".
QString namedFolder()
{
    QString folder = overriddenFolder();
    if (folder.isEmpty())
        folder = qEnvironmentVariable("GLOSSAROO_HOME");
    return folder;
}

QString executableFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

// Where `make install` puts the program's files relative to PREFIX/bin.
const QString installedShare = QStringLiteral("/../share/glossaroo");
} // namespace

bool isPortableFolder()
{
    // Only a test override marked not portable counts as installed; a folder named through
    // $GLOSSAROO_HOME is always portable.
    if (!overriddenFolder().isEmpty() && overriddenInstalled())
        return false;
    if (!namedFolder().isEmpty())
        return true;
    const QString exe = executableFolder();
    // The folder is portable when it holds Db/ or has no share folder beside it, so an uninstalled
    // build counts as portable.
    return QDir(exe + QStringLiteral("/Db")).exists() || !QDir(exe + installedShare).exists();
}

QString programFolder()
{
    QString folder = namedFolder();
    if (folder.isEmpty()) {
        folder = executableFolder();
        if (!isPortableFolder())
            folder += installedShare;
    }
    // cleanPath removes the /../ that installedShare brings in, so /usr/bin/../share/glossaroo
    // becomes /usr/share/glossaroo.
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString programPath(const QString& relative)
{
    return QDir::cleanPath(programFolder() + QLatin1Char('/') + relative);
}

void setProgramFolder(const QString& folder, bool portable)
{
    overriddenFolder() = folder;
    overriddenInstalled() = !portable;
}
