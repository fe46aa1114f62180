/*
 * Turns word names and stored picture names into paths inside the image folder, and scales, writes
 * and deletes picture files there. imageFolderPath takes the folder set on mainProgram, or else
 * the notebook's image folder. picturePath refuses any name that has a separator or resolves
 * elsewhere, and writePictureFile and deletePictureFile both go through it before touching the
 * disk. fitPicture shrinks an image with fittedSize, and a written picture is saved as a 24-bit
 * BMP through QSaveFile.
 */
#include "store/PictureFolder.h"

#include "app/core/MainProgram.h"
#include "app/core/DataHome.h"
#include "store/WordStruct.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QBuffer>
#include <cmath>

QString imageFolderPath()
{
    const QString folder = mainProgram().imageFolder;
    // cleanPath removes a trailing or doubled separator, so callers can append "/name".
    return QDir::cleanPath(folder.isEmpty() ? notebookImageFolder() : folder);
}

QString pictureFileName(const WordStruct& word)
{
    QString safe;
    safe.reserve(word.name.size());
    for (const QChar c : word.name) {
        // Control characters and the characters Windows forbids in file names become '_'; e.g.
        // "a/b?" with number 7 gives "a_b_7.bmp".
        const bool forbidden = c.category() == QChar::Other_Control || c == QLatin1Char('/')
            || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?')
            || c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|');
        safe += forbidden ? QLatin1Char('_') : c;
    }
    // The number keeps words of the same name apart.
    return safe + QString::number(word.wordNumber) + QStringLiteral(".bmp");
}

QString picturePath(const QString& fileName)
{
    // A name with a separator, or a dot entry, is refused before any path is built.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QString();
    const QString folder = imageFolderPath();
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + fileName);
    // The folder's own absolute path comes from a child "x", so the result's parent must be the
    // folder itself; a name that climbs out after cleaning fails this comparison.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder + QStringLiteral("/x")).absolutePath())
        return QString();
    return path;
}

QSize fittedSize(const QSize& size, int limit)
{
    int w = size.width();
    int h = size.height();
    // Only shrinks. E.g. 400x200 with limit 165: factor 165/400 gives 165x82.5, which lround makes
    // 165x83.
    if (limit < h || limit < w) {
        const double factor = w < h ? double(limit) / h : double(limit) / w;
        w = static_cast<int>(std::lround(w * factor));
        h = static_cast<int>(std::lround(h * factor));
    }
    // At least 1x1, so a very thin picture never scales to zero.
    return QSize(std::max(w, 1), std::max(h, 1));
}

QImage fitPicture(const QImage& image, int limit)
{
    const QSize target = fittedSize(image.size(), limit);
    // A picture already within the limit is returned unchanged, with no conversion.
    if (target == image.size())
        return image;
    // Scaled in full colour, so a picture with a colour table keeps its colours.
    const QImage full = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                                : image.convertToFormat(QImage::Format_RGB32);
    return full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool writePictureFile(const QImage& image, const QString& fileName, QString* error)
{
    const QString path = picturePath(fileName);
    if (path.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("PictureFolder", "The picture name %1 is not allowed.").arg(fileName);
        return false;
    }
    // A link in the folder could point anywhere; writing through it would
    // replace a file outside the folder (QSaveFile follows links).
    if (QFileInfo(path).isSymLink()) {
        if (error)
            *error = QCoreApplication::translate("PictureFolder",
                    "The picture %1 is a link to another file; it was left as it is.").arg(path);
        return false;
    }
    // If the folder cannot be made, the failure shows when the file fails to open.
    QDir().mkpath(imageFolderPath());
    QSaveFile file(path);
    // A small picture stays in the write buffer, where a full disk shows only
    // on the flush; commit() would not report it and would replace the old
    // picture with an empty file.
    if (!file.open(QIODevice::WriteOnly) || !image.convertToFormat(QImage::Format_RGB888).save(&file, "BMP")
        || !file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        // cancelWriting drops the temporary file, so the old picture stays in place.
        file.cancelWriting();
        if (error)
            *error = QCoreApplication::translate("PictureFolder",
                    "The picture %1 could not be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool deletePictureFile(const QString& fileName, QString* error)
{
    const QString path = picturePath(fileName);
    if (path.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("PictureFolder", "The picture name %1 is not allowed.").arg(fileName);
        return false;
    }
    QFile file(path);
    // A link is removed itself (never what it points to).
    if (!file.exists() && !QFileInfo(path).isSymLink()) {
        if (error)
            *error = QCoreApplication::translate("PictureFolder", "File not found: %1").arg(path);
        return false;
    }
    if (!file.remove()) {
        if (error)
            *error = QCoreApplication::translate("PictureFolder",
                    "The picture %1 could not be deleted: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
