/*
 * Works out where this run's files live. The data folder is the program folder when portable, or a
 * folder under the XDG data home otherwise, and the notebook, pictures, settings and backups are
 * all placed from it. setNotebookForRun stores another notebook in a function-local static that
 * notebookPath, isOtherNotebook and backupFolder read.
 */
#include "app/core/DataHome.h"

#include "app/core/ProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {

const QString dataName = QStringLiteral("glossaroo-rado");
const QString notebookFileName = QStringLiteral("GlossarooWords.glw");

// Empty while the default notebook is in use. A function-local static exists from its first call,
// whatever order the callers run in.
QString& runNotebook()
{
    static QString path;
    return path;
}

// Takes the variable only when it is absolute. For example, XDG_DATA_HOME="data" gives
// ~/.local/share.
QString baseDirectory(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // The base directory rules ignore a relative value.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + fallback);
}

// The notebook's path with links resolved where it exists, so two names of
// one file count as one notebook.
QString resolved(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist yet, so the cleaned absolute path
    // stands in for it.
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

} // namespace

QString xdgDataHome()
{
    return baseDirectory("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString xdgConfigHome()
{
    return baseDirectory("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString dataFolder()
{
    return isPortableFolder() ? programFolder() : xdgDataHome() + QLatin1Char('/') + dataName;
}

QString defaultNotebookPath()
{
    return dataFolder() + QStringLiteral("/Db/") + notebookFileName;
}

QString notebookPath()
{
    return runNotebook().isEmpty() ? defaultNotebookPath() : runNotebook();
}

QString notebookImageFolder()
{
    return QFileInfo(notebookPath()).absolutePath() + QStringLiteral("/img");
}

void setNotebookForRun(const QString& path)
{
    runNotebook() = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isOtherNotebook()
{
    // Comparing resolved paths means a symlink to the default notebook, or another name for it,
    // still counts as the default.
    return !runNotebook().isEmpty() && resolved(runNotebook()) != resolved(defaultNotebookPath());
}

QString settingsFilePath()
{
    if (isPortableFolder())
        return programPath(QStringLiteral("glossaroo.ini"));
    return xdgConfigHome() + QLatin1Char('/') + dataName + QStringLiteral("/glossaroo.ini");
}

QString backupFolder()
{
    const QString folder = dataFolder() + QStringLiteral("/backups");
    if (!isOtherNotebook())
        return folder;
    const QString path = resolved(notebookPath());
    // The first eight hex digits of the SHA-1 of the resolved path keep two notebooks with the
    // same base name in separate backup folders, such as other/French-1a2b3c4d.
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return folder + QStringLiteral("/other/") + QFileInfo(path).completeBaseName() + QLatin1Char('-')
        + QString::fromLatin1(hash);
}

QString templateFolder()
{
    return programPath(QStringLiteral("template"));
}
