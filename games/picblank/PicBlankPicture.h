#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The picture PicBlank covers, stretched to size (its aspect ratio is not
// kept). Null when the file cannot be read as a picture.
QImage loadPicBlankPicture(const QString& path, QSize size);

// The program's own picture, stretched to size: the shipped default picture
// when the program carries one, otherwise a landscape drawn here.
QImage defaultPicBlankPicture(QSize size);

// The landscape PicBlank draws for itself.
QImage drawnPicBlankPicture(QSize size);
