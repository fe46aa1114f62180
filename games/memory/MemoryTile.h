#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class MemoryTileFace;
class QLabel;
class QWidget;

// One Memory tile's five controls on the game window: the face that takes the
// clicks, the text over it, the highlight frame, and the holder that shows an
// answer's picture. The tile draws itself as it is told; which word it shows,
// and when, is the game's business. The controls belong to the window, so a
// tile is a handle on them and copies freely.
class MemoryTile
{
public:
    MemoryTile() = default;
    // Makes the controls, hidden, on window; the face reports clicks with index.
    MemoryTile(int index, QWidget* window);

    // Places the tile on the board face down and empty, its frame in the
    // highlight colour, and forgets the picture of the last deal. scale is
    // how many times the board is larger than it opens (1 at its usual size).
    void layOut(const QRect& faceRect, const QRect& textRect, double scale, const QColor& hiddenFace,
                const QColor& highlight, const QColor& text);
    // Moves the tile to a board of another size as it is: the text it shows
    // and its picture are fitted to the new size, its colours and state kept.
    void place(const QRect& faceRect, const QRect& textRect, double scale);
    // Sets the face colour and keeps the tile's text readable on it.
    void paintFace(const QColor& colour, const QColor& text);
    // Shows text as large as fits the tile; screen readers hear it as the
    // tile's name.
    void setText(const QString& text, bool bold);
    // The tile face down: no text, and "Hidden" for screen readers.
    void clearText();
    // What a screen reader says of the face: spoken is the face's content, or
    // "" for a tile face down.
    void setSpokenFace(const QString& spoken);
    void setHolderColour(const QColor& colour);
    void showPictureFrame(bool show);
    // Loads a stored picture from the picture folder and fits it, centred,
    // into the picture frame; false (and the error reported) when it cannot
    // be shown.
    bool showPicture(const QString& fileName);
    // Hides every control, for a tile the deal does not use.
    void hide();
    // Moves the face, the frame and a picture on show by step.
    void moveBy(const QPoint& step);
    // Deletes the controls once the event loop is back.
    void deleteControls();

    MemoryTileFace* lblCard = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Shape1 = nullptr;
    QLabel* imageHolder = nullptr;
    QLabel* Image1 = nullptr;
    bool pictureLoaded = false;
    // The word's picture could not be shown in this deal; the tile shows the
    // name instead and does not try again.
    bool pictureFailed = false;

private:
    void fitText();
    void placePicture();

    double m_scale = 1.0;
    QColor m_highlight;
    // The picture as read, kept to be fitted again when the board grows.
    QImage m_picture;
    // Its size on a board of the usual size.
    QSize m_pictureSize;
};
