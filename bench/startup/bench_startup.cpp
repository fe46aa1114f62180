// Start-up until the splash window is on screen, whole process, median of
// repeated runs: on the shipped notebook and on a generated notebook of
// 30,000 words in 300 topics, each as a ratio to a bare Qt Widgets program
// showing one label, measured in the same run (offscreen platform).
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

constexpr int runs = 25;

// One whole run of a program, in milliseconds; -1 when it failed.
double runMs(const QString& program, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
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

QProcessEnvironment environment(const QString& home, const QString& scratch)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("GLOSSAROO_EXIT_AFTER_SPLASH"), QStringLiteral("1"));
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
    QFile::remove(large + QStringLiteral("/Db/GlossarooWords.glw"));
    QFile schema(QStringLiteral(GLOSSAROO_SOURCE_DIR "/resources/Db/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly)
        || !LargeNotebook::build(large + QStringLiteral("/Db/GlossarooWords.glw"), QString::fromUtf8(schema.readAll())))
        return 1;

    // The three programs take turns, so a busy moment on the machine falls
    // on all of them alike.
    const QString glossaroo = QStringLiteral(GLOSSAROO_EXECUTABLE);
    const QString bareLabel = QStringLiteral(BARE_LABEL_EXECUTABLE);
    const QProcessEnvironment bareEnv = environment(scratch.path(), scratch.path());
    const QProcessEnvironment shippedEnv = environment(shipped, scratch.path());
    const QProcessEnvironment largeEnv = environment(large, scratch.path());
    runMs(glossaroo, shippedEnv); // the first start registers the file type
    std::vector<double> bareTimes, shippedTimes, largeTimes;
    for (int i = 0; i < runs; ++i) {
        bareTimes.push_back(runMs(bareLabel, bareEnv));
        shippedTimes.push_back(runMs(glossaroo, shippedEnv));
        largeTimes.push_back(runMs(glossaroo, largeEnv));
        if (bareTimes.back() < 0 || shippedTimes.back() < 0 || largeTimes.back() < 0)
            return 1;
    }
    const double bare = median(bareTimes);
    const double shippedMs = median(shippedTimes);
    const double largeMs = median(largeTimes);

    std::printf("startup.bare_label.median_ms: %.1f\n", bare);
    std::printf("startup.shipped.median_ms: %.1f\n", shippedMs);
    std::printf("startup.shipped.ratio: %.2f\n", shippedMs / bare);
    std::printf("startup.words30000.median_ms: %.1f\n", largeMs);
    std::printf("startup.words30000.ratio: %.2f\n", largeMs / bare);
    return 0;
}
