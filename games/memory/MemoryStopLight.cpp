#include "games/memory/MemoryStopLight.h"

#include "games/GameArtwork.h"
#include "games/GameFonts.h"
#include "games/memory/MemoryControls.h"
#include "games/memory/MemoryRules.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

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

QString cssColour(long long colourValue)
{
    return cssColour(colourFromSetting(colourValue));
}

QLabel* passiveLabel(QWidget* parent, const QString& name, const QRect& where)
{
    QLabel* label = passiveLabel(parent, name);
    label->setGeometry(where);
    return label;
}

} // namespace

MemoryStopLight::MemoryStopLight(QWidget* window)
{
    m_frame = passiveLabel(window, QStringLiteral("StopLightFrame"), housingRect);
    m_frame->setPixmap(gameArtwork(QStringLiteral(":/games/memory/stoplight"), housingRect.size()));
    for (int lamp = 0; lamp < 3; ++lamp) {
        m_lamps[lamp] = passiveLabel(window, QStringLiteral("StopLight1_%1").arg(lamp),
                                     QRect(lampLeft, lampTops[lamp], lampSize, lampSize));
    }
    m_ready = passiveLabel(window, QStringLiteral("lblReady"), readyRect);
    m_ready->setAlignment(Qt::AlignCenter);
}

void MemoryStopLight::setLamp(int lamp, long long colourValue)
{
    m_lamps[lamp]->setStyleSheet(QStringLiteral("background-color: %1; border: 2px solid rgb(18, 18, 18);"
                                                " border-radius: %2px;")
                                     .arg(cssColour(colourValue))
                                     .arg(lampSize / 2));
}

void MemoryStopLight::setReady(const char* text, long long colourValue)
{
    m_ready->setText(QCoreApplication::translate("MemoryStopLight", text));
    m_ready->setStyleSheet(QStringLiteral("background-color: black; color: %1;").arg(cssColour(colourValue)));
    gamefonts::fit(m_ready, 9, true, {m_ready->text()});
}

void MemoryStopLight::setState(int state)
{
    switch (state) {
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
