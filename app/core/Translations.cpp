/*
 * Picks and installs the interface translation. translationLanguageFor walks the locale's
 * preferred languages, trimming each from the right until a bundled .qm file exists or English
 * ends the search. installTranslations loads that file plus Qt's own and records the language and
 * locale in file-level state, which interfaceLanguage and interfaceLocale return.
 */
#include "app/core/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString translationsFolder = QStringLiteral(":/translations");

// Stays English until installTranslations loads a translation; a failed load leaves both values as
// they were.
QLocale installedLocale(QLocale::English);
QString installedLanguage;

QString programTranslationFile(const QString& language)
{
    return translationsFolder + QStringLiteral("/glossaroo_") + language + QStringLiteral(".qm");
}

} // namespace

QString translationLanguageFor(const QLocale& locale)
{
    for (const QString& wanted : locale.uiLanguages()) {
        // "de-DE" is tried as "de_DE", then as "de".
        QString language = wanted;
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!language.isEmpty()) {
            if (language == QLatin1String("en") || language == QLatin1String("C"))
                return {};
            if (QFile::exists(programTranslationFile(language)))
                return language;
            const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
            // With no '_' left, or only one at the very start, the text empties and the search
            // moves on to the next preferred language.
            language = cut > 0 ? language.left(cut) : QString();
        }
    }
    return {};
}

QString interfaceLanguage()
{
    return installedLanguage;
}

QLocale interfaceLocale()
{
    return installedLocale;
}

QString installTranslations(const QLocale& locale)
{
    const QString language = translationLanguageFor(locale);
    if (language.isEmpty())
        return {};
    // Parented to the application object, so it is deleted together with it.
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(programTranslationFile(language))) {
        delete program;
        return {};
    }
    QCoreApplication::installTranslator(program);
    installedLocale = QLocale(language);
    installedLanguage = language;
    // Qt's own texts (the standard buttons of the file and message dialogs)
    // in the same language, where the system has them.
    auto* qt = new QTranslator(QCoreApplication::instance());
    // A missing Qt translation is no failure: the program's translation stays installed and its
    // language is still returned.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}
