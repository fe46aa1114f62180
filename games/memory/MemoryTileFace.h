#pragma once

#include <QLabel>

// The face of one Memory tile: an opaque label in the tile's face colour that
// reports clicks and the pointer passing over it. The text, highlight frame
// and picture above it let the mouse through, so the face gets every click
// on its tile. A disabled face gets none. From the keyboard, Tab moves
// between the faces (the highlight frame follows) and Space or Enter turns
// the one that has the focus.
class MemoryTileFace : public QLabel
{
    Q_OBJECT

public:
    MemoryTileFace(int index, QWidget* parent);

    int index() const { return m_index; }
    // Whether the tile can be turned now. A tile that cannot is disabled,
    // except one just turned from the keyboard (or by a screen reader): it
    // keeps the focus, so a screen reader says its face, until the learner
    // moves on. A tile turned with the mouse is disabled at once.
    void setTurnable(bool turnable);
    // Turns the tile as Space does.
    void turnFromKeyboard();
    void setFaceColour(const QColor& colour);
    QColor faceColour() const { return m_colour; }

Q_SIGNALS:
    void clicked(int index);
    void pointerOver(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_index = 0;
    bool m_turnable = true;
    bool m_turningFromKeyboard = false;
    QColor m_colour;
};
