#pragma once

#include <QImage>
#include <QString>

class QLabel;
class QWidget;

// The window side of word pictures: choosing a file, fitting and centring it
// in the Detail tab's picture box, showing a stored picture, and the add and
// remove commands. The picture box is a QLabel inside a frame (the holder);
// it carries the word's picture tag (the stored file name, the full path of a
// newly chosen file, or "" for none) and the image it shows, which is what a
// save stores. Writing and deleting files is the store's work.

// The picture chooser's title, in the learner's language.
QString choosePictureTitle();

// The full path of the chosen picture file, or "" when the learner cancelled.
QString choosePictureFile(QWidget* parent);

// Reads a picture file already scaled so its longer side is at most limit
// (big photos are decoded small instead of in full); a null image when the
// file cannot be read as a picture.
QImage loadPictureFile(const QString& path, int limit);

// Places box so that a width x height area sits in the middle of the holder.
void centerInHolder(QWidget* box, int width, int height, int holderWidth, int holderHeight);

// Scales picture to fit limit, sizes box to it, centres it in holder and
// shows it; the scaled image becomes the box's shown picture.
void fitPicture(const QImage& picture, QWidget* holder, QLabel* box, int limit);

// The picture box's tag and shown image.
QString pictureTag(const QLabel* box);
void setPictureTag(QLabel* box, const QString& tag);
QImage shownPicture(const QLabel* box);
// Empties the box (the tag is left as it is).
void clearPicture(QLabel* box);

// Shows the stored picture fileName ("" shows none). A missing or unreadable
// file empties the box and says "the picture for this word was not found";
// false then.
bool showWordPicture(QLabel* box, QWidget* holder, const QString& fileName, QWidget* parent = nullptr);

// The add-picture command: asks for a file and shows it fitted; its path
// becomes the tag. A file that cannot be read as a picture is refused with a
// message and the word keeps the picture it had. True when a picture was
// taken.
bool addWordPicture(QLabel* box, QWidget* holder, QWidget* parent = nullptr);

// The remove-picture command: no picture any more; the file itself goes only
// when the word is saved.
void removeWordPicture(QLabel* box);
