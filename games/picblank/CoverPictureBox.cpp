/*
 * Paints a fixed-size surface image, pixel for pixel when the box matches it, stretched otherwise.
 */
#include "games/picblank/CoverPictureBox.h"

#include <QPaintEvent>
#include <QPainter>

CoverPictureBox::CoverPictureBox(QSize size, QWidget* parent)
    : QWidget(parent)
    , m_surface(size)
{
    resize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoverPictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // At equal size only the damaged rectangle is copied, and it covers every pixel there as an
    // opaque paint needs.
    if (size() == m_surface.image().size()) {
        painter.drawImage(event->rect(), m_surface.image(), event->rect());
        return;
    }
    // A box larger than the surface shows all of it, stretched.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_surface.image());
}
