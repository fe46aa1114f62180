#include "games/picblank/CoverPictureBox.h"

#include <QPaintEvent>
#include <QPainter>

CoverPictureBox::CoverPictureBox(QSize size, QWidget* parent)
    : QWidget(parent)
    , m_surface(size)
{
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoverPictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface.image(), event->rect());
}
