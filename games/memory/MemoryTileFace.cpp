#include "games/memory/MemoryTileFace.h"

#include "games/memory/MemoryControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// A tile is pressed to turn it: screen readers hear a button, named by its
// face ("Hidden" or the word), with a press action.
class MemoryTileAccessible : public QAccessibleWidget
{
public:
    explicit MemoryTileAccessible(MemoryTileFace* face)
        : QAccessibleWidget(face, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked(int)"));
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        auto* face = static_cast<MemoryTileFace*>(widget());
        if (action == pressAction() && face->isEnabled())
            face->turnFromKeyboard();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* tileFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("MemoryTileFace") && object && object->isWidgetType())
        return new MemoryTileAccessible(static_cast<MemoryTileFace*>(object));
    return nullptr;
}

} // namespace

MemoryTileFace::MemoryTileFace(int index, QWidget* parent)
    : QLabel(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("lblCard_%1").arg(index));
    setAutoFillBackground(true);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    static const bool installed = [] {
        QAccessible::installFactory(&tileFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void MemoryTileFace::setTurnable(bool turnable)
{
    m_turnable = turnable;
    if (turnable || !m_turningFromKeyboard || !hasFocus())
        setEnabled(turnable);
}

void MemoryTileFace::turnFromKeyboard()
{
    m_turningFromKeyboard = true;
    Q_EMIT clicked(m_index);
    m_turningFromKeyboard = false;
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
        turnFromKeyboard();
        return;
    }
    QLabel::keyPressEvent(event);
}

void MemoryTileFace::focusInEvent(QFocusEvent* event)
{
    // The highlight follows the learner's Tab; the focus the game puts on
    // the first tile when play starts leaves the board as it is drawn.
    if (event->reason() != Qt::OtherFocusReason)
        Q_EMIT pointerOver(m_index);
    QLabel::focusInEvent(event);
}

void MemoryTileFace::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    // Only the learner moving on ends the grace of the tile just turned: a
    // message box or another window in front leaves it as it is.
    const bool movedOn = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::MouseFocusReason || event->reason() == Qt::OtherFocusReason;
    if (!m_turnable && movedOn)
        setEnabled(false);
}
