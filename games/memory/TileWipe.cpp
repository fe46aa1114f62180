/*
 * Animates covers over one or two tile faces on a timer. start sizes and shows the covers, each
 * tick of step resizes them, and finish hides them, signalling when a hiding wipe is done. follow
 * moves the covers with faces that changed place mid-wipe.
 */
#include "games/memory/TileWipe.h"

#include "app/core/FatalError.h"
#include "app/core/TimeScale.h"
#include "games/memory/MemoryControls.h"

#include <QTimer>
#include <QWidget>

namespace {
constexpr int wipeStepMs = 20;
constexpr int wipeSteps = 8;
}

TileWipe::TileWipe(QWidget* window)
    : QObject(window)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("wipeTimer"));
    for (QWidget*& cover : m_cover) {
        cover = new QWidget(window);
        cover->setAttribute(Qt::WA_TransparentForMouseEvents);
        cover->setAutoFillBackground(true);
        cover->hide();
    }
    connect(m_timer, &QTimer::timeout, this, [this] { guarded("MemoryGame.wipeStep", [this] { step(); }); });
}

void TileWipe::start(Kind kind, const QRect& first, const QRect& second, const QColor& colour)
{
    // A running wipe is ended first, so a hide in progress still emits hidden before its covers
    // are taken over.
    if (m_kind != Kind::None)
        finish();
    m_kind = kind;
    m_faces[0] = first;
    m_faces[1] = second;
    m_steps = 0;
    for (int k = 0; k < 2; ++k) {
        if (m_faces[k].isEmpty())
            continue;
        setWindowColour(m_cover[k], colour);
        m_cover[k]->setGeometry(m_faces[k]);
        // A hide starts with an empty cover at the face's right edge; a reveal starts fully
        // covered.
        if (kind == Kind::Hide)
            m_cover[k]->resize(0, m_cover[k]->height());
        m_cover[k]->show();
        m_cover[k]->raise();
    }
    m_timer->start(scaledMs(wipeStepMs));
}

void TileWipe::follow(const QRect& first, const QRect& second)
{
    if (m_kind == Kind::None)
        return;
    const QRect moved[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        if (m_faces[k].isEmpty() || moved[k].isEmpty())
            continue;
        const QRect& old = m_faces[k];
        const QRect cover = m_cover[k]->geometry();
        // The same share of the face stays covered, from the same side.
        const int covered = old.width() > 0 ? cover.width() * moved[k].width() / old.width() : 0;
        m_faces[k] = moved[k];
        // A 100-pixel face half covered (cover 50 wide) that grows to 120 pixels keeps 50*120/100
        // = 60 pixels covered, still against its right edge.
        m_cover[k]->setGeometry(moved[k].right() + 1 - covered, moved[k].top(), covered, moved[k].height());
    }
}

void TileWipe::step()
{
    if (m_kind == Kind::None) {
        m_timer->stop();
        return;
    }
    // Ticks 1 to 7 draw; the eighth calls finish, so no full-width step is ever drawn.
    if (++m_steps >= wipeSteps) {
        finish();
        return;
    }
    for (int k = 0; k < 2; ++k) {
        if (m_faces[k].isEmpty())
            continue;
        const QRect& face = m_faces[k];
        // For a 100-pixel face at step 3, a reveal leaves 100*5/8 = 62 pixels covered and a hide
        // covers 100*3/8 = 37, as integer division rounds down.
        const int covered = m_kind == Kind::Reveal ? face.width() * (wipeSteps - m_steps) / wipeSteps
                                                   : face.width() * m_steps / wipeSteps;
        // A reveal uncovers the face from the left, a hide covers it from the right.
        m_cover[k]->setGeometry(face.right() + 1 - covered, face.top(), covered, face.height());
    }
}

void TileWipe::finish()
{
    // The kind is read before stop clears it, so only a hiding wipe emits hidden.
    const Kind kind = m_kind;
    stop();
    if (kind == Kind::Hide)
        Q_EMIT hidden();
}

void TileWipe::stop()
{
    m_timer->stop();
    m_kind = Kind::None;
    for (QWidget* cover : m_cover)
        cover->hide();
}
