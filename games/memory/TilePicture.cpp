/*
 * Turns a stored picture name into a path only when it names a file directly inside the picture
 * folder.
 */
#include "games/memory/TilePicture.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> tilePicturePath(const QString& imageFolder, const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")
        || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return std::nullopt;
    for (const QChar c : fileName) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    const QString folder = QDir::cleanPath(QDir(imageFolder).absolutePath());
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + fileName);
    // After cleaning, the file's own folder must be the picture folder itself, so a subfolder or
    // outside path is refused.
    if (QFileInfo(path).absolutePath() != folder)
        return std::nullopt;
    return path;
}
