// What the learner waits for on a big notebook (30,000 words in 300 topics,
// one topic of 1,000 words): each game, from the command that opens it until
// the first frame that shows its board, on the 1,000-word topic and on all
// topics, with how much the program grew (the notebook changed by another
// program before each open, so the words are read anew; opened again on the
// unchanged notebook as well); and the notebook window switching
// to the 1,000-word topic until that is drawn. Medians of repeated rounds
// (the first round warms up and is not counted), offscreen. Beside each
// time, the processor time the program spent on it (all its threads): on a
// busy machine the time waited includes other programs' turns, the
// processor time does not.
#include "app/core/MainProgram.h"
#include "launch/GameLauncher.h"
#include "notebook/Notebook.h"
#include "store/AccessADO.h"
#include "store/TopicManager.h"
#include "tests/support/LargeNotebook.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <ctime>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int rounds = 7;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Waits until a frame of the window is drawn after ready() holds; the
// milliseconds since the clock started then, or -1 after ten seconds, and
// the process's processor time (cpuMs) then.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget* window, const QElapsedTimer& clock, std::function<bool()> ready)
        : m_window(window), m_clock(clock), m_ready(std::move(ready))
    {
        qApp->installEventFilter(this);
    }
    ~FrameWatch() override { qApp->removeEventFilter(this); }

    double wait()
    {
        QElapsedTimer limit;
        limit.start();
        while (m_drawnMs < 0 && limit.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        return m_drawnMs;
    }
    double cpuMsAtFrame() const { return m_drawnCpuMs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_painting || event->type() != QEvent::Paint || !watched->isWidgetType() || !m_window
            || static_cast<QWidget*>(watched)->window() != m_window || !m_ready())
            return false;
        m_painting = true;
        // The frame is handed to the screen at the end of the paint running now.
        QTimer::singleShot(0, this, [this] {
            m_drawnMs = m_clock.nsecsElapsed() / 1e6;
            m_drawnCpuMs = cpuMs();
        });
        return false;
    }

private:
    QPointer<QWidget> m_window;
    const QElapsedTimer& m_clock;
    std::function<bool()> m_ready;
    bool m_painting = false;
    double m_drawnMs = -1;
    double m_drawnCpuMs = -1;
};

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

struct Opened
{
    double ms = -1;
    double cpuMs = -1;
    double growthMb = 0;
};

Opened openGame(const QString& game)
{
    settle();
    malloc_trim(0);
    const double before = residentMb();
    const double cpuBefore = cpuMs();
    QElapsedTimer clock;
    clock.start();
    QWidget* window = showGameWindow(game, false);
    if (!window)
        return {};
    // Every game deals its board from a call queued when its window is
    // shown; this one is queued behind it.
    bool started = false;
    QTimer::singleShot(0, window, [&started] { started = true; });
    const auto ready = [&] {
        if (!started)
            return false;
        if (game == QLatin1String("VoziZavev")) {
            const auto* clues = window->findChild<QListWidget*>(QStringLiteral("lstWords"));
            return clues && clues->count() > 0;
        }
        return true;
    };
    FrameWatch watch(window, clock, ready);
    Opened opened;
    opened.ms = watch.wait();
    opened.cpuMs = watch.cpuMsAtFrame() - cpuBefore;
    opened.growthMb = residentMb() - before;
    closeGameWindow(game);
    if (QWidget* still = openGameWindow(game))
        delete still;
    settle();
    return opened;
}

// The offscreen platform warns about every window it cannot raise.
void quietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quietWarnings);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("GLOSSAROO_NO_SPEECH", "1");
    QApplication app(argc, argv);
    TestPrompts quiet; // a message box would otherwise wait for a click
    const auto folder = LargeNotebook::makeProgramFolder();
    if (!folder || !DataOpen())
        return 1;
    const QString db = LargeNotebook::notebookIn(folder->path());
    MainProgram& mp = mainProgram();
    loadDefaults();
    loadTopics();
    mp.currentTopic = 0; // "Topic 000", the 1,000 words

    struct Case
    {
        QString game;
        int source;
        const char* sourceName;
        std::vector<double> ms;
        std::vector<double> cpu;
        std::vector<double> growth;
        std::vector<double> unchangedMs;
    };
    std::vector<Case> cases;
    for (const QString& game : gameNames()) {
        cases.push_back({game, 1, "topic1000", {}, {}, {}, {}});
        cases.push_back({game, 2, "all30000", {}, {}, {}, {}});
    }
    // Another program changing the notebook: a game opened after it must
    // read its words anew. Each case opens once after a change and once more
    // on the unchanged notebook.
    sqlite3* writer = nullptr;
    if (sqlite3_open(QFile::encodeName(db).constData(), &writer) != SQLITE_OK)
        return 1;
    for (int round = 0; round <= rounds; ++round) {
        for (Case& c : cases) {
            mp.wordSource = c.source;
            sqlite3_exec(writer, "UPDATE Words SET hotlist = hotlist WHERE wordnumber = 1", nullptr, nullptr, nullptr);
            const Opened opened = openGame(c.game);
            const Opened again = openGame(c.game);
            if (opened.ms < 0 || again.ms < 0) {
                std::fprintf(stderr, "%s did not show its board\n", qPrintable(c.game));
                return 1;
            }
            if (round > 0) {
                c.ms.push_back(opened.ms);
                c.cpu.push_back(opened.cpuMs);
                c.growth.push_back(opened.growthMb);
                c.unchangedMs.push_back(again.ms);
            }
        }
    }
    sqlite3_close(writer);
    for (const Case& c : cases) {
        const QByteArray name = c.game.toUtf8();
        std::printf("open.%s.%s.median_ms: %.1f\n", name.constData(), c.sourceName, median(c.ms));
        std::printf("open.%s.%s.slowest_ms: %.1f\n", name.constData(), c.sourceName,
                    *std::max_element(c.ms.begin(), c.ms.end()));
        std::printf("open.%s.%s.cpu_median_ms: %.1f\n", name.constData(), c.sourceName, median(c.cpu));
        std::printf("open.%s.%s.memory_growth_mb: %.1f\n", name.constData(), c.sourceName, median(c.growth));
        std::printf("open.%s.%s.unchanged_notebook.median_ms: %.1f\n", name.constData(), c.sourceName,
                    median(c.unchangedMs));
    }

    // The notebook window switching from a 100-word topic to the 1,000-word
    // one, until the switch is drawn.
    showNotebookWindow();
    QWidget* notebook = notebookWindow();
    auto* topics = notebook ? notebook->findChild<QComboBox*>(QStringLiteral("TopicsPopup")) : nullptr;
    if (!topics)
        return 1;
    settle();
    std::vector<double> switches;
    std::vector<double> switchCpu;
    for (int round = 0; round <= rounds; ++round) {
        topics->setCurrentIndex(1);
        settle();
        const double cpuBefore = cpuMs();
        QElapsedTimer clock;
        clock.start();
        bool switched = false;
        FrameWatch watch(notebook, clock, [&switched] { return switched; });
        topics->setCurrentIndex(0);
        switched = true;
        const double ms = watch.wait();
        if (ms < 0)
            return 1;
        if (round > 0) {
            switches.push_back(ms);
            switchCpu.push_back(watch.cpuMsAtFrame() - cpuBefore);
        }
    }
    std::printf("topicSwitch_1000.median_ms: %.1f\n", median(switches));
    std::printf("topicSwitch_1000.cpu_median_ms: %.1f\n", median(switchCpu));
    std::printf("topicSwitch_1000.frames_at_60hz: %.2f\n", median(switches) / (1000.0 / 60.0));
    return 0;
}
