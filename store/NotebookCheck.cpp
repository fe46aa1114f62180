/*
 * Runs SQLite's integrity check on the open notebook and, only when it reports a single ok and the
 * notebook can be written, deletes picture files that no word names. orphanPictures compares the
 * folder's picture-like files with the names in Words, checkNotebook deletes the ones it can and
 * records the rest, and text() turns the report into the message shown.
 */
#include "store/NotebookCheck.h"

#include "store/AccessADO.h"
#include "store/PictureFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Only files that can be word pictures (or a picture save's leftovers) are
// ever removed from the folder.
const QStringList pictureFilters = {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                    QStringLiteral("*.png"),  QStringLiteral("*.gif"), QStringLiteral("pending-*")};

} // namespace

// Names are compared case-folded, so Cat.PNG on disk matches cat.png in a word. A failed query
// returns an empty list, so nothing is taken for an orphan then.
QStringList orphanPictures()
{
    QSqlQuery query(dbConnection());
    if (!query.exec(QStringLiteral("SELECT DISTINCT pict FROM Words WHERE pict IS NOT NULL AND pict <> ''")))
        return {};
    QSet<QString> named;
    while (query.next())
        named.insert(query.value(0).toString().toCaseFolded());
    QStringList orphans;
    const QDir folder(imageFolderPath());
    // Hidden and system entries are listed too, so leftovers with such attributes are found as
    // well.
    for (const QString& name : folder.entryList(pictureFilters, QDir::Files | QDir::System | QDir::Hidden)) {
        if (!named.contains(name.toCaseFolded()))
            orphans << name;
    }
    return orphans;
}

NotebookCheckReport checkNotebook()
{
    NotebookCheckReport report;
    QSqlQuery query(dbConnection());
    if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
        report.problems << query.lastError().text();
        return report;
    }
    while (query.next())
        report.problems << query.value(0).toString();
    // Sound only when the check returned exactly one row reading ok; any other rows are the
    // problems.
    report.sound = report.problems == QStringList{QStringLiteral("ok")};
    if (report.sound)
        report.problems.clear();
    // A damaged notebook may have lost the names of real pictures.
    if (!report.sound || notebookIsReadOnly())
        return report;
    for (const QString& name : orphanPictures()) {
        const QString path = picturePath(name);
        // A link is removed itself, never what it points to.
        if (!path.isEmpty() && QFile::remove(path))
            report.removedPictures << name;
        else
            report.keptPictures << name;
    }
    return report;
}

QString NotebookCheckReport::text() const
{
    QString text;
    if (sound) {
        text = QCoreApplication::translate("NotebookCheck", "Your notebook passed the full check: it is sound.");
    } else {
        text = QCoreApplication::translate("NotebookCheck",
                                           "The full check found damage in your notebook:\n%1\n\nNo picture was "
                                           "removed. Restore a backup from the Options (General tab).")
                   .arg(problems.mid(0, 10).join(QLatin1Char('\n')));
        return text;
    }
    if (removedPictures.isEmpty() && keptPictures.isEmpty())
        text += QLatin1Char('\n') + QCoreApplication::translate("NotebookCheck",
                "Every picture file belongs to a word.");
    if (!removedPictures.isEmpty())
        text += QLatin1Char('\n')
            + QCoreApplication::translate("NotebookCheck", "%1 picture file(s) that no word named were removed: %2")
                  .arg(QString::number(removedPictures.size()), removedPictures.join(QStringLiteral(", ")));
    if (!keptPictures.isEmpty())
        text += QLatin1Char('\n')
            + QCoreApplication::translate("NotebookCheck",
                    "%1 picture file(s) that no word names could not be removed: %2")
                  .arg(QString::number(keptPictures.size()), keptPictures.join(QStringLiteral(", ")));
    return text;
}
