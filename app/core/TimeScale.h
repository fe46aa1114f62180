#pragma once

// Every game timer interval goes through scaledMs, so a test can play a
// nine-second preview in milliseconds. The scale comes from the environment
// variable GLOSSAROO_TIME_SCALE (default 1) unless a test sets it.
double timeScale();
void setTimeScale(double scale);

// milliseconds x the time scale, never negative.
int scaledMs(int milliseconds);
