#pragma once

class SplashScreen;

// The outcome of starting the program.
enum class StartResult {
    Running,        // splash shown, settings and topics loaded
    DatabaseFailed, // the notebook could not be opened (already reported)
};

// Opens the notebook, registers the data-file type, shows the splash window,
// reads the general settings and loads the topic list. The splash window is
// made here and returned through splash. The topics' word counts follow as
// soon as the splash window is drawn (finishStart).
StartResult startProgram(SplashScreen*& splash);

// Reads what start-up left for after the splash window was drawn, if that
// has not happened yet; every window after the splash calls it first.
void finishStart();
