#pragma once

#include <QString>

class QWidget;

// Shared by the programs that save windows as PNGs for looking at.

// Call before the QApplication exists: offscreen, no speech, and the
// fixture and resource folders unless the environment names others.
void prepareScreenshotRun(const char* fixtures, const char* resources);

// Call right after the QApplication is made: dresses the run as a desktop
// the learner may have. The interface takes the desktop's language, as the
// program does (LANGUAGE=de for German), and the look comes from the
// environment variable GLOSSAROO_SHOT_LOOK:
// "dark" a dark colour scheme, "<n>pt" a desktop font of n points; unset or
// anything else leaves the desktop as it is. (QT_SCALE_FACTOR does the
// screen scale.)
void applyScreenshotLook();

// The folder named on the command line (made when missing), or ".".
QString screenshotFolder(int argc, char** argv);

// Saves the widget as <folder>/<name>.png and says so; false when it could not.
bool saveScreenshot(QWidget* widget, const QString& folder, const QString& name);
