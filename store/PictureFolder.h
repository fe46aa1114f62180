#pragma once

#include <QImage>
#include <QSize>
#include <QString>

struct WordStruct;

// The word pictures, all directly inside Db/img. A file is written or deleted
// only when its path resolves to a file directly in that folder, whatever a
// word name or a stored file name holds.

// The image folder, absolute, without a trailing separator.
QString imageFolderPath();

// The file name a newly stored picture gets: the word's name with characters
// that cannot stand in a file name replaced, its number, ".bmp".
QString pictureFileName(const WordStruct& word);

// The full path of a stored picture, or "" when the name would lead outside
// the image folder (or is empty).
QString picturePath(const QString& fileName);

// The size of a picture scaled so its longer side is at most limit (equal
// sides: the width decides); smaller pictures keep their size.
QSize fittedSize(const QSize& size, int limit);
QImage fitPicture(const QImage& image, int limit);

// Writes the image as a bitmap under fileName, replacing a file of that name.
bool writePictureFile(const QImage& image, const QString& fileName, QString* error = nullptr);

// Deletes a stored picture; false (with the reason) when it is missing or
// cannot be deleted.
bool deletePictureFile(const QString& fileName, QString* error = nullptr);

// The longest side of a picture shown in the Detail tab.
inline constexpr int wordPictureLimit = 165;
