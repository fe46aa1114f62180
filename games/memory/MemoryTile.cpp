#include "games/memory/MemoryTile.h"

#include "app/core/FatalError.h"
#include "games/FittedText.h"
#include "games/memory/MemoryControls.h"
#include "games/memory/MemoryRules.h"
#include "games/memory/MemoryTileFace.h"
#include "store/PictureFolder.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <initializer_list>

namespace {

constexpr int highlightWidth = 3;
constexpr int tilePictureLimit = 80;
// A picture is kept for boards up to this many times their usual size; on a
// larger one it is stretched.
constexpr int keptPictureScale = 4;
// The error number reported when a tile's picture is missing or unreadable.
constexpr long pictureNotFound = 53;

// Tile text: as large as reads well, smaller where a meaning or example would
// not fit the tile otherwise.
// In points next to a 10-point desktop font (see GameFonts.h).
constexpr double largestTextPoints = 10.5;
constexpr double smallestTextPoints = 7;

} // namespace

MemoryTile::MemoryTile(int index, QWidget* window)
    : lblCard(new MemoryTileFace(index, window))
    , Label1(passiveLabel(window, QStringLiteral("Label1_%1").arg(index)))
    , Shape1(passiveLabel(window, QStringLiteral("Shape1_%1").arg(index)))
    , imageHolder(passiveLabel(window, QStringLiteral("imageHolder_%1").arg(index)))
    , Image1(passiveLabel(imageHolder, QStringLiteral("Image1_%1").arg(index)))
{
    Label1->setWordWrap(true);
    // Names, meanings and examples as the learner typed them, never markup.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imageHolder->setAutoFillBackground(true);
    imageHolder->hide();
}

void MemoryTile::layOut(const QRect& faceRect, const QRect& textRect, double scale, const QColor& hiddenFace,
                        const QColor& highlight, const QColor& text)
{
    m_highlight = highlight;
    m_picture = QImage();
    Image1->clear();
    Image1->hide();
    imageHolder->hide();
    pictureLoaded = false;
    pictureFailed = false;
    Label1->clear();
    place(faceRect, textRect, scale);
    lblCard->setTurnable(true);
    paintFace(hiddenFace, text);
    clearText();
    lblCard->show();
    Label1->show();
    lblCard->raise();
    Label1->raise();
    Shape1->raise();
}

void MemoryTile::place(const QRect& faceRect, const QRect& textRect, double scale)
{
    m_scale = scale;
    lblCard->setGeometry(faceRect);
    Shape1->setGeometry(faceRect);
    Shape1->setStyleSheet(QStringLiteral("border: %1px solid %2; background: transparent;")
                              .arg(qRound(highlightWidth * scale))
                              .arg(cssColour(m_highlight)));
    imageHolder->setGeometry(faceRect);
    Label1->setGeometry(textRect);
    fitText();
    placePicture();
}

void MemoryTile::fitText()
{
    if (Label1->text().isEmpty())
        return;
    setFittedText(Label1, Label1->font(), Label1->text(), Qt::AlignLeft, largestTextPoints * m_scale,
                  smallestTextPoints * m_scale);
}

void MemoryTile::paintFace(const QColor& colour, const QColor& text)
{
    lblCard->setFaceColour(colour);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, readableTextColour(text, colour));
    Label1->setPalette(p);
}

void MemoryTile::setText(const QString& text, bool bold)
{
    QFont font = Label1->font();
    font.setBold(bold);
    setFittedText(Label1, font, text, Qt::AlignLeft, largestTextPoints * m_scale, smallestTextPoints * m_scale);
    setSpokenFace(text);
}

void MemoryTile::clearText()
{
    Label1->clear();
    setSpokenFace(QString());
}

void MemoryTile::setSpokenFace(const QString& spoken)
{
    const QString name = spoken.isEmpty() ? QCoreApplication::translate("MemoryGame", "Hidden") : spoken;
    if (lblCard->accessibleName() == name)
        return;
    lblCard->setAccessibleName(name);
    // A turned tile is told at once, also where the toolkit keeps quiet.
    QAccessibleEvent changed(lblCard, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void MemoryTile::setHolderColour(const QColor& colour)
{
    setWindowColour(imageHolder, colour);
}

void MemoryTile::showPictureFrame(bool show)
{
    imageHolder->setVisible(show);
    Image1->setVisible(show);
    if (show) {
        imageHolder->raise();
        // The highlight frame goes round the picture, not under it.
        Shape1->raise();
    }
}

bool MemoryTile::showPicture(const QString& fileName)
{
    // picturePath refuses a stored name that would lead outside the picture
    // folder.
    const QString path = picturePath(fileName);
    QImageReader reader(path);
    const QImage image = path.isEmpty() ? QImage() : reader.read();
    if (image.isNull()) {
        reportFatalError(QCoreApplication::translate("MemoryGame", "The picture %1 could not be loaded").arg(fileName),
                         pictureNotFound, QStringLiteral("MemoryGame.showTilePicture"));
        return false;
    }
    m_pictureSize = fittedSize(image.size(), tilePictureLimit);
    // Kept no larger than the largest board shows it.
    m_picture = fitPicture(image, tilePictureLimit * keptPictureScale);
    placePicture();
    return true;
}

void MemoryTile::placePicture()
{
    if (m_picture.isNull())
        return;
    QSize size = (QSizeF(m_pictureSize) * m_scale).toSize();
    // A tall picture also has to fit the tile's height.
    if (size.height() > imageHolder->height())
        size = size.scaled(imageHolder->size(), Qt::KeepAspectRatio);
    Image1->setGeometry(imageHolder->width() / 2 - size.width() / 2, imageHolder->height() / 2 - size.height() / 2,
                        size.width(), size.height());
    Image1->setPixmap(QPixmap::fromImage(m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void MemoryTile::hide()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblCard, Label1, Shape1, imageHolder})
        w->hide();
}

void MemoryTile::moveBy(const QPoint& step)
{
    lblCard->move(lblCard->pos() + step);
    Shape1->move(Shape1->pos() + step);
    // A picture travels with its tile rather than hanging in the air.
    if (imageHolder->isVisible())
        imageHolder->move(imageHolder->pos() + step);
}

void MemoryTile::deleteControls()
{
    // Image1 goes with its holder.
    for (QWidget* w : std::initializer_list<QWidget*>{lblCard, Label1, Shape1, imageHolder})
        w->deleteLater();
}
