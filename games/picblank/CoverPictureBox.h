#pragma once

#include "pictures/CoverPatterns.h"

#include <QWidget>

// A picture box that shows a cover surface: whatever has been drawn on the
// surface stays on show when the window repaints. The surface keeps its size;
// a box made larger shows it stretched to fill the box.
class CoverPictureBox : public QWidget
{
    Q_OBJECT
public:
    CoverPictureBox(QSize size, QWidget* parent = nullptr);

    CoverSurface& surface() { return m_surface; }
    const CoverSurface& surface() const { return m_surface; }

    QSize sizeHint() const override { return m_surface.image().size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CoverSurface m_surface;
};
