#pragma once

#include <QString>
#include <optional>

// The error number reported when a tile's picture file is missing or cannot
// be read.
constexpr long tilePictureNotFound = 53;

// The full path of a stored picture inside the picture folder, or nothing
// when the stored name is not a plain file name there (a name with a path
// separator or ".." could otherwise reach any file on the disk).
std::optional<QString> tilePicturePath(const QString& imageFolder, const QString& fileName);
