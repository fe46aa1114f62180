#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

class QTimer;
class QWidget;

// The wipe that turns Memory tiles: a cover in the hidden-face colour slides
// off a face to reveal it (from the left), or over one or two faces to hide
// them again (from the right). One wipe at a time, on its own timer
// ("wipeTimer"); the covers lie on the game window above the tiles.
class TileWipe : public QObject
{
    Q_OBJECT
public:
    enum class Kind { None, Reveal, Hide };

    explicit TileWipe(QWidget* window);

    // Starts a wipe over one face, or two (second empty for one). A wipe
    // still running is finished first.
    void start(Kind kind, const QRect& first, const QRect& second, const QColor& colour);
    // The faces of the wipe in progress moved (the board changed size): the
    // covers go on over them there.
    void follow(const QRect& first, const QRect& second);
    // Ends the wipe in progress at once.
    void finish();
    // Stops without ending (the window is going away).
    void stop();
    Kind kind() const { return m_kind; }
    // The face k (0 or 1) of the wipe in progress; empty when none.
    QRect face(int k) const { return m_kind == Kind::None ? QRect() : m_faces[k]; }

Q_SIGNALS:
    // A hiding wipe has covered its faces.
    void hidden();

private:
    void step();

    QTimer* m_timer = nullptr;
    QWidget* m_cover[2] = {};
    QRect m_faces[2];
    Kind m_kind = Kind::None;
    int m_steps = 0;
};
