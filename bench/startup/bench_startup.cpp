// Start-up as the learner waits for it, whole process, from the start of
// the program until a window's first frame is drawn: the splash window, and
// the notebook window (the program dismisses its splash itself as soon as
// the splash is drawn, so the learner's click is left out). Each on the
// shipped notebook and on a generated notebook of 30,000 words in 300
// topics, against a bare Qt Widgets program until its one label's first
// frame. The programs take turns round by round; each ratio is taken per
// round and its median printed. The platform is offscreen unless one is
// named on the command line (for example xcb, on the DISPLAY given).
#include "tests/support/LargeNotebook.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 21;

// Milliseconds from starting a program until it prints the line marker; -1
// when it failed. The program is then left to end by itself.
double msUntil(const QString& program, const QProcessEnvironment& env, const QByteArray& marker)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setReadChannel(QProcess::StandardOutput);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    double ms = -1;
    while (ms < 0 && process.waitForReadyRead(30000)) {
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == marker) {
                ms = timer.nsecsElapsed() / 1e6;
                break;
            }
        }
    }
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    return ms;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

QProcessEnvironment environment(const QString& platform, const QString& home, const QString& scratch,
                                const QString& until = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.remove(QStringLiteral("GLOSSAROO_EXIT_AFTER_SPLASH"));
    if (!until.isEmpty())
        env.insert(QStringLiteral("GLOSSAROO_MEASURE_START"), until);
    env.insert(QStringLiteral("XDG_DATA_HOME"), scratch + QStringLiteral("/xdg"));
    env.insert(QStringLiteral("GLOSSAROO_HOME"), home);
    return env;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString shipped = scratch.path() + QStringLiteral("/shipped");
    const QString large = scratch.path() + QStringLiteral("/large");
    if (!copyFolder(QStringLiteral(PROGRAM_FOLDER), shipped) || !copyFolder(QStringLiteral(PROGRAM_FOLDER), large))
        return 1;
    const QString largeNotebook = LargeNotebook::notebookIn(large);
    QFile::remove(largeNotebook);
    if (!LargeNotebook::build(largeNotebook, LargeNotebook::schema()))
        return 1;

    const QString platform = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("offscreen");
    const QString glossaroo = QStringLiteral(GLOSSAROO_EXECUTABLE);
    const QString bareLabel = QStringLiteral(BARE_LABEL_EXECUTABLE);
    const QProcessEnvironment bareEnv = environment(platform, scratch.path(), scratch.path());
    struct Case
    {
        const char* name;
        QProcessEnvironment env;
        QByteArray marker;
        std::vector<double> times;
        std::vector<double> ratios;
    };
    std::vector<Case> cases{
        {"shipped.splash", environment(platform, shipped, scratch.path(), QStringLiteral("splash")), "splash painted", {}, {}},
        {"shipped.notebook", environment(platform, shipped, scratch.path(), QStringLiteral("notebook")), "notebook painted", {}, {}},
        {"words30000.splash", environment(platform, large, scratch.path(), QStringLiteral("splash")), "splash painted", {}, {}},
        {"words30000.notebook", environment(platform, large, scratch.path(), QStringLiteral("notebook")), "notebook painted", {}, {}},
    };
    // The first start of a notebook registers the file type and makes the
    // day's backup; those are not what a learner waits for every day.
    for (const Case& c : cases) {
        if (msUntil(glossaroo, c.env, c.marker) < 0)
            return 1;
    }
    std::vector<double> bareTimes;
    for (int i = 0; i < runs; ++i) {
        const double bare = msUntil(bareLabel, bareEnv, "painted");
        if (bare < 0)
            return 1;
        bareTimes.push_back(bare);
        for (Case& c : cases) {
            const double ms = msUntil(glossaroo, c.env, c.marker);
            if (ms < 0)
                return 1;
            c.times.push_back(ms);
            c.ratios.push_back(ms / bare);
        }
    }
    std::printf("startup.platform: %s\n", qPrintable(platform));
    std::printf("startup.bare_label.median_ms: %.1f\n", median(bareTimes));
    for (const Case& c : cases) {
        std::printf("startup.%s.median_ms: %.1f\n", c.name, median(c.times));
        std::printf("startup.%s.ratio: %.2f\n", c.name, median(c.ratios));
    }
    return 0;
}
