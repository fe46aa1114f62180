#pragma once

#include <QLocale>
#include <QString>

// The interface follows the desktop's language where the program has a
// translation for it, and stays in English otherwise. The desktop's
// languages are tried in its order of preference; English, the language the
// program is written in, ends the search, so "en:de" stays English.

// The language code ("de") of the program's translation the locale's
// languages lead to, or an empty text for English.
QString translationLanguageFor(const QLocale& locale);

// Installs the program's translation for the locale's language, and Qt's own
// for the standard dialog buttons, on the running application. Returns the
// language code in use, empty for English.
QString installTranslations(const QLocale& locale = QLocale());

// The language code of the translation installed ("de"), empty while the
// interface is in English.
QString interfaceLanguage();

// The locale dates and numbers are written in beside the translated texts:
// the translation's language once one is installed, English before.
QLocale interfaceLocale();
