/*
 * Loads picture files scaled to a size limit, centres them in a holder frame, and keeps both the
 * shown image and a tag on the QLabel itself as dynamic properties, so later calls read back what
 * is on screen. The show and add commands go the same way: load the file, then fitPicture, which
 * scales, positions and finally paints through paintInto. clearPicture forgets only the image,
 * while removeWordPicture also blanks the tag.
 */
#include "pictures/imageUtilities.h"

#include "app/core/Prompts.h"
#include "store/PictureFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

// Dynamic property keys on the picture box; the tag and image accessors below all use these names,
// so renaming one here changes all of them together.
const char* const tagProperty = "pictureTag";
const char* const imageProperty = "shownPicture";

// The image is kept as a property next to the pixmap, so shownPicture returns exactly the scaled
// image on screen rather than the file's original.
void paintInto(QLabel* box, const QImage& image)
{
    box->resize(image.size());
    box->setPixmap(QPixmap::fromImage(image));
    box->setProperty(imageProperty, image);
    box->show();
}

} // namespace

QString choosePictureTitle()
{
    return QCoreApplication::translate("imageUtilities", "Choose a Picture");
}

QString choosePictureFile(QWidget* parent)
{
    return prompts().openFile(parent, choosePictureTitle(), QDir::currentPath(),
                              QCoreApplication::translate("imageUtilities", "Images (*.bmp *.jpg *.jpeg *.gif *.png)"));
}

QImage loadPictureFile(const QString& path, int limit)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Read before decoding; it is invalid when the format cannot report its size, and then no
    // scaled size is set and the check after read does the fitting.
    const QSize natural = reader.size();
    // Pictures with a colour table (two-colour PNGs, GIFs) are decoded whole
    // and scaled in full colour: scaling them while decoding keeps only
    // their few colours and dithers them into a pattern.
    const QImage::Format decoded = reader.imageFormat();
    // Format_Invalid is counted here too, so a reader that cannot name its format also decodes
    // whole and is scaled only afterwards.
    const bool colourTable = decoded == QImage::Format_Mono || decoded == QImage::Format_MonoLSB
        || decoded == QImage::Format_Indexed8 || decoded == QImage::Format_Invalid;
    if (natural.isValid() && !colourTable) {
        const QSize target = fittedSize(natural, limit);
        if (target != natural)
            reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull())
        return QImage();
    // Readers that cannot scale while decoding give the full image.
    if (image.width() > limit || image.height() > limit)
        image = fitPicture(image, limit);
    return image;
}

void centerInHolder(QWidget* box, int width, int height, int holderWidth, int holderHeight)
{
    // Integer halves put an odd leftover pixel on the right or bottom: holder 300, width 101 gives
    // 150 - 50 = 100. A box larger than the holder gets a negative position.
    box->move(holderWidth / 2 - width / 2, holderHeight / 2 - height / 2);
}

void fitPicture(const QImage& picture, QWidget* holder, QLabel* box, int limit)
{
    const QImage fitted = ::fitPicture(picture, limit);
    const QRect inner = holder->contentsRect();
    centerInHolder(box, fitted.width(), fitted.height(), inner.width(), inner.height());
    // centerInHolder works inside the contents rectangle; adding its top-left moves the box past
    // the holder's frame and margins.
    box->move(box->pos() + inner.topLeft());
    paintInto(box, fitted);
}

QString pictureTag(const QLabel* box)
{
    return box->property(tagProperty).toString();
}

void setPictureTag(QLabel* box, const QString& tag)
{
    box->setProperty(tagProperty, tag);
}

QImage shownPicture(const QLabel* box)
{
    return box->property(imageProperty).value<QImage>();
}

void clearPicture(QLabel* box)
{
    box->clear();
    box->setProperty(imageProperty, QImage());
    box->hide();
}

bool showWordPicture(QLabel* box, QWidget* holder, const QString& fileName, QWidget* parent)
{
    // Cleared first so an empty name or a failed load never leaves the previous word's picture
    // showing; the tag is not touched.
    clearPicture(box);
    if (fileName.isEmpty())
        return true;
    // Stored pictures are already small; one that came from elsewhere is
    // shown fitted rather than spilling out of the frame.
    const QImage image = loadPictureFile(picturePath(fileName), wordPictureLimit);
    if (image.isNull()) {
        showMessage(QCoreApplication::translate("imageUtilities",
                "the picture for this word was not found"), PromptIcon::None, PromptButtons::Ok, parent);
        return false;
    }
    fitPicture(image, holder, box, wordPictureLimit);
    return true;
}

bool addWordPicture(QLabel* box, QWidget* holder, QWidget* parent)
{
    const QString path = choosePictureFile(parent);
    if (path.isEmpty())
        return false;
    const QImage image = loadPictureFile(path, wordPictureLimit);
    if (image.isNull()) {
        showMessage(QCoreApplication::translate("imageUtilities", "This file cannot be used as a picture:\n%1\n"
                                   "Please choose a BMP, JPEG, GIF or PNG picture.")
                        .arg(QDir::toNativeSeparators(path)),
                    PromptIcon::Warning, PromptButtons::Ok, parent);
        return false;
    }
    // The tag changes only after the file loaded, so a refused file leaves the old tag and picture
    // as they were.
    setPictureTag(box, path);
    fitPicture(image, holder, box, wordPictureLimit);
    return true;
}

void removeWordPicture(QLabel* box)
{
    // Unlike clearPicture, this also blanks the tag, which is how a later save learns the word has
    // no picture.
    setPictureTag(box, QString());
    clearPicture(box);
}
