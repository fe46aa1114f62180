// The program's voice: English whatever the desktop's language, a window that
// never waits for the engine, one notice when nothing can speak, texts said
// in order, and the IPA shown beside a pronunciation.

#include "app/core/Ipa.h"
#include "app/core/QtSpeechBackend.h"
#include "app/core/Speech.h"
#include "app/core/SpeechService.h"
#include "app/core/SpeechSettings.h"
#include "notebook/DetailTab.h"
#include "notebook/IpaLabel.h"
#include "tests/speech/FakeSpeech.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// locale.name() spells these as "en_GB", "en_US", "en_AU" and "de_DE", which is how the expected
// "locale ..." log lines are written.
const QLocale british(QLocale::English, QLocale::UnitedKingdom);
const QLocale american(QLocale::English, QLocale::UnitedStates);
const QLocale australian(QLocale::English, QLocale::Australia);
const QLocale german(QLocale::German, QLocale::Germany);

// A desktop set up in German whose engine lists its German voice first.
const QList<SpeechVoice> desktopVoices = {
    {QStringLiteral("Anna"), german},
    {QStringLiteral("Joey"), american},
    {QStringLiteral("Brian"), british},
    {QStringLiteral("Amy"), british},
    {QStringLiteral("Olivia"), australian},
};
// Flite's voices are all American.
const QList<SpeechVoice> fliteVoices = {{QStringLiteral("kal16"), american}, {QStringLiteral("awb"), american}};

// What a test tells one fake engine: the voices it lists and the text its problem() returns; the
// tests leave problem empty ({}) for engines meant to work.
struct FakeEngine
{
    QList<SpeechVoice> voices;
    QString problem;
};

// A factory handing out fake engines by name; an engine it does not know
// is missing.
SpeechBackendFactory fakeEngines(QMap<QString, FakeEngine> engines, std::shared_ptr<SpeechLog> log)
{
    // The map and the log are captured by value, so the factory keeps its own copy of the engines
    // and shares one log with every backend it builds. Each successful open is logged as "open
    // <name>", which is why every expected log begins with the open lines in the order the engines
    // were tried.
    return [engines, log](const QString& engine) -> std::unique_ptr<SpeechBackend> {
        if (!engines.contains(engine))
            return nullptr;
        log->add(QStringLiteral("open ") + engine);
        return std::make_unique<FakeBackend>(engine, engines.value(engine).voices, engines.value(engine).problem, log);
    };
}

// Speaks the current row on a right-click, as the notebook's lists do.
class RightClickList : public QListWidget
{
public:
    // Row 0 is "chalk" and row 1 is "cheese"; later cases expect to hear them in that order.
    RightClickList()
    {
        addItems({QStringLiteral("chalk"), QStringLiteral("cheese")});
        // The filter goes on the viewport because mouse presses on a list arrive at its viewport,
        // not at the list widget itself.
        viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == viewport() && event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            // itemAt takes viewport coordinates, and the press position is already in them because
            // the event was delivered to the viewport.
            if (QListWidgetItem* item = itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                speak(item->text());
            // The right press is swallowed even when it lands on no item, so the list's own press
            // handling never sees it; every other event goes to the base filter.
            return true;
        }
        return QListWidget::eventFilter(watched, event);
    }
    void rightClick(int row)
    {
        // The click lands at the centre of the row's rectangle in viewport coordinates, so itemAt
        // in the filter finds that same row.
        QTest::mouseClick(viewport(), Qt::RightButton, {}, visualItemRect(item(row)).center());
    }
};

} // namespace

// QtTest runs each private slot as a case in declaration order after initTestCase; a slot ending
// in _data feeds rows to the slot of the same name without the suffix.
class TestSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void englishWhateverTheDesktop_data();
    void englishWhateverTheDesktop();
    void engineWithoutEnglishGivesWayToTheNext();
    void settingsAreKeptInTheSettingsFile();

    void textsAreSaidOneAfterTheOther();
    void testSpeaksAtOnceWithTheDialogsChoice();
    void silentServiceLeavesTheWindowResponsive();
    void noVoiceIsToldOnceWithWhatToInstall();

    void ipaOfWords_data();
    void ipaOfWords();
    void detailTabShowsTheIpaOfThePronunciation();
};

void TestSpeech::initTestCase()
{
    // The desktop is German: nothing the program asks for may follow it.
    qputenv("LANG", "de_DE.UTF-8");
    // Default-constructed QLocale values now give de_DE, so any code that takes the default
    // instead of asking for English would log "locale de_DE" and fail the expected lines.
    QLocale::setDefault(german);
}

void TestSpeech::englishWhateverTheDesktop_data()
{
    // Each row picks the voice list (Flite's or the desktop's), the accent key and a stored voice
    // name, plus the two lines expected between "open speechd" and "rate": the locale, then the
    // voice.
    QTest::addColumn<bool>("flite");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QStringList>("asked");

    // desktopVoices lists Brian before Amy, so British with no stored voice is expected to pick
    // Brian.
    QTest::newRow("British, first British voice") << false << "British" << "" << QStringList{"locale en_GB", "voice Brian"};
    QTest::newRow("British, the learner's voice") << false << "British" << "Amy" << QStringList{"locale en_GB", "voice Amy"};
    QTest::newRow("American") << false << "American" << "" << QStringList{"locale en_US", "voice Joey"};
    // A kept voice whose accent does not match is passed over: Brian is British, so American falls
    // to the first American voice, Joey.
    QTest::newRow("American, a British voice kept from before") << false << "American" << "Brian"
                                                                << QStringList{"locale en_US", "voice Joey"};
    QTest::newRow("any English, the learner's voice") << false << "Any" << "Olivia"
                                                      << QStringList{"locale en_AU", "voice Olivia"};
    // Anna is German, so asking for her under Any is expected to give the first English voice,
    // Joey, with en_US.
    QTest::newRow("any English, never the German one") << false << "Any" << "Anna" << QStringList{"locale en_US", "voice Joey"};
    // fliteVoices holds no British voice, so the expected result is its first American voice,
    // kal16, with en_US.
    QTest::newRow("British asked of an American-only engine") << true << "British" << ""
                                                              << QStringList{"locale en_US", "voice kal16"};
}

void TestSpeech::englishWhateverTheDesktop()
{
    QFETCH(bool, flite);
    QFETCH(QString, accent);
    QFETCH(QString, voice);
    QFETCH(QStringList, asked);

    auto log = std::make_shared<SpeechLog>();
    // A single fake engine named speechd; the constructor's second argument here names only
    // speechd.
    SpeechService service(fakeEngines({{QStringLiteral("speechd"), {flite ? fliteVoices : desktopVoices, {}}}}, log),
                          {QStringLiteral("speechd")});
    SpeechSettings settings;
    settings.accent = accentFromKey(accent);
    settings.voice = voice;
    // The log shows this as "rate -0.5", so the test expects the stored rate to reach the engine
    // divided by ten.
    settings.rate = -5;
    service.apply(settings);
    service.say(QStringLiteral("chalk"));
    // QTRY_COMPARE runs the event loop until the fake's 15 ms single-shot timer fires and logs the
    // end, or until QtTest's default timeout passes.
    QTRY_COMPARE(log->lines(QStringLiteral("end ")), QStringList{"end chalk"});
    QCOMPARE(log->lines(), (QStringList{"open speechd"} + asked + QStringList{"rate -0.5", "say chalk", "end chalk"}));
    QCOMPARE(service.state(), SpeechService::State::Ready);
    // asked.at(1) is the "voice <name>" line; mid(6) drops the six characters of "voice ", so
    // "voice Joey" becomes "Joey".
    QCOMPARE(service.status().voice.name, asked.at(1).mid(6));
    QVERIFY(service.statusText().contains(asked.at(1).mid(6)));
}

void TestSpeech::engineWithoutEnglishGivesWayToTheNext()
{
    TestPrompts prompts;
    auto log = std::make_shared<SpeechLog>();
    // speechd lists only German Anna, so it is expected to be opened and then left for flite; with
    // no settings applied, flite gets "rate 0".
    SpeechService service(fakeEngines({{QStringLiteral("speechd"), {{{QStringLiteral("Anna"), german}}, {}}},
                                       {QStringLiteral("flite"), {fliteVoices, {}}}},
                                      log));
    service.say(QStringLiteral("chalk"));
    QTRY_COMPARE(log->lines(QStringLiteral("end ")), QStringList{"end chalk"});
    QCOMPARE(log->lines(),
             (QStringList{"open speechd", "open flite", "locale en_US", "voice kal16", "rate 0", "say chalk", "end chalk"}));
    QCOMPARE(service.status().engine, QStringLiteral("flite"));
    // An empty record list means that giving way to the next engine must happen without showing
    // the learner anything.
    QVERIFY(prompts.records.isEmpty());
}

void TestSpeech::settingsAreKeptInTheSettingsFile()
{
    TestProgramFolder folder;
    // A first read writes the defaults.
    QCOMPARE(SpeechSettings::load(), SpeechSettings());
    // settingsText() returns the settings file's text, so these checks look at the keys actually
    // written rather than at what load() returns.
    QVERIFY(folder.settingsText().contains(QLatin1String("[Speech]")));
    QVERIFY(folder.settingsText().contains(QLatin1String("Accent=British")));

    SpeechSettings chosen;
    chosen.accent = Accent::American;
    chosen.voice = QStringLiteral("Joey");
    chosen.rate = -3;
    chosen.save();
    QVERIFY(folder.settingsText().contains(QLatin1String("Accent=American")));
    QVERIFY(folder.settingsText().contains(QLatin1String("Voice=Joey")));
    QVERIFY(folder.settingsText().contains(QLatin1String("Rate=-3")));
    QCOMPARE(SpeechSettings::load(), chosen);

    // A rate edited by hand out of range is brought back into it.
    chosen.rate = 99;
    chosen.save();
    // A rate of 99 is expected to come back as maxRate, not as the default.
    QCOMPARE(SpeechSettings::load().rate, SpeechSettings::maxRate);
}

void TestSpeech::textsAreSaidOneAfterTheOther()
{
    auto log = std::make_shared<SpeechLog>();
    SpeechService service(fakeEngines({{QStringLiteral("speechd"), {desktopVoices, {}}}}, log));
    // The free speak() function now goes to this service. It is reset to nullptr at the end so
    // later cases do not speak through a destroyed service.
    setSpeechEngine(&service);
    // PicBlank's word twice, then a found word and its verdict, as the
    // games ask for them: one right after the other.
    speak(QStringLiteral("chalk"));
    speak(QStringLiteral("chalk"));
    speak(QStringLiteral("cheese"));
    speak(QStringLiteral("That was too easy!"));
    QTRY_COMPARE(log->lines(QStringLiteral("end ")).size(), 4);
    // And later ones while the first are being said.
    speak(QStringLiteral("apple"));
    speak(QStringLiteral("bread"));
    QTRY_COMPARE(log->lines(QStringLiteral("end ")).size(), 6);
    setSpeechEngine(nullptr);

    QStringList heard;
    for (const QString& line : log->lines()) {
        if (line.startsWith(QLatin1String("say ")) || line.startsWith(QLatin1String("end "))
            || line.startsWith(QLatin1String("cut ")))
            heard.append(line);
    }
    // No "cut" line is expected. FakeBackend logs "cut" when say() arrives before the previous
    // text's timer has fired, so each text must wait for the previous end instead of interrupting
    // it.
    QCOMPARE(heard, (QStringList{"say chalk", "end chalk", "say chalk", "end chalk", "say cheese", "end cheese",
                                 "say That was too easy!", "end That was too easy!", "say apple", "end apple",
                                 "say bread", "end bread"}));
}

void TestSpeech::testSpeaksAtOnceWithTheDialogsChoice()
{
    auto log = std::make_shared<SpeechLog>();
    SpeechService service(fakeEngines({{QStringLiteral("speechd"), {desktopVoices, {}}}}, log));
    // Here the service is started and awaited before any text, unlike the cases where the first
    // say() starts the engine.
    service.start();
    QTRY_COMPARE(service.state(), SpeechService::State::Ready);

    service.say(QStringLiteral("one"));
    service.say(QStringLiteral("two"));
    SpeechSettings trying;
    trying.accent = Accent::American;
    service.test(trying, QStringLiteral("This is how I sound"));
    QTRY_VERIFY(log->lines().contains(QStringLiteral("end This is how I sound")));
    // "two" must never be said and "one" must be logged as stopped: the trial text is expected to
    // replace both the queued and the current text.
    QCOMPARE(log->lines(QStringLiteral("say ")), (QStringList{"say one", "say This is how I sound"}));
    QVERIFY(log->lines().contains(QStringLiteral("stop one")));
    // Brian comes from the default British settings at start; Joey comes from the American trial.
    QCOMPARE(log->lines(QStringLiteral("voice ")), (QStringList{"voice Brian", "voice Joey"}));
    QTRY_COMPARE(service.status().voice.name, QStringLiteral("Joey"));
}

void TestSpeech::silentServiceLeavesTheWindowResponsive()
{
    // availableEngines lists the installed Qt speech plugins; without speechd this case cannot
    // reach a real engine.
    if (!QTextToSpeech::availableEngines().contains(QLatin1String("speechd")))
        QSKIP("Qt's speech-dispatcher engine is not installed");

    // A speech service that takes the connection and never says a word.
    QTemporaryDir dir;
    QLocalServer server;
    const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
    QVERIFY(server.listen(socket));
    int accepted = 0;
    // Every pending connection is taken and counted each time the signal fires; none is ever
    // written to.
    connect(&server, &QLocalServer::newConnection, this, [&] {
        while (server.nextPendingConnection())
            ++accepted;
    });
    // SPEECHD_ADDRESS points speech-dispatcher's client at this socket, so the real speechd
    // backend connects to the silent server.
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket.toUtf8());

    TestPrompts prompts;
    auto log = std::make_shared<SpeechLog>();
    const SpeechBackendFactory fakes = fakeEngines({{QStringLiteral("flite"), {fliteVoices, {}}}}, log);
    SpeechService service([fakes](const QString& engine) {
        // Only speechd is a real engine; any other name goes to the fakes, which know only flite.
        return engine == QLatin1String("speechd") ? QtSpeechBackend::create(engine) : fakes(engine);
    });
    constexpr int timeoutMs = 1500;
    // The last wait allows four times this, 6000 ms, for speechd to be given up and flite to say
    // both words.
    service.setStartTimeout(timeoutMs);
    setSpeechEngine(&service);

    RightClickList window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    // With a 10 ms interval, 20 ticks take at least about 200 ms, and they only pile up if the GUI
    // thread keeps running its event loop while the engine waits.
    ticker.start(10);

    window.rightClick(0);
    // This is checked right after the click, so the click must return while the engine is still
    // starting.
    QCOMPARE(service.state(), SpeechService::State::Starting);
    // The engine is waiting on the silent service; the window is not.
    QTRY_VERIFY(accepted >= 1);
    window.rightClick(1);
    QTRY_VERIFY(ticks >= 20);
    QCOMPARE(service.state(), SpeechService::State::Starting);

    // Given up for the next engine, which says both words in order.
    QTRY_COMPARE_WITH_TIMEOUT(log->lines(QStringLiteral("say ")), (QStringList{"say chalk", "say cheese"}), 4 * timeoutMs);
    QCOMPARE(service.status().engine, QStringLiteral("flite"));
    QVERIFY(prompts.records.isEmpty());
    setSpeechEngine(nullptr);
    qunsetenv("SPEECHD_ADDRESS");
}

void TestSpeech::noVoiceIsToldOnceWithWhatToInstall()
{
    TestPrompts prompts;
    auto log = std::make_shared<SpeechLog>();
    SpeechService service(
        fakeEngines({{QStringLiteral("speechd"), {{{QStringLiteral("Anna"), german}}, {}}},
                     {QStringLiteral("flite"), {fliteVoices, QStringLiteral("No audio device available")}}},
                    log));
    RightClickList window;
    setSpeechEngine(&service);
    window.rightClick(0);
    window.rightClick(1);
    QTRY_COMPARE(service.state(), SpeechService::State::Unavailable);
    // This third click comes after Unavailable, and exactly one notice is still expected, so a
    // click on an unavailable service must not repeat it.
    window.rightClick(0);
    setSpeechEngine(nullptr);

    QCOMPARE(prompts.notices().size(), 1);
    QVERIFY(prompts.messages().isEmpty()); // nothing that waits for an answer
    const QString notice = prompts.notices().first();
    QVERIFY(notice.startsWith(QLatin1String("No English voice can speak on this computer")));
    QVERIFY(notice.contains(QLatin1String("speechd: it has no English voice")));
    QVERIFY(notice.contains(QLatin1String("flite: No audio device available")));
    // The comma after "speech-dispatcher" makes it match that package on its own, not only as the
    // start of "speech-dispatcher-espeak-ng".
    for (const char* package : {"speech-dispatcher,", "speech-dispatcher-espeak-ng", "qt6-speech-speechd-plugin"})
        QVERIFY2(notice.contains(QLatin1String(package)), package);
    QVERIFY(log->lines(QStringLiteral("say ")).isEmpty());
    QVERIFY(service.statusText().startsWith(QLatin1String("No voice can speak")));
}

void TestSpeech::ipaOfWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("ipa");

    // The rows switch accent back and forth: each must use its own.
    QTest::newRow("thorough, British") << "thorough" << "British" << "θˈʌɹə";
    QTest::newRow("thorough, American") << "thorough" << "American" << "θˈʌɹoʊ";
    QTest::newRow("tomato, British") << "tomato" << "British" << "təmˈɑːtəʊ";
    QTest::newRow("tomato, American") << "tomato" << "American" << "təmˈeɪɾoʊ";
    QTest::newRow("any English is British") << "chalk" << "Any" << "tʃˈɔːk";
    QTest::newRow("a phrase") << "ice cream" << "British" << "ˈaɪs kɹˈiːm";
    QTest::newRow("a pronunciation spelling") << "kernel" << "British" << "kˈɜːnəl";
    // Surrounding spaces and capitals are expected to be dropped, giving the same result as
    // "chalk".
    QTest::newRow("capitals as the learner wrote them") << "  Chalk " << "British" << "tʃˈɔːk";
    // Whitespace-only text gives an empty transcription, and shown() then gives an empty QString
    // rather than "//".
    QTest::newRow("nothing") << "   " << "American" << "";
}

void TestSpeech::ipaOfWords()
{
    QFETCH(QString, text);
    QFETCH(QString, accent);
    QFETCH(QString, ipa);

    QCOMPARE(Ipa::transcribe(text, accentFromKey(accent)), ipa);
    // shown() wraps a non-empty transcription in slashes, so "θˈʌɹə" becomes "/θˈʌɹə/".
    QCOMPARE(Ipa::shown(text, accentFromKey(accent)), ipa.isEmpty() ? QString() : "/" + ipa + "/");
}

void TestSpeech::detailTabShowsTheIpaOfThePronunciation()
{
    TestProgramFolder folder;
    DetailTab detail;
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    detail.WordName->setText(QStringLiteral("thorough"));
    // No wait comes before the check, so the label must update while setText is running.
    QCOMPARE(detail.wordIpa->text(), QStringLiteral("/θˈʌɹə/"));
    // The pronunciation spelling, once filled in, is what is transcribed.
    detail.WordSpeak->setText(QStringLiteral("kernel"));
    QCOMPARE(detail.wordIpa->text(), QStringLiteral("/kˈɜːnəl/"));
    detail.WordSpeak->setText(QStringLiteral("  "));
    // A whitespace-only pronunciation spelling counts as empty, so the label falls back to
    // WordName.
    QCOMPARE(detail.wordIpa->text(), QStringLiteral("/θˈʌɹə/"));

    // An accent chosen in the options shows at once.
    SpeechSettings american;
    american.accent = Accent::American;
    american.save();
    // Only save() happens between the two checks, so DetailTab must pick up saved settings without
    // being told.
    QCOMPARE(detail.wordIpa->text(), QStringLiteral("/θˈʌɹoʊ/"));
    // Nothing of it is kept in the settings file.
    QVERIFY(!folder.settingsText().contains(QStringLiteral("θ")));
}

// This creates the application object that the widget cases need and runs every slot of
// TestSpeech.
QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
