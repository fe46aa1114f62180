// The translations: which one the desktop's language picks, and whether each
// shipped translation covers every text of the program with its placeholders
// and keyboard mnemonics intact.
#include "app/core/Mnemonics.h"
#include "app/core/Translations.h"
#include "games/GameArtwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or one per plural form
    bool finished = false;
};

// An element's text; lupdate writes a control character such as the "\r"
// of "\r\n" as <byte value="xd"/> inside it.
QString readText(QXmlStreamReader& xml)
{
    const QString element = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == element)
            break;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
    }
    return text;
}

QList<Message> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages << current;
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = readText(xml);
        } else if (name == QLatin1String("message")) {
            current = Message{context, {}, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            current.source = readText(xml);
        } else if (name == QLatin1String("comment")) {
            current.comment = readText(xml);
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            current.finished = type.isEmpty();
            // A plain translation holds its text; a plural one a text per form.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    current.translations << readText(xml);
                else if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
                    text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            }
            if (current.translations.isEmpty())
                current.translations << text;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QString key(const Message& m)
{
    return m.context + QChar(1) + m.source + QChar(1) + m.comment;
}

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(?:n|L?[1-9][0-9]?)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// What is wrong with one translated text of a message: empty, placeholders
// other than the source's, or a mnemonic lost or added.
QStringList textFaults(const QString& where, const QString& source, const QString& text, bool plural)
{
    QStringList faults;
    if (text.trimmed().isEmpty())
        faults << where + QStringLiteral(": empty translation");
    QSet<QString> expected = placeholders(source);
    QSet<QString> got = placeholders(text);
    // A plural form may write the number out ("ein Wort").
    if (plural) {
        expected.remove(QStringLiteral("%n"));
        got.remove(QStringLiteral("%n"));
    }
    if (expected != got)
        faults << where + QStringLiteral(": placeholders differ in \"%1\"").arg(text);
    if (mnemonicLetter(source).isNull() != mnemonicLetter(text).isNull())
        faults << where + QStringLiteral(": mnemonic lost or added in \"%1\"").arg(text);
    return faults;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void languageFollowsTheDesktop_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de_DE" << "de";
        QTest::newRow("Austrian German") << "de_AT" << "de";
        QTest::newRow("Swiss German") << "de_CH" << "de";
        QTest::newRow("English") << "en_US" << "";
        QTest::newRow("British English") << "en_GB" << "";
        QTest::newRow("French, no translation") << "fr_FR" << "";
        QTest::newRow("C") << "C" << "";
    }
    void languageFollowsTheDesktop()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(translationLanguageFor(QLocale(locale)), language);
    }

    // The German translation installed turns the program's texts and Qt's
    // standard buttons into German; English needs no translation at all.
    void installedTranslationIsUsed()
    {
        QCOMPARE(installTranslations(QLocale(QStringLiteral("en_US"))), QString());
        QCOMPARE(QCoreApplication::translate("HelpWindow", "Close"), QStringLiteral("Close"));
        QCOMPARE(installTranslations(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("HelpWindow", "Close"), QStringLiteral("Schließen"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    // The words drawn on the game artwork are found in it, and drawn in
    // German once the German translation is in use (the test above installs
    // it): a changed artwork text would otherwise stay English unnoticed.
    void artworkWordsFollowTheLanguage()
    {
        QCOMPARE(interfaceLanguage(), QStringLiteral("de"));
        const QStringList artwork{QStringLiteral(":/games/memory/background"),
                                  QStringLiteral(":/games/fillblank/background")};
        QSet<QString> drawn;
        for (const QString& name : artwork) {
            QFile file(name + QStringLiteral(".svg"));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray english = file.readAll();
            const QByteArray german = translatedArtwork(name + QStringLiteral(".svg"));
            QVERIFY2(!german.isEmpty(), qPrintable(name + QStringLiteral(" has no words to translate")));
            for (const char* words : artworkWords) {
                const QString shown = QCoreApplication::translate("GameArtwork", words);
                if (!english.contains(words))
                    continue;
                drawn << QLatin1String(words);
                QVERIFY(shown != QLatin1String(words));
                QVERIFY2(german.contains(shown.toUtf8()) && !german.contains(words), qPrintable(shown));
            }
            const QPixmap picture = gameArtwork(name, QSize(300, 200));
            QVERIFY2(!picture.isNull(), qPrintable(name));
        }
        for (const char* words : artworkWords)
            QVERIFY2(drawn.contains(QLatin1String(words)), words);
    }

    // What a translator has finished keeps the source's placeholders and
    // keeps (or leaves out) its keyboard mnemonic; the template the build
    // makes holds the program's texts.
    void translationsKeepPlaceholdersAndMnemonics()
    {
        const QList<Message> wanted = readTs(QStringLiteral(GLOSSAROO_TRANSLATION_TEMPLATE));
        QVERIFY2(wanted.size() > 30, "the template holds too few texts: is lupdate finding them?");
        QSet<QString> keys;
        for (const Message& m : wanted)
            keys << key(m);
        QVERIFY(keys.contains(key(Message{QStringLiteral("HelpWindow"), QStringLiteral("Close"), {}, {}, false})));
        const QStringList files = QDir(QStringLiteral(GLOSSAROO_TRANSLATIONS_DIR))
                                      .entryList({QStringLiteral("glossaroo_*.ts")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("glossaroo_de.ts")));
        QStringList faults;
        for (const QString& name : files) {
            for (const Message& m : readTs(QStringLiteral(GLOSSAROO_TRANSLATIONS_DIR "/") + name)) {
                if (!m.finished)
                    continue;
                const QString where = QStringLiteral("%1 [%2] \"%3\"").arg(name, m.context, m.source);
                for (const QString& text : m.translations)
                    faults << textFaults(where, m.source, text, m.translations.size() > 1);
            }
        }
        if (!faults.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size()) + faults.join(QLatin1Char('\n'))));
    }

    // Every shipped translation is checked against the template the build
    // makes from the sources: a text missing or left unfinished, a lost
    // placeholder or two mnemonics on one text is a fault a learner would see.
    void shippedTranslationsAreComplete()
    {
        const QList<Message> wanted = readTs(QStringLiteral(GLOSSAROO_TRANSLATION_TEMPLATE));
        QVERIFY2(wanted.size() > 100, "the template holds too few texts: is lupdate finding them?");
        const QStringList files = QDir(QStringLiteral(GLOSSAROO_TRANSLATIONS_DIR))
                                      .entryList({QStringLiteral("glossaroo_*.ts")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& name : files) {
            QHash<QString, Message> shipped;
            for (const Message& m : readTs(QStringLiteral(GLOSSAROO_TRANSLATIONS_DIR "/") + name))
                shipped.insert(key(m), m);
            QStringList faults;
            for (const Message& m : wanted) {
                const auto found = shipped.constFind(key(m));
                const QString where = QStringLiteral("%1 [%2] \"%3\"").arg(name, m.context, m.source);
                if (found == shipped.cend()) {
                    faults << where + QStringLiteral(": missing (run make update-translations)");
                    continue;
                }
                if (!found->finished || found->translations.isEmpty()) {
                    faults << where + QStringLiteral(": not translated");
                    continue;
                }
                for (const QString& text : found->translations)
                    faults << textFaults(where, m.source, text, found->translations.size() > 1);
            }
            if (!faults.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size()) + faults.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
