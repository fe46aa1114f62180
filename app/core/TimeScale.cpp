/*
 * Holds one process-wide factor for timer intervals, read once from the environment and changeable
 * by tests.
 */
#include "app/core/TimeScale.h"

#include <QString>
#include <QtGlobal>
#include <cmath>

namespace {
double& scaleValue()
{
    static double scale = [] {
        bool ok = false;
        const double fromEnv = qEnvironmentVariable("GLOSSAROO_TIME_SCALE").toDouble(&ok);
        return ok && fromEnv >= 0 ? fromEnv : 1.0;
    }();
    return scale;
}
}

double timeScale()
{
    return scaleValue();
}

void setTimeScale(double scale)
{
    scaleValue() = scale < 0 ? 0 : scale;
}

int scaledMs(int milliseconds)
{
    if (milliseconds <= 0)
        return 0;
    // lround rounds halves away from zero, so 1500 ms at scale 0.001 gives 2 ms.
    return static_cast<int>(std::lround(milliseconds * scaleValue()));
}
