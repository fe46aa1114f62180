#pragma once

// The learning record's settings, kept in the settings table as
// setting::desiredRetention (percent).

// The chance of recall the schedule aims for when a word comes due, 0.70..0.99.
double desiredRetentionSetting();
bool setDesiredRetentionSetting(double retention);
