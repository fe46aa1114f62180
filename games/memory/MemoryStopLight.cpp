/*
 * Draws the Ready/Set/Go stoplight as plain labels on the game window: a housing image, three
 * round lamps and a caption. place() scales the fixed 96-dpi rectangles to the board, re-rendering
 * the artwork and restyling lamps, because border width and radius depend on size. setState steps
 * the light through 2, 1 and 0, while -1 hides it and resets it for the next preview. Colours are
 * kept in the settings-number form and converted through colourFromSetting.
 */
#include "games/memory/MemoryStopLight.h"

#include "games/GameArtwork.h"
#include "games/GameFonts.h"
#include "games/memory/MemoryControls.h"
#include "games/memory/MemoryRules.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPoint>

namespace {

// Geometry in pixels at 96 dots per inch.
constexpr QRect housingRect(42, 61, 55, 135);
constexpr int lampSize = 34;
constexpr int lampLeft = 53;
constexpr int lampTops[3] = {75, 115, 156};
constexpr QRect readyRect(28, 195, 82, 16);

// Lamp and label colours in the settings file's form (blue x 65536 + green x
// 256 + red).
constexpr long long lampRedLit = 255;
constexpr long long lampRedDim = 64;
constexpr long long lampYellowLit = 65535;
constexpr long long lampYellowDim = 16448;
constexpr long long lampGreenLit = 65280;
constexpr long long lampGreenDim = 16384;
constexpr int redLamp = 0;
constexpr int yellowLamp = 1;
constexpr int greenLamp = 2;

// This turns a settings-form number into a QColor and hands it to the QColor overload.
QString cssColour(long long colourValue)
{
    return cssColour(colourFromSetting(colourValue));
}

constexpr int lampBorder = 2;
constexpr double readyPoints = 9;

} // namespace

MemoryStopLight::MemoryStopLight(QWidget* window)
{
    m_frame = passiveLabel(window, QStringLiteral("StopLightFrame"));
    for (int lamp = 0; lamp < 3; ++lamp)
        m_lamps[lamp] = passiveLabel(window, QStringLiteral("StopLight1_%1").arg(lamp));
    m_ready = passiveLabel(window, QStringLiteral("lblReady"));
    m_ready->setAlignment(Qt::AlignCenter);
    // Placing at scale 1 with origin (0, 0) gives the labels a geometry before the window first
    // lays out the board.
    place(1.0, QPoint(0, 0));
}

void MemoryStopLight::place(double scale, const QPoint& origin)
{
    m_scale = scale;
    // Position and size are scaled separately, then offset: at scale 2 with origin (10, 0), the
    // housing lands at (94, 122) and is 110 x 270.
    const auto scaled = [&](const QRect& r) {
        return QRect(origin + QPoint(qRound(r.left() * scale), qRound(r.top() * scale)),
                     QSize(qRound(r.width() * scale), qRound(r.height() * scale)));
    };
    m_frame->setGeometry(scaled(housingRect));
    m_frame->setPixmap(gameArtwork(QStringLiteral(":/games/memory/stoplight"), m_frame->size()));
    for (int lamp = 0; lamp < 3; ++lamp) {
        m_lamps[lamp]->setGeometry(scaled(QRect(lampLeft, lampTops[lamp], lampSize, lampSize)));
        // Only lamps holding a non-zero value are restyled, so their border and radius follow the
        // new size.
        if (m_lampColours[lamp] != 0)
            setLamp(lamp, m_lampColours[lamp]);
    }
    m_ready->setGeometry(scaled(readyRect));
    if (!m_ready->text().isEmpty())
        gamefonts::fit(m_ready, readyPoints * m_scale, true, {m_ready->text()});
}

void MemoryStopLight::setLamp(int lamp, long long colourValue)
{
    m_lampColours[lamp] = colourValue;
    // The radius is half the width, which rounds the square lamp into a circle.
    m_lamps[lamp]->setStyleSheet(QStringLiteral("background-color: %1; border: %2px solid rgb(18, 18, 18);"
                                                " border-radius: %3px;")
                                     .arg(cssColour(colourValue))
                                     .arg(qRound(lampBorder * m_scale))
                                     .arg(m_lamps[lamp]->width() / 2));
}

void MemoryStopLight::setReady(const char* text, long long colourValue)
{
    // The text is translated at run time under the same context that QT_TRANSLATE_NOOP marks it
    // with.
    m_ready->setText(QCoreApplication::translate("MemoryStopLight", text));
    m_ready->setStyleSheet(QStringLiteral("background-color: black; color: %1;").arg(cssColour(colourValue)));
    gamefonts::fit(m_ready, readyPoints * m_scale, true, {m_ready->text()});
}

void MemoryStopLight::setState(int state)
{
    switch (state) {
    // Each step changes only the lamps that differ from the one before, so the states are meant to
    // come in the order 2, 1, 0, after a -1 reset.
    case 2:
        setReady(QT_TRANSLATE_NOOP("MemoryStopLight", "Ready"), lampRedLit);
        setLamp(redLamp, lampRedLit);
        break;
    case 1:
        setReady(QT_TRANSLATE_NOOP("MemoryStopLight", "Set"), lampYellowLit);
        setLamp(redLamp, lampRedDim);
        setLamp(yellowLamp, lampYellowLit);
        break;
    case 0:
        setReady(QT_TRANSLATE_NOOP("MemoryStopLight", "Go!"), lampGreenLit);
        setLamp(yellowLamp, lampYellowDim);
        setLamp(greenLamp, lampGreenLit);
        break;
    case -1:
        setVisible(false);
        setReady(QT_TRANSLATE_NOOP("MemoryStopLight", "Ready"), lampRedLit);
        setLamp(redLamp, lampRedLit);
        setLamp(yellowLamp, lampYellowDim);
        setLamp(greenLamp, lampGreenDim);
        break;
    default:
        break;
    }
}

void MemoryStopLight::setVisible(bool on)
{
    m_ready->setVisible(on);
    for (QLabel* lamp : m_lamps)
        lamp->setVisible(on);
    m_frame->setVisible(on);
}
