#pragma once

#include "app/core/SpeechSettings.h"

#include <QString>

// The sounds of an English text written in IPA, worked out on this computer
// by the eSpeak NG library: British English for Accent::British and
// Accent::Any, American English for Accent::American. Nothing is stored.
class Ipa
{
public:
    // The transcription without slashes ("θˈʌɹə"), or "" when the text is
    // empty or the library cannot be used.
    static QString transcribe(const QString& text, Accent accent);

    // The text shown beside a pronunciation: "/θˈʌɹə/", or "" for none.
    static QString shown(const QString& text, Accent accent);

    // Loads the library's data now rather than on the first word.
    static void prepare();
};
