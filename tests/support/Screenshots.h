#pragma once

#include <QString>

class QWidget;

// Shared by the programs that save windows as PNGs for looking at.

// Call before the QApplication exists: offscreen, no speech, and the
// fixture and resource folders unless the environment names others.
void prepareScreenshotRun(const char* fixtures, const char* resources);

// The folder named on the command line (made when missing), or ".".
QString screenshotFolder(int argc, char** argv);

// Saves the widget as <folder>/<name>.png and says so; false when it could not.
bool saveScreenshot(QWidget* widget, const QString& folder, const QString& name);
