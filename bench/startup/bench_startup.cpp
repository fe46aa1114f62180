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

constexpr int runs = 15;

double medianMs(const QString& program, const QProcessEnvironment& env)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return -1;
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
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

    const QProcessEnvironment bareEnv = environment(scratch.path(), scratch.path());
    // Interleave nothing: each set runs back to back, the reference first and last.
    const double bareBefore = medianMs(QStringLiteral(BARE_LABEL_EXECUTABLE), bareEnv);
    const double shippedMs = medianMs(QStringLiteral(GLOSSAROO_EXECUTABLE), environment(shipped, scratch.path()));
    const double largeMs = medianMs(QStringLiteral(GLOSSAROO_EXECUTABLE), environment(large, scratch.path()));
    const double bareAfter = medianMs(QStringLiteral(BARE_LABEL_EXECUTABLE), bareEnv);
    if (bareBefore < 0 || shippedMs < 0 || largeMs < 0 || bareAfter < 0)
        return 1;
    const double bare = (bareBefore + bareAfter) / 2;

    std::printf("startup.bare_label.median_ms: %.1f\n", bare);
    std::printf("startup.shipped.median_ms: %.1f\n", shippedMs);
    std::printf("startup.shipped.ratio: %.2f\n", shippedMs / bare);
    std::printf("startup.words30000.median_ms: %.1f\n", largeMs);
    std::printf("startup.words30000.ratio: %.2f\n", largeMs / bare);
    return 0;
}
