// Speech figures: the time from a right-click on the word list to the text
// handed to the speech engine, with the engine ready and while it starts (a
// speech service that takes the connection and never answers), and the time
// to write a word in IPA, per word of the shipped notebook. The goal for a
// right-click is one frame at 60 Hz.
#include "app/core/Ipa.h"
#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/QtSpeechBackend.h"
#include "app/core/Speech.h"
#include "app/core/SpeechService.h"
#include "notebook/PipWindow.h"
#include "notebook/SummaryTab.h"
#include "store/AccessADO.h"
#include "store/TopicManager.h"
#include "tests/speech/FakeSpeech.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int clicks = 51;
constexpr double frameMs = 1000.0 / 60.0;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The shipped notebook's words as the notebook speaks them: the
// pronunciation spelling when there is one, else the name.
QStringList notebookTexts(const QString& dbFile)
{
    QStringList texts;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return texts;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, ifnull(speak, '') FROM Words", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            const QString speak = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            texts.append(speak.trimmed().isEmpty() ? name : speak);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return texts;
}

void print(const char* name, double value)
{
    std::printf("%s: %.4f\n", name, value);
}

// An engine that is ready at once and notes when each text reaches it.
class StampingBackend : public FakeBackend
{
public:
    StampingBackend(std::atomic<long long>* arrived)
        : FakeBackend(QStringLiteral("ready"), {{QStringLiteral("Brian"), QLocale(QLocale::English, QLocale::UnitedKingdom)}},
                      {}, std::make_shared<SpeechLog>())
        , m_arrived(arrived)
    {
    }
    void say(const QString& text) override
    {
        m_arrived->store(Clock::now().time_since_epoch().count());
        FakeBackend::say(text);
    }

private:
    std::atomic<long long>* m_arrived;
};

void rightClick(PipWindow& window)
{
    QListWidget* list = window.summary()->WordsList;
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(0)).center());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // Work on a copy of the shipped notebook.
    QTemporaryDir scratch;
    const QString source = programFolder();
    QDir().mkpath(scratch.filePath(QStringLiteral("Db/img")));
    const QString dbFile = scratch.filePath(QStringLiteral("Db/GlossarooWords.glw"));
    if (!QFile::copy(source + QStringLiteral("/Db/GlossarooWords.glw"), dbFile)) {
        std::fprintf(stderr, "no notebook in %s\n", qPrintable(source));
        return 1;
    }
    setProgramFolder(scratch.path());
    mainProgram().imageFolder = scratch.filePath(QStringLiteral("Db/img")) + QLatin1Char('/');

    // IPA per word of the notebook, each accent.
    const QStringList texts = notebookTexts(dbFile);
    if (texts.isEmpty())
        return 1;
    {
        QElapsedTimer load;
        load.start();
        Ipa::prepare();
        print("ipa.libraryLoad_ms", load.nsecsElapsed() / 1e6);
        for (Accent accent : {Accent::British, Accent::American}) {
            Ipa::transcribe(texts.first(), accent); // the accent's voice is loaded once
            std::vector<double> perWord;
            for (int pass = 0; pass < 5; ++pass) {
                for (const QString& text : texts) {
                    QElapsedTimer timer;
                    timer.start();
                    Ipa::transcribe(text, accent);
                    perWord.push_back(timer.nsecsElapsed() / 1e6);
                }
            }
            print(accent == Accent::British ? "ipa.british.median_ms_per_word" : "ipa.american.median_ms_per_word",
                  median(perWord));
        }
        print("ipa.words", texts.size());
    }

    if (!DataOpen())
        return 1;
    loadTopics();
    PipWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.summary()->WordsList->setCurrentRow(0);

    // The engine ready: click to the window free again, and to the text
    // reaching the engine on its own thread.
    {
        std::atomic<long long> arrived = 0;
        SpeechService service([&arrived](const QString&) { return std::make_unique<StampingBackend>(&arrived); },
                              {QStringLiteral("ready")});
        service.start();
        if (!QTest::qWaitFor([&service] { return service.state() == SpeechService::State::Ready; }, 5000))
            return 1;
        setSpeechEngine(&service);
        std::vector<double> free, handed;
        for (int i = 0; i < clicks; ++i) {
            arrived = 0;
            const Clock::time_point start = Clock::now();
            rightClick(window);
            free.push_back(msBetween(start, Clock::now()));
            QElapsedTimer waited;
            waited.start();
            while (arrived.load() == 0 && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            handed.push_back(msBetween(start, Clock::time_point(Clock::duration(arrived.load()))));
            QTest::qWait(2 * FakeBackend::textMs);
        }
        setSpeechEngine(nullptr);
        print("rightClick.ready.windowFree.median_ms", median(free));
        print("rightClick.ready.handedToEngine.median_ms", median(handed));
        print("rightClick.ready.ratioToFrame", median(handed) / frameMs);
    }

    // The engine starting: speech-dispatcher waits on a service that never
    // answers; the text is kept for it and the window is free again.
    {
        QTemporaryDir dir;
        QLocalServer silent;
        const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
        if (silent.listen(socket) && QTextToSpeech::availableEngines().contains(QLatin1String("speechd"))) {
            qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket.toUtf8());
            SpeechService service(&QtSpeechBackend::create, {QStringLiteral("speechd")});
            service.setStartTimeout(10 * 60 * 1000);
            setSpeechEngine(&service);
            std::vector<double> free;
            for (int i = 0; i < clicks; ++i) {
                const Clock::time_point start = Clock::now();
                rightClick(window);
                free.push_back(msBetween(start, Clock::now()));
                QTest::qWait(5);
            }
            setSpeechEngine(nullptr);
            const bool stillStarting = service.state() == SpeechService::State::Starting;
            print("rightClick.starting.queuedForEngine.median_ms", median(free));
            print("rightClick.starting.ratioToFrame", median(free) / frameMs);
            print("rightClick.starting.engineStillWaiting", stillStarting ? 1 : 0);
            qunsetenv("SPEECHD_ADDRESS");
        } else {
            std::printf("rightClick.starting: skipped (no speech-dispatcher engine)\n");
        }
    }
    std::fflush(stdout);
    // A speaking thread may still be waiting on the silent service: end
    // without waiting for it.
    std::_Exit(0);
}
