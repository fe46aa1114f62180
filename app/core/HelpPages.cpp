/*
 * Picks the help file to open. helpPagePath prefers a page's copy in the language folder.
 * helpPageOrEnglish turns a missing page in a language folder into the English page one folder up.
 */
#include "app/core/HelpPages.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString helpPagePath(const QString& helpFolder, const QString& language, const QString& page)
{
    const QDir help(helpFolder);
    if (!language.isEmpty()) {
        const QString translated = help.filePath(language + QLatin1Char('/') + page);
        if (QFileInfo::exists(translated))
            return translated;
    }
    return help.filePath(page);
}

QString helpPageOrEnglish(const QString& path)
{
    const QFileInfo asked(path);
    if (asked.exists())
        return path;
    static const QRegularExpression languageFolder(QStringLiteral("^[a-z]{2}(_[A-Z]{2})?$"));
    QDir folder = asked.absoluteDir();
    // The folder must be named like "de" or "pt_BR". When cdUp fails, the path is also given back
    // unchanged.
    if (!languageFolder.match(folder.dirName()).hasMatch() || !folder.cdUp())
        return path;
    const QString english = folder.filePath(asked.fileName());
    return QFileInfo::exists(english) ? english : path;
}
