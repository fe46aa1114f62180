// Puzzles per second and words placed for four kinds of VoziZavev puzzle:
// W1 an everyday 15 x 15 puzzle, W2 the largest grid with the most words,
// W3 a crowded 10 x 10 grid, W4 a word too long for a grid that only allows
// Right. The main figures are the game path: a puzzle made the way the game
// makes one. Rates are medians of repeated runs; beside the slowest puzzle
// stand the 99th and 99.9th percentiles and the CPU time, since a slow
// puzzle on the wall clock is often the machine lending the core elsewhere.

#include "games/vozizavev/PuzzleGenerator.h"
#include "games/vozizavev/PuzzleWords.h"
#include "store/RandomSource.h"
#include "store/WordStruct.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int runs = 9;
constexpr auto runLength = std::chrono::milliseconds(200);
constexpr std::uint64_t seed = 424242;

// Everyday English words by length, as a learner's notebook holds them.
const QStringList wordPool = {
    "bird", "cake", "door", "fish", "game", "hand", "kite", "lamp", "milk", "nose",
    "apple", "bread", "chair", "dance", "earth", "fruit", "grape", "house", "juice", "lemon",
    "banana", "carrot", "doctor", "family", "garden", "hunger", "island", "jacket", "kitten", "letter",
    "balloon", "cabbage", "dolphin", "example", "freedom", "giraffe", "holiday", "kitchen", "library", "morning",
    "backpack", "calendar", "dinosaur", "elephant", "football", "hospital", "language", "mountain", "notebook", "painting",
    "adventure", "butterfly", "chocolate", "dangerous", "education", "furniture", "hamburger", "important", "landscape", "newspaper",
    "basketball", "binoculars", "chimpanzee", "photograph", "strawberry", "television", "university", "vegetables",
    "electricity", "grandmother", "information", "temperature", "thunderstorm", "refrigerator", "independence", "construction"};

QVector<WordStruct> wordsOfLength(int shortest, int longest, int count, int firstPick = 0)
{
    QVector<WordStruct> words;
    for (int i = 0; words.size() < count; ++i) {
        const QString& name = wordPool[(firstPick + i * 7) % wordPool.size()];
        if (name.size() < shortest || name.size() > longest)
            continue;
        WordStruct w;
        w.name = name;
        w.meaning = QStringLiteral("the meaning of ") + name;
        words.append(w);
    }
    return words;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

// CPU time of this thread, and how often the machine took the core away:
// a puzzle that took long on the wall clock while the thread was put aside
// waited, it did not work longer. Read once per run; reading the thread's
// CPU clock per puzzle would cost more than a puzzle.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long involuntarySwitches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

struct Workload
{
    const char* name;
    QVector<WordStruct> words;
    PuzzleSettings settings;
};

// One puzzle as the game makes it: a generator for the puzzle on the word
// list the game prepared once for its words, and a stop check asked between
// attempts.
struct GamePath
{
    explicit GamePath(const Workload& w)
        : workload(w)
        , words(std::make_shared<PuzzleWords>(w.words, w.settings.clues))
    {
    }
    void operator()(Puzzle& puzzle, RandomSource& random)
    {
        PuzzleGenerator generator(words, workload.settings);
        generator.generate(puzzle, random, {}, [] { return false; });
    }
    const Workload& workload;
    std::shared_ptr<PuzzleWords> words;
};

// The generator built once, outside the clock: what the generator alone
// can do, for comparison.
struct Prebuilt
{
    explicit Prebuilt(const Workload& w) : generator(w.words, w.settings) {}
    void operator()(Puzzle& puzzle, RandomSource& random) { generator.generate(puzzle, random); }
    PuzzleGenerator generator;
};

struct Figures
{
    std::vector<double> rates;
    std::vector<double> cpuRates;
    std::vector<double> placedShares;
    std::vector<double> wallMs; // every puzzle
    double slowestMs = 0;
    double cpuMs = 0;
    long switches = 0;
    long attempts = 0;
    long systematic = 0;
    long total = 0;
    QStringList leftOut;
};

template <class Maker>
void runOnce(Maker& make, RandomSource& random, Figures& f)
{
    Puzzle puzzle;
    long puzzles = 0;
    long placed = 0;
    long requested = 0;
    const long switchesStart = involuntarySwitches();
    const double cpuStart = threadCpuMs();
    const auto start = Clock::now();
    auto now = start;
    while (now - start < runLength) {
        const auto before = now;
        make(puzzle, random);
        now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - before).count();
        f.wallMs.push_back(ms);
        f.slowestMs = std::max(f.slowestMs, ms);
        ++puzzles;
        f.attempts += puzzle.attempts;
        f.systematic += puzzle.systematic ? 1 : 0;
        placed += puzzle.words.size();
        requested += puzzle.requested;
        for (const QString& name : std::as_const(puzzle.leftOut)) {
            if (!f.leftOut.contains(name))
                f.leftOut.append(name);
        }
    }
    const double seconds = std::chrono::duration<double>(now - start).count();
    const double cpuMs = threadCpuMs() - cpuStart;
    const double cpuSeconds = cpuMs / 1e3;
    f.cpuMs += cpuMs;
    f.switches += involuntarySwitches() - switchesStart;
    f.rates.push_back(puzzles / seconds);
    f.cpuRates.push_back(puzzles / std::max(cpuSeconds, 1e-9));
    f.placedShares.push_back(100.0 * placed / std::max(1L, requested));
    f.total += puzzles;
}

void print(const QString& prefix, const Figures& f)
{
    const QByteArray p = prefix.toUtf8();
    std::printf("%s.puzzles_per_second: %.0f\n", p.constData(), median(f.rates));
    std::printf("%s.cpu_puzzles_per_second: %.0f\n", p.constData(), median(f.cpuRates));
    std::printf("%s.placed_percent: %.1f\n", p.constData(), median(f.placedShares));
    std::printf("%s.p99_ms: %.4f\n", p.constData(), percentile(f.wallMs, 0.99));
    std::printf("%s.p999_ms: %.4f\n", p.constData(), percentile(f.wallMs, 0.999));
    std::printf("%s.slowest_ms: %.3f\n", p.constData(), f.slowestMs);
    std::printf("%s.cpu_ms_per_puzzle: %.5f\n", p.constData(), f.cpuMs / std::max(1L, f.total));
    std::printf("%s.core_taken_away: %ld\n", p.constData(), f.switches);
    std::printf("%s.puzzles: %ld\n", p.constData(), f.total);
    std::printf("%s.random_attempts_mean: %.2f\n", p.constData(), double(f.attempts) / std::max(1L, f.total));
    std::printf("%s.built_cell_by_cell_percent: %.1f\n", p.constData(),
                100.0 * f.systematic / std::max(1L, f.total));
    std::printf("%s.left_out: %s\n", p.constData(),
                f.leftOut.isEmpty() ? "none" : qPrintable(f.leftOut.join(QLatin1Char(','))));
}

// The game path and the prebuilt generator take turns run by run, so a busy
// moment of the machine falls on both alike.
void measure(const Workload& w)
{
    RandomSource gameRandom(seed);
    RandomSource prebuiltRandom(seed);
    GamePath game(w);
    Prebuilt prebuilt(w);
    Figures gameFigures;
    Figures prebuiltFigures;
    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run) {
        runOnce(game, gameRandom, gameFigures);
        runOnce(prebuilt, prebuiltRandom, prebuiltFigures);
        ratios.push_back(prebuiltFigures.rates.back() / gameFigures.rates.back());
    }
    print(QLatin1String(w.name), gameFigures);
    print(QLatin1String(w.name) + QStringLiteral(".prebuilt"), prebuiltFigures);
    std::printf("%s.prebuilt_over_game_path.ratio: %.2f\n", w.name, median(ratios));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    PuzzleSettings all;
    all.clues = ClueKind::Word;

    Workload w1{"W1", wordsOfLength(4, 9, 7), all};
    w1.settings.columns = w1.settings.rows = 15;
    w1.settings.maxWords = 7;

    Workload w2{"W2", wordsOfLength(4, 12, 20, 3), all};
    w2.settings.columns = w2.settings.rows = 20;
    w2.settings.maxWords = 20;

    Workload w3{"W3", wordsOfLength(5, 9, 20, 11), all};
    w3.settings.columns = w3.settings.rows = 10;
    w3.settings.maxWords = 20;

    Workload w4{"W4", wordsOfLength(4, 9, 5), all};
    WordStruct longWord;
    longWord.name = QStringLiteral("refrigerator");
    w4.words.append(longWord);
    w4.settings.columns = w4.settings.rows = 10;
    w4.settings.maxWords = 6;
    w4.settings.allowed.fill(false);
    w4.settings.allowed[vozizavev::Right] = true;

    // Names given on the command line (W1 ... W4) run only those workloads.
    const QStringList wanted = app.arguments().mid(1);
    for (const Workload* w : {&w1, &w2, &w3, &w4}) {
        if (wanted.isEmpty() || wanted.contains(QLatin1String(w->name)))
            measure(*w);
    }
    return 0;
}
