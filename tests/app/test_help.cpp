// The help pages in the interface's language: which page opens, the English
// page standing in for one not written in a language, and the German pages
// matching the English ones link for link and picture for picture.
#include "app/HelpWindow.h"
#include "app/ShellServices.h"
#include "app/core/HelpPages.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

namespace {

// Returns an empty string when the file cannot be opened, so a missing page and an empty one look
// alike; the German page check and the link check below both treat an empty result as a page that
// is not there.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Makes the parent folders first, so a fixture such as help/de/index.html can be written in one
// call. A failed open marks the test as failed but only returns from this helper, so the caller
// goes on.
void writeText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Every value of an attribute in a page ("href", "src", "id"), in order.
QStringList attributeValues(const QString& html, const QString& attribute)
{
    // Matches the name followed by =" and a double-quoted value, in any letter case; single-quoted
    // or unquoted values are not found. For example, <a HREF="x.html#top"> yields "x.html#top"
    // when asked for "href".
    const QRegularExpression pattern(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(attribute),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList values;
    for (auto it = pattern.globalMatch(html); it.hasNext();)
        values << it.next().captured(1);
    return values;
}

// Takes everything after the first "<style" and cuts it at the first "</style>" that follows, so
// the result starts with the rest of the opening tag. A page without a style element gives an
// empty string, so two such pages compare equal.
QString styleSheet(const QString& html)
{
    return html.section(QStringLiteral("<style"), 1).section(QStringLiteral("</style>"), 0, 0);
}

// Parses the markup with Qt's rich-text reader and collapses runs of whitespace, so comparisons
// ignore tags and the line breaks in the source.
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// The shipped help pages, found under the folder named by the GLOSSAROO_RESOURCES environment
// variable.
QString helpFolder()
{
    return qEnvironmentVariable("GLOSSAROO_RESOURCES") + QStringLiteral("/help");
}

} // namespace

// The fixture folder lives as long as the test object. initTestCase fills it once, and every test
// function reads the same three pages.
class TestHelp : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    // A help folder with an English page not written in German yet.
    QString fixtureHelp() const { return scratch.filePath(QStringLiteral("help")); }

private Q_SLOTS:
    void initTestCase()
    {
        // If the temporary folder could not be made, every fixture write would fail, so the tests
        // stop here.
        QVERIFY(scratch.isValid());
        // Each page holds only its %1 text, so the plain text of the two English pages reads
        // "Contents" and "Extra".
        const QString page = QStringLiteral("<html><body><p>%1</p></body></html>");
        writeText(fixtureHelp() + QStringLiteral("/index.html"), page.arg(QStringLiteral("Contents")));
        writeText(fixtureHelp() + QStringLiteral("/extra.html"), page.arg(QStringLiteral("Extra")));
        // The German contents page links relatively to extra.html, which resolves to
        // de/extra.html. No such file is written, so following the link needs the English
        // fallback.
        writeText(fixtureHelp() + QStringLiteral("/de/index.html"),
                  QStringLiteral("<html><body><p><a href=\"extra.html\">Mehr</a></p></body></html>"));
    }

    // An empty language stands for English, and the expected path is relative to the fixture
    // folder. The last row shows that when no language has the page, the English path is returned
    // even though that file does not exist.
    void pageForTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("opened");
        QTest::newRow("English") << "" << "index.html" << "index.html";
        QTest::newRow("German") << "de" << "index.html" << "de/index.html";
        QTest::newRow("German, page not written yet") << "de" << "extra.html" << "extra.html";
        QTest::newRow("French, no pages") << "fr" << "index.html" << "index.html";
        QTest::newRow("a page no language has") << "de" << "none.html" << "none.html";
    }
    // The page in the interface's language where it exists, English otherwise.
    void pageForTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, opened);
        // Both sides are absolute paths joined by QDir::filePath, so the comparison is between
        // plain strings.
        QCOMPARE(helpPagePath(fixtureHelp(), language, page), QDir(fixtureHelp()).filePath(opened));
    }

    // Only a page missing inside a language folder falls back. A path missing in English too is
    // returned as asked. img is not treated as a language folder, so img/extra.html stays even
    // though extra.html exists at the top.
    void linkToAPageNotWrittenYet_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("opened");
        QTest::newRow("German page there") << "de/index.html" << "de/index.html";
        QTest::newRow("German page missing") << "de/extra.html" << "extra.html";
        QTest::newRow("missing in every language") << "de/none.html" << "de/none.html";
        QTest::newRow("English page missing") << "none.html" << "none.html";
        QTest::newRow("not a language folder") << "img/extra.html" << "img/extra.html";
    }
    // A link followed from a translated page to a page the language does not
    // have yet opens the English page rather than an error.
    void linkToAPageNotWrittenYet()
    {
        QFETCH(QString, asked);
        QFETCH(QString, opened);
        const QDir help(fixtureHelp());
        // The asked and the expected paths are both made absolute the same way.
        QCOMPARE(helpPageOrEnglish(help.filePath(asked)), help.filePath(opened));
    }

    // The help window follows the link so too.
    void helpWindowFallsBackToEnglish()
    {
        // The caller owns the returned window and deletes it at the end.
        HelpWindow* window = HelpWindow::showPage(QDir(fixtureHelp()).filePath(QStringLiteral("de/index.html")));
        QTextBrowser* browser = window->browser();
        // The only text on the German fixture page is its link, "Mehr".
        QCOMPARE(plainText(browser->toHtml()), QStringLiteral("Mehr"));
        // The relative URL resolves against the browser's current source, de/index.html, so the
        // browser is asked for de/extra.html and must land on the English file.
        browser->setSource(QUrl(QStringLiteral("extra.html")));
        QCOMPARE(browser->source().toLocalFile(), QDir(fixtureHelp()).filePath(QStringLiteral("extra.html")));
        QCOMPARE(plainText(browser->toHtml()), QStringLiteral("Extra"));
        delete window;
    }

    // Help opens in English until the German translation is installed, then
    // on the German contents page, whose links stay among the German pages.
    void helpOpensInTheInterfaceLanguage()
    {
        // Points the program at the shipped resources, so showHelp opens the real help pages
        // rather than the fixture.
        setProgramFolder(qEnvironmentVariable("GLOSSAROO_RESOURCES"));
        const QDir help(helpFolder());

        // With no translation installed, the interface language is empty, which helpPagePath
        // treats as English.
        QCOMPARE(interfaceLanguage(), QString());
        showHelp();
        QVERIFY(HelpWindow::current());
        QCOMPARE(HelpWindow::current()->browser()->source().toLocalFile(), help.filePath(QStringLiteral("index.html")));
        // The English window is deleted before the language changes, so the German window is
        // checked on its own.
        delete HelpWindow::current();

        // Installing for the de_DE locale reports the language it chose, "de".
        QCOMPARE(installTranslations(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
        QCOMPARE(interfaceLanguage(), QStringLiteral("de"));
        showHelp();
        HelpWindow* window = HelpWindow::current();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Glossaroo-Hilfe"));
        QTextBrowser* browser = window->browser();
        QCOMPARE(browser->source().toLocalFile(), help.filePath(QStringLiteral("de/index.html")));
        QVERIFY(plainText(browser->toHtml()).contains(QStringLiteral("Erste Schritte")));
        // A relative link followed from the German contents page stays in de/, because the German
        // wizard page exists.
        browser->setSource(QUrl(QStringLiteral("wizard.html")));
        QCOMPARE(browser->source().toLocalFile(), help.filePath(QStringLiteral("de/wizard.html")));
        // home() goes back to the browser's first source, which is the German contents page and
        // not the English one.
        browser->home();
        QCOMPARE(browser->source().toLocalFile(), help.filePath(QStringLiteral("de/index.html")));
        delete window;
    }

    // Every English page has its German page: written in German, with the
    // same links, anchors and pictures, every link leading to a German page
    // (and anchor) that exists and every picture to a file that exists, and
    // the same style sheet, so the pages read alike on any desktop colours.
    void everyPageHasItsGermanPage()
    {
        const QDir english(helpFolder());
        const QDir german(english.filePath(QStringLiteral("de")));
        // Only top-level pages are listed: QDir::Files leaves out the de folder itself.
        const QStringList pages = english.entryList({QStringLiteral("*.html")}, QDir::Files);
        // Guards against a wrong or empty folder, which would let the loop pass without checking
        // anything.
        QVERIFY(pages.size() > 5);
        // Faults are gathered instead of failing at the first one, so one run lists every page
        // that needs work.
        QStringList faults;
        for (const QString& page : pages) {
            const QString source = readText(english.filePath(page));
            const QString translated = readText(german.filePath(page));
            // readText gives an empty string for a missing file, so a missing German page is
            // reported once and its other checks are skipped.
            if (translated.isEmpty()) {
                faults << page + QStringLiteral(": no German page");
                continue;
            }
            if (!translated.contains(QLatin1String("<html lang=\"de\">")))
                faults << page + QStringLiteral(": not marked as German");
            // Equal plain text means the German page is a copy of the English one that was never
            // translated.
            if (plainText(translated) == plainText(source))
                faults << page + QStringLiteral(": not translated");
            if (styleSheet(translated) != styleSheet(source))
                faults << page + QStringLiteral(": style sheet differs");
            // Values are compared as ordered lists, so a link that sits in another place on the
            // German page also counts as a difference.
            for (const QString& attribute : {QStringLiteral("href"), QStringLiteral("id")}) {
                if (attributeValues(translated, attribute) != attributeValues(source, attribute))
                    faults << page + QStringLiteral(": %1 values differ: %2 instead of %3")
                                         .arg(attribute, attributeValues(translated, attribute).join(QLatin1Char(' ')),
                                              attributeValues(source, attribute).join(QLatin1Char(' ')));
            }
            QStringList pictures;
            // Picture paths are resolved from the German folder, so each src must name a file that
            // exists when seen from de/.
            for (const QString& src : attributeValues(translated, QStringLiteral("src"))) {
                // Only file names are compared, so the German page may reach the same picture by
                // another relative path: "../img/a.png" and "img/a.png" both give "a.png".
                pictures << QFileInfo(src).fileName();
                if (!QFileInfo::exists(german.filePath(src)))
                    faults << page + QStringLiteral(": picture %1 not found").arg(src);
            }
            QStringList englishPictures;
            for (const QString& src : attributeValues(source, QStringLiteral("src")))
                englishPictures << QFileInfo(src).fileName();
            if (pictures != englishPictures)
                faults << page + QStringLiteral(": pictures differ from the English page");
            for (const QString& href : attributeValues(translated, QStringLiteral("href"))) {
                // Links with a scheme lead out of the help and are not checked.
                if (href.contains(QLatin1String("://")))
                    continue;
                // "wizard.html#steps" gives the target "wizard.html" and the anchor "steps".
                // "#steps" gives an empty target, meaning the same page. Without a '#', the anchor
                // is empty.
                const QString target = href.section(QLatin1Char('#'), 0, 0);
                const QString anchor = href.section(QLatin1Char('#'), 1);
                // Targets are looked up among the German pages, so every link inside the help must
                // lead to a German page.
                const QString targetText = readText(german.filePath(target.isEmpty() ? page : target));
                if (targetText.isEmpty())
                    faults << page + QStringLiteral(": link %1 leads nowhere").arg(href);
                else if (!anchor.isEmpty() && !attributeValues(targetText, QStringLiteral("id")).contains(anchor))
                    faults << page + QStringLiteral(": link %1 finds no anchor").arg(href);
            }
        }
        // The reverse check: each German page must have an English page of the same name.
        for (const QString& page : german.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            if (!pages.contains(page))
                faults << page + QStringLiteral(": a German page with no English one");
        }
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// QTEST_MAIN creates the application object that the widget tests need and runs the private slots
// in their declared order.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
