// Puzzles per second and words placed for four kinds of VoziZavev puzzle:
// W1 an everyday 15 x 15 puzzle, W2 the largest grid with the most words,
// W3 a crowded 10 x 10 grid, W4 a word too long for a grid that only allows
// Right. Each figure is the median of repeated runs.

#include "games/vozizavev/PuzzleGenerator.h"
#include "store/RandomSource.h"
#include "store/WordStruct.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int runs = 7;
constexpr auto runLength = std::chrono::milliseconds(300);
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

struct Workload
{
    const char* name;
    QVector<WordStruct> words;
    PuzzleSettings settings;
};

void measure(const Workload& w)
{
    PuzzleGenerator generator(w.words, w.settings);
    RandomSource random(seed);
    Puzzle puzzle;
    std::vector<double> rates;
    std::vector<double> placedShares;
    double slowestMs = 0;
    long attempts = 0;
    long systematic = 0;
    QStringList leftOut;
    long total = 0;
    for (int run = 0; run < runs; ++run) {
        long puzzles = 0;
        long placed = 0;
        long requested = 0;
        const auto start = Clock::now();
        auto now = start;
        while (now - start < runLength) {
            const auto before = Clock::now();
            generator.generate(puzzle, random);
            now = Clock::now();
            slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(now - before).count());
            ++puzzles;
            attempts += puzzle.attempts;
            systematic += puzzle.systematic ? 1 : 0;
            placed += puzzle.words.size();
            requested += puzzle.requested;
            for (const QString& name : std::as_const(puzzle.leftOut)) {
                if (!leftOut.contains(name))
                    leftOut.append(name);
            }
        }
        const double seconds = std::chrono::duration<double>(now - start).count();
        rates.push_back(puzzles / seconds);
        placedShares.push_back(100.0 * placed / std::max(1L, requested));
        total += puzzles;
    }
    std::printf("%s.puzzles_per_second: %.0f\n", w.name, median(rates));
    std::printf("%s.placed_percent: %.1f\n", w.name, median(placedShares));
    std::printf("%s.slowest_ms: %.3f\n", w.name, slowestMs);
    std::printf("%s.puzzles: %ld\n", w.name, total);
    std::printf("%s.random_attempts_mean: %.2f\n", w.name, double(attempts) / std::max(1L, total));
    std::printf("%s.built_cell_by_cell_percent: %.1f\n", w.name, 100.0 * systematic / std::max(1L, total));
    std::printf("%s.left_out: %s\n", w.name, leftOut.isEmpty() ? "none" : qPrintable(leftOut.join(QLatin1Char(','))));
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
