/*
 * Prepares the data folder at start: it moves a notebook, its pictures and the settings file out
 * of an earlier install's folder, then makes the notebook from the shipped template when there is
 * none. Files go in under a .partial name and are renamed over their target only when complete,
 * and a moved notebook whose pictures fail is removed again, so a half-done step is redone on the
 * next start. prepareDataFolder runs the move before the template copy, which returns early once a
 * notebook exists, so a moved notebook is never overwritten.
 */
#include "store/NotebookHome.h"

#include "app/core/DataHome.h"
#include "app/core/ProgramFolder.h"
#include "store/NotebookBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <filesystem>

namespace {

const QString notebookName = QStringLiteral("GlossarooWords.glw");

// std::filesystem::rename replaces an existing target; the error-code form reports failure instead
// of throwing.
bool renameOver(const QString& from, const QString& to)
{
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), failed);
    return !failed;
}

// A consistent copy of a notebook file that may have a write-ahead log
// beside it: SQLite writes the copy, then it is put in place whole.
bool copyNotebook(const QString& from, const QString& to)
{
    // An old partial file is removed first because VACUUM INTO refuses a target that already has
    // content.
    const QString partial = to + QStringLiteral(".partial");
    QFile::remove(partial);
    const QString name = QStringLiteral("glossaroo-copy-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    int words = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QUrl::fromLocalFile(from).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM Words WHERE name IS NOT 'newword'")) && query.next())
                words = query.value(0).toInt();
            // finish frees the counting statement so the same query object can run VACUUM INTO.
            query.finish();
            query.prepare(QStringLiteral("VACUUM INTO ?"));
            query.addBindValue(partial);
            ok = words >= 0 && query.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The copy must hold every word the original has before it counts.
    ok = ok && countNotebookWords(partial) == words && renameOver(partial, to);
    if (!ok)
        QFile::remove(partial);
    return ok;
}

// Copies the files of one folder into another where no file of that name is.
QStringList copyMissingFiles(const QString& from, const QString& to)
{
    QStringList failed;
    const QDir source(from);
    for (const QFileInfo& file : source.entryInfoList(QDir::Files)) {
        if (file.isSymLink())
            continue;
        const QString target = to + QLatin1Char('/') + file.fileName();
        // exists() is false for a link whose target is gone, so isSymLink keeps such a link from
        // being written through.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        if (!QFile::copy(file.absoluteFilePath(), target))
            failed << file.fileName();
    }
    return failed;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString cannotWrite(const QString& folder)
{
    return QCoreApplication::translate("NotebookHome",
            "Glossaroo Rado cannot write to the folder %1, where it keeps your words. Please make it "
            "writable (or free some space on its disk) and start the program again. Nothing was "
            "changed.")
        .arg(native(folder));
}

} // namespace

DataFolderReport moveEarlierInstall(const QString& oldFolder)
{
    DataFolderReport report;
    const QString old = QDir::cleanPath(oldFolder);
    const QString data = dataFolder();
    const QString oldNotebook = old + QStringLiteral("/Db/") + notebookName;
    const QString newNotebook = defaultNotebookPath();

    // Runs only when the old folder differs, holds a notebook and no new notebook exists, so it
    // never overwrites and a finished move is not repeated.
    if (old != data && QFileInfo(oldNotebook).isFile() && !QFileInfo::exists(newNotebook)) {
        const QString newDb = QFileInfo(newNotebook).absolutePath();
        if (!QDir().mkpath(newDb + QStringLiteral("/img"))) {
            report.ok = false;
            report.error = cannotWrite(data);
            return report;
        }
        if (!copyNotebook(oldNotebook, newNotebook)) {
            report.ok = false;
            report.error = QCoreApplication::translate("NotebookHome",
                    "Your words in %1 could not be copied to %2 (is the disk full?). They "
                    "stay where they are; nothing was changed.")
                               .arg(native(oldNotebook), native(newNotebook));
            return report;
        }
        const QStringList missed = copyMissingFiles(old + QStringLiteral("/Db/img"), newDb + QStringLiteral("/img"));
        if (!missed.isEmpty()) {
            // Removing the new notebook lets the next start, finding none, try the whole move
            // again.
            QFile::remove(newNotebook);
            report.ok = false;
            report.error = QCoreApplication::translate("NotebookHome",
                    "The pictures in %1 could not all be copied to %2 (is the disk full?). "
                    "Your words stay where they are; nothing was changed.")
                               .arg(native(old + QStringLiteral("/Db/img")), native(newDb + QStringLiteral("/img")));
            return report;
        }
        // The old folder is kept whole under a name that no copy of the
        // program treats as a notebook folder.
        const QString keptAs = old + QStringLiteral("/Db-moved");
        // Renamed only when Db-moved is free; otherwise the note says the old copy is still in Db.
        const bool renamed = !QFileInfo::exists(keptAs) && QDir().rename(old + QStringLiteral("/Db"), keptAs);
        report.notes << QCoreApplication::translate("NotebookHome", "Your words and pictures were moved to %1. %2")
                            .arg(native(QFileInfo(newNotebook).absolutePath()),
                                 renamed ? QCoreApplication::translate("NotebookHome",
                                         "The old copy is kept in %1.").arg(native(keptAs))
                                         : QCoreApplication::translate("NotebookHome",
                                                 "The old copy is still in %1.").arg(native(old + QStringLiteral("/Db"))));
    }

    const QString oldSettings = old + QStringLiteral("/glossaroo.ini");
    const QString newSettings = settingsFilePath();
    // A settings failure adds a note but leaves ok unchanged: the program can start with its
    // default settings.
    if (QFileInfo(oldSettings).isFile() && oldSettings != newSettings && !QFileInfo::exists(newSettings)) {
        const QString partial = newSettings + QStringLiteral(".partial");
        QFile::remove(partial);
        if (QDir().mkpath(QFileInfo(newSettings).absolutePath()) && QFile::copy(oldSettings, partial)
            && renameOver(partial, newSettings)) {
            // The old settings file is renamed, not deleted.
            QFile::rename(oldSettings, oldSettings + QStringLiteral(".moved"));
            report.notes << QCoreApplication::translate("NotebookHome",
                    "Your settings were moved to %1.").arg(native(newSettings));
        } else {
            QFile::remove(partial);
            report.notes << QCoreApplication::translate("NotebookHome",
                    "Your settings in %1 could not be moved to %2; the program starts with "
                    "its default settings.")
                                .arg(native(oldSettings), native(newSettings));
        }
    }
    return report;
}

DataFolderReport copyShippedNotebook()
{
    DataFolderReport report;
    const QString notebook = defaultNotebookPath();
    // An existing notebook, or a link standing where it would go, means nothing is copied.
    if (QFileInfo::exists(notebook) || QFileInfo(notebook).isSymLink())
        return report;
    const QString templ = templateFolder() + QLatin1Char('/') + notebookName;
    if (!QFileInfo(templ).isFile()) {
        report.ok = false;
        report.error = QCoreApplication::translate("NotebookHome",
                "The shipped notebook %1 is missing, so Glossaroo Rado cannot make your "
                "notebook. Please install the program again.")
                           .arg(native(templ));
        return report;
    }
    const QString db = QFileInfo(notebook).absolutePath();
    if (!QDir().mkpath(db + QStringLiteral("/img")) || !QFileInfo(db).isWritable()) {
        report.ok = false;
        report.error = cannotWrite(dataFolder());
        return report;
    }
    const QString partial = notebook + QStringLiteral(".partial");
    QFile::remove(partial);
    // Pictures go first and the notebook last, so a notebook in place means its pictures were
    // copied; if either fails, no notebook exists and the next start tries again.
    if (!copyMissingFiles(templateFolder() + QStringLiteral("/img"), db + QStringLiteral("/img")).isEmpty()
        || !QFile::copy(templ, partial) || !renameOver(partial, notebook)) {
        QFile::remove(partial);
        report.ok = false;
        report.error = cannotWrite(dataFolder());
        return report;
    }
    // Owner read and write; group and others read only.
    QFile::setPermissions(notebook, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return report;
}

DataFolderReport prepareDataFolder()
{
    if (isPortableFolder())
        return {};
    // The earlier installation kept everything in the folder that is now the
    // data folder, the settings file included.
    DataFolderReport report = moveEarlierInstall(dataFolder());
    if (!report.ok)
        return report;
    const DataFolderReport shipped = copyShippedNotebook();
    report.ok = shipped.ok;
    report.error = shipped.error;
    // The move's notes come first and the template's follow; ok and error are the template copy's,
    // since a failed move has already returned.
    report.notes += shipped.notes;
    return report;
}
