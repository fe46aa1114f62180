#include "app/core/Ipa.h"

#include <QByteArray>
#include <QLibrary>
#include <QMutex>
#include <QStringList>

#include <espeak-ng/speak_lib.h>

namespace {

// Longer texts are cut here: a pronunciation is a word or a phrase, and the
// transcription must stay quick enough to follow typing.
constexpr int longestText = 200;

// The library keeps one voice and one state for the whole process.
QMutex libraryLock;
bool initialised = false;
bool usable = false;
QByteArray currentVoice;

// The library is loaded when first needed (in the background at start-up),
// not with the program: it brings some twenty sound libraries along, which
// the splash window would otherwise wait for.
using Initialize = decltype(&espeak_Initialize);
using SetVoiceByName = decltype(&espeak_SetVoiceByName);
using TextToPhonemes = decltype(&espeak_TextToPhonemes);
Initialize initialize = nullptr;
SetVoiceByName setVoiceByName = nullptr;
TextToPhonemes textToPhonemes = nullptr;

bool ensureLibrary()
{
    if (!initialised) {
        initialised = true;
        QLibrary library(QStringLiteral("espeak-ng"), 1);
        initialize = reinterpret_cast<Initialize>(library.resolve("espeak_Initialize"));
        setVoiceByName = reinterpret_cast<SetVoiceByName>(library.resolve("espeak_SetVoiceByName"));
        textToPhonemes = reinterpret_cast<TextToPhonemes>(library.resolve("espeak_TextToPhonemes"));
        // Synchronous output with no sound device: only phonemes are wanted.
        // The library stays loaded for the whole run.
        usable = initialize && setVoiceByName && textToPhonemes
            && initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) > 0;
    }
    return usable;
}

bool useVoice(const QByteArray& name)
{
    if (currentVoice == name)
        return true;
    // Asking for phonemes with no voice set crashes the library, so nothing
    // is asked unless this succeeds.
    if (setVoiceByName(name.constData()) != EE_OK) {
        currentVoice.clear();
        return false;
    }
    currentVoice = name;
    return true;
}

} // namespace

void Ipa::prepare()
{
    QMutexLocker lock(&libraryLock);
    if (ensureLibrary())
        useVoice(QByteArrayLiteral("en"));
}

QString Ipa::transcribe(const QString& text, Accent accent)
{
    const QByteArray utf8 = text.simplified().left(longestText).toUtf8();
    if (utf8.isEmpty())
        return QString();
    QMutexLocker lock(&libraryLock);
    if (!ensureLibrary() || !useVoice(accent == Accent::American ? QByteArrayLiteral("en-us") : QByteArrayLiteral("en")))
        return QString();
    QStringList clauses;
    const void* rest = utf8.constData();
    // One call per clause; the library moves rest on and sets it to null at the end.
    while (rest) {
        const char* phonemes = textToPhonemes(&rest, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        const QString clause = QString::fromUtf8(phonemes).trimmed();
        if (!clause.isEmpty())
            clauses.append(clause);
    }
    return clauses.join(QLatin1Char(' '));
}

QString Ipa::shown(const QString& text, Accent accent)
{
    const QString ipa = transcribe(text, accent);
    return ipa.isEmpty() ? QString() : QLatin1Char('/') + ipa + QLatin1Char('/');
}
