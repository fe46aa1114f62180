#include "games/memory/MemoryTileFace.h"

#include "games/memory/MemoryControls.h"

#include <QKeyEvent>
#include <QMouseEvent>

MemoryTileFace::MemoryTileFace(int index, QWidget* parent)
    : QLabel(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("lblCard_%1").arg(index));
    setAutoFillBackground(true);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void MemoryTileFace::setFaceColour(const QColor& colour)
{
    m_colour = colour;
    // A disabled (face-up) tile keeps its colour.
    setWindowColour(this, colour);
}

void MemoryTileFace::mousePressEvent(QMouseEvent* event)
{
    // Taken here so the release comes back to this face.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void MemoryTileFace::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        Q_EMIT clicked(m_index);
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void MemoryTileFace::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT pointerOver(m_index);
    QLabel::mouseMoveEvent(event);
}

void MemoryTileFace::enterEvent(QEnterEvent* event)
{
    Q_EMIT pointerOver(m_index);
    QLabel::enterEvent(event);
}

void MemoryTileFace::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        Q_EMIT clicked(m_index);
        return;
    }
    QLabel::keyPressEvent(event);
}

void MemoryTileFace::focusInEvent(QFocusEvent* event)
{
    Q_EMIT pointerOver(m_index);
    QLabel::focusInEvent(event);
}
