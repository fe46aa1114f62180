#include "games/vozizavev/PuzzleGenerator.h"

#include "games/vozizavev/PuzzleWords.h"
#include "store/RandomSource.h"
#include "store/WordStruct.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include <QCoreApplication>

using namespace vozizavev;

namespace {

// Random placement gets this many whole-puzzle attempts and this much time;
// a normal puzzle needs one or two attempts and a few microseconds.
constexpr int maxPuzzleAttempts = 200;
constexpr auto randomPlacementBudget = std::chrono::milliseconds(60);
// Anchors tried for one word before it counts as not placed in this attempt
// (each bad crossing costs one anchor).
constexpr int maxAnchorsPerWord = 100;
// Directions tried from one anchor: the eight and the first three again.
constexpr int fitAttemptsPerAnchor = 11;
// The progress log gets at most this many lines about single tries per
// puzzle; a crowded grid would otherwise write hundreds of thousands.
constexpr int maxLoggedTries = 200;
// Below this many words the draw shuffles the whole index list; above it,
// it draws indexes and skips repeats.
constexpr int shufflePoolLimit = 256;

// When random placement leaves words out, whole puzzles are also built cell
// by cell (longest word first) this many times or for this long, and the
// fullest grid is played.
constexpr int maxSystematicRounds = 64;
constexpr auto systematicBudget = std::chrono::milliseconds(40);

constexpr char emptyCell = ' ';

// Small uniform draws taken several at a time from one 64-bit value: the
// value is read as digits of a mixed-radix number, highest digit first. Six
// digits leave more than 30 bits unused, so the bias stays below 1 in 10^8;
// filling 400 cells with letters then costs 67 draws instead of 400.
class DigitDraw
{
public:
    explicit DigitDraw(RandomSource& random) : m_engine(random.engine()) {}

    // A whole number from 0 to n - 1 (n from 1 to 256).
    int below(int n)
    {
        if (m_left == 0) {
            m_value = m_engine();
            m_left = digitsPerValue;
        }
        --m_left;
        return take(n);
    }

    // Three draws, the same as below(a), below(b), below(c); an anchor takes
    // its column, row and direction this way. While draws come only in
    // threes, each value serves two whole anchors and is tested once.
    void belowThree(int a, int b, int c, int& first, int& second, int& third)
    {
        if (m_left == 0) {
            m_value = m_engine();
            m_left = digitsPerValue;
        }
        if (m_left < 3) {
            first = below(a);
            second = below(b);
            third = below(c);
            return;
        }
        m_left -= 3;
        first = take(a);
        second = take(b);
        third = take(c);
    }

    // count draws of below(n) into out, with one test of the value per six
    // draws.
    void fill(std::uint8_t* out, int count, int n)
    {
        for (; count > 0 && m_left > 0; --count)
            *out++ = static_cast<std::uint8_t>(below(n));
        for (; count >= digitsPerValue; count -= digitsPerValue) {
            m_value = m_engine();
            for (int k = 0; k < digitsPerValue; ++k)
                *out++ = static_cast<std::uint8_t>(take(n));
        }
        for (; count > 0; --count)
            *out++ = static_cast<std::uint8_t>(below(n));
    }

private:
    // The next digit of the value, whatever m_left says.
    int take(int n)
    {
        const unsigned __int128 product = static_cast<unsigned __int128>(m_value) * static_cast<unsigned>(n);
        m_value = static_cast<std::uint64_t>(product);
        return static_cast<int>(product >> 64);
    }

    static constexpr int digitsPerValue = 6;
    std::mt19937_64& m_engine;
    std::uint64_t m_value = 0;
    int m_left = 0;
};

// True when every cell of a word starting one step from the anchor cell is
// empty or already holds the word's letter there.
bool roomFor(const char* anchorCell, int cellStep, const char* text, int letters)
{
    const char* cell = anchorCell;
    for (int k = 0; k < letters; ++k) {
        cell += cellStep;
        if (*cell != text[k] && *cell != emptyCell)
            return false;
    }
    return true;
}

// The direction an anchor takes, by the mask of directions that fit from it
// (bit d - 1 for direction d) and the drawn direction minus one: the drawn
// one if it fits, otherwise the next one clockwise that does; 0 when none
// fits.
constexpr auto firstFitting = [] {
    std::array<std::array<std::uint8_t, directionCount>, 1 << directionCount> table{};
    for (unsigned mask = 0; mask < table.size(); ++mask) {
        for (int drawn = 0; drawn < directionCount; ++drawn) {
            for (int turn = 0; turn < directionCount; ++turn) {
                const int d = (drawn + turn) % directionCount;
                if (mask & (1U << d)) {
                    table[mask][drawn] = static_cast<std::uint8_t>(d + 1);
                    break;
                }
            }
        }
    }
    return table;
}();

} // namespace

PuzzleGenerator::PuzzleGenerator(const GameWordList& gameWords, const PuzzleSettings& settings, Clock clock)
    : PuzzleGenerator(std::make_shared<PuzzleWords>(gameWords, settings.clues), settings, std::move(clock))
{
}

PuzzleGenerator::PuzzleGenerator(std::shared_ptr<PuzzleWords> words, const PuzzleSettings& settings, Clock clock)
    : m_words(std::move(words))
    , m_settings(settings)
    , m_clock(std::move(clock))
{
    m_settings.columns = std::clamp(m_settings.columns, minLetters, maxLetters);
    m_settings.rows = std::clamp(m_settings.rows, minLetters, maxLetters);
    const int total = m_words->size();
    m_count = std::min({total, std::max(0, m_settings.maxWords), maxHiddenWords});
    if (total <= shufflePoolLimit)
        m_pool.resize(total);
    m_reach = GridReach::of(m_settings);
}

std::shared_ptr<const PuzzleGenerator::GridReach> PuzzleGenerator::GridReach::of(const PuzzleSettings& settings)
{
    // The game makes a generator per puzzle on the same grid: the tables of
    // the last grid are kept.
    thread_local std::shared_ptr<const GridReach> last;
    if (last && last->columns == settings.columns && last->rows == settings.rows && last->allowed == settings.allowed)
        return last;
    auto reach = std::make_shared<GridReach>();
    const int columns = settings.columns;
    const int rows = settings.rows;
    reach->columns = columns;
    reach->rows = rows;
    reach->allowed = settings.allowed;
    for (int letters = 0; letters <= maxLetters; ++letters)
        reach->fitsByLength[letters] = settings.titleFits(letters);
    for (int d = 1; d <= directionCount; ++d) {
        const Step step = directionSteps[d];
        reach->cellSteps[d] = step.x * rows + step.y;
        if (!settings.allowed[d])
            continue;
        const auto bit = static_cast<DirectionMask>(1U << (d - 1));
        for (int letters = 1; letters < maxLetters; ++letters) {
            for (int x = 1; x <= columns; ++x) {
                const int end = x + letters * step.x;
                if (end >= 1 && end <= columns)
                    reach->columnReach[letters][x] |= bit;
            }
            for (int y = 1; y <= rows; ++y) {
                const int end = y + letters * step.y;
                if (end >= 1 && end <= rows)
                    reach->rowReach[letters][y] |= bit;
            }
        }
    }
    last = reach;
    return reach;
}

void PuzzleGenerator::drawWords(RandomSource& random)
{
    const int total = m_words->size();
    if (total <= shufflePoolLimit) {
        int* pool = m_pool.data();
        std::iota(pool, pool + total, 0);
        for (int i = 0; i < m_count; ++i) {
            const int k = random.between(i, total - 1);
            std::swap(pool[i], pool[k]);
            m_drawn[i] = pool[i];
        }
    } else {
        for (int drawn = 0; drawn < m_count;) {
            const int k = random.between(0, total - 1);
            if (std::find(m_drawn.begin(), m_drawn.begin() + drawn, k) == m_drawn.begin() + drawn)
                m_drawn[drawn++] = k;
        }
    }
    for (int i = 0; i < m_count; ++i) {
        const PuzzleWords::Entry& entry = m_words->entry(m_drawn[i]);
        Shape& shape = m_drawnShapes[i];
        shape.first = entry.first;
        shape.letters = entry.letters;
        shape.fits = entry.letters <= maxLetters && m_reach->fitsByLength[entry.letters];
    }
    // Preparing a word may have moved the letters.
    m_letters = m_words->letters();
}

bool PuzzleGenerator::fitsAt(const Grid& grid, const Shape& shape, int column, int row, int direction,
                             int* crossings) const
{
    const Step step = directionSteps[direction];
    const int letters = shape.letters;
    const int endColumn = column + letters * step.x;
    const int endRow = row + letters * step.y;
    if (endColumn < 1 || endColumn > m_settings.columns || endRow < 1 || endRow > m_settings.rows)
        return false;
    const int cellStep = m_reach->cellSteps[direction];
    const char* cell = grid.data() + cellNumber(column, row, m_settings.rows);
    const char* text = m_letters + shape.first;
    int shared = 0;
    for (int i = 0; i < letters; ++i) {
        cell += cellStep;
        if (*cell == text[i])
            ++shared;
        else if (*cell != emptyCell)
            return false;
    }
    if (crossings)
        *crossings = shared;
    return true;
}

void PuzzleGenerator::write(Grid& grid, const Shape& shape, const Placement& placement) const
{
    const int cellStep = m_reach->cellSteps[placement.direction];
    char* cell = grid.data() + cellNumber(placement.column, placement.row, m_settings.rows);
    const char* text = m_letters + shape.first;
    const char* const end = text + shape.letters;
    while (text != end) {
        cell += cellStep;
        *cell = *text++;
    }
}

int PuzzleGenerator::placeRandomly(Grid& grid, Placements& placements, int& fitting, RandomSource& random,
                                   const Log& log, int& logBudget) const
{
    const int columns = m_settings.columns;
    const int rows = m_settings.rows;
    DigitDraw digits(random);
    int placed = 0;
    fitting = 0;
    for (int i = 0; i < m_count; ++i) {
        placements[i] = Placement();
        const Shape& shape = m_drawnShapes[i];
        if (!shape.fits)
            continue;
        ++fitting;
        const char* text = m_letters + shape.first;
        const int letters = shape.letters;
        const auto& columnReach = m_reach->columnReach[letters];
        const auto& rowReach = m_reach->rowReach[letters];
        for (int anchor = 0; anchor < maxAnchorsPerWord; ++anchor) {
            int x = 0;
            int y = 0;
            int drawn = 0; // the drawn direction minus one
            digits.belowThree(columns, rows, directionCount, x, y, drawn);
            ++x;
            ++y;
            // From the anchor the drawn direction is tried first, then the
            // next ones clockwise (up to eleven tries, so each of the eight
            // once); the first that is allowed and stays inside the grid is
            // taken.
            const int d = firstFitting[columnReach[x] & rowReach[y]][drawn];
            if (log && logBudget > 0) {
                const int misses = d != 0 ? (d - 1 - drawn + directionCount) % directionCount : fitAttemptsPerAnchor;
                for (int miss = 1; miss <= misses && logBudget > 0; ++miss) {
                    --logBudget;
                    const int tried = (drawn + miss) % directionCount + 1;
                    log(QCoreApplication::translate("PuzzleGenerator", "Word %1 - Won't fit in grid TRY%2,%3,%4").arg(i + 1).arg(x).arg(y).arg(tried));
                }
            }
            // No direction fits from this anchor: this attempt of the puzzle
            // will not be complete. The remaining words are still placed so
            // that the attempt can serve as the best one found.
            if (d == 0)
                break;
            // The direction stays inside the grid; only crossings can fail.
            if (roomFor(grid.data() + cellNumber(x, y, rows), m_reach->cellSteps[d], text, letters)) {
                placements[i] = {x, y, d};
                write(grid, shape, placements[i]);
                ++placed;
                break;
            }
            if (log && logBudget > 0) {
                --logBudget;
                log(QCoreApplication::translate("PuzzleGenerator", "Word %1 - Bad word crossing").arg(i + 1));
            }
        }
    }
    return placed;
}

bool PuzzleGenerator::placeSystematically(Grid& grid, const Shape& shape, Placement& placement,
                                          RandomSource& random) const
{
    const int letters = shape.letters;
    // Most shared letters wins; a word lying wholly on letters of other words
    // is taken only when nothing else is left. Ties are broken at random so
    // the fallback does not pile everything into the top-left corner.
    int bestScore = -2;
    int ties = 0;
    for (int x = 1; x <= m_settings.columns; ++x) {
        for (int y = 1; y <= m_settings.rows; ++y) {
            for (int d = 1; d <= directionCount; ++d) {
                if (!m_settings.allowed[d])
                    continue;
                int crossings = 0;
                if (!fitsAt(grid, shape, x, y, d, &crossings))
                    continue;
                const int score = crossings < letters ? crossings : -1;
                if (score > bestScore) {
                    bestScore = score;
                    ties = 1;
                    placement = {x, y, d};
                } else if (score == bestScore && random.between(1, ++ties) == 1) {
                    placement = {x, y, d};
                }
            }
        }
    }
    if (bestScore == -2)
        return false;
    write(grid, shape, placement);
    return true;
}

void PuzzleGenerator::generate(Puzzle& puzzle, RandomSource& random, const Log& log, const StopCheck& stop)
{
    puzzle.columns = m_settings.columns;
    puzzle.rows = m_settings.rows;
    puzzle.words.clear();
    puzzle.leftOut.clear();
    puzzle.leftOutWhy.clear();
    puzzle.requested = m_count;
    puzzle.attempts = 0;
    puzzle.systematic = false;
    puzzle.letterGrid.fill(emptyCell);

    if (m_count < 1) {
        puzzle.outcome = Puzzle::Outcome::NoWords;
        return;
    }
    if (!m_settings.anyDirection()) {
        puzzle.outcome = Puzzle::Outcome::NoDirections;
        return;
    }
    if (log) {
        for (int k = 1; k <= m_count; ++k)
            log(QCoreApplication::translate("PuzzleGenerator", "Placing word %1").arg(k));
    }

    const int cells = m_settings.columns * m_settings.rows;
    // The time budget starts when the first attempt leaves words out, so
    // that the usual puzzle, complete at the first attempt, never reads the
    // clock.
    std::chrono::steady_clock::time_point deadline;
    int logBudget = maxLoggedTries;

    Grid grid;
    Placements& placements = m_placements;
    Grid& best = puzzle.letterGrid;
    Placements& bestPlacements = m_bestPlacements;
    int bestPlaced = -1;
    int bestFitting = 0;

    for (int attempt = 1; attempt <= maxPuzzleAttempts; ++attempt) {
        if (stop && stop()) {
            puzzle.outcome = Puzzle::Outcome::Stopped;
            return;
        }
        puzzle.attempts = attempt;
        drawWords(random);
        std::fill(grid.begin() + 1, grid.begin() + 1 + cells, emptyCell);
        int fitting = 0;
        const int placed = placeRandomly(grid, placements, fitting, random, log, logBudget);
        if (placed > bestPlaced) {
            bestPlaced = placed;
            bestFitting = fitting;
            std::copy(grid.begin() + 1, grid.begin() + 1 + cells, best.begin() + 1);
            std::copy(placements.begin(), placements.begin() + m_count, bestPlacements.begin());
            std::copy(m_drawn.begin(), m_drawn.begin() + m_count, m_bestDrawn.begin());
            std::copy(m_drawnShapes.begin(), m_drawnShapes.begin() + m_count, m_bestShapes.begin());
        }
        if (placed == fitting)
            break;
        if (attempt == 1)
            deadline = m_clock() + randomPlacementBudget;
        else if (m_clock() > deadline)
            break;
    }

    std::copy(m_bestDrawn.begin(), m_bestDrawn.begin() + m_count, m_drawn.begin());
    std::copy(m_bestShapes.begin(), m_bestShapes.begin() + m_count, m_drawnShapes.begin());
    if (bestPlaced < bestFitting) {
        puzzle.systematic = true;
        // First the best random grid with its missing words added, then
        // whole grids built longest word first; the fullest one wins.
        for (int i = 0; i < m_count; ++i) {
            if (m_drawnShapes[i].fits && bestPlacements[i].direction == 0
                && placeSystematically(best, m_drawnShapes[i], bestPlacements[i], random))
                ++bestPlaced;
        }
        QVector<int> longestFirst;
        for (int i = 0; i < m_count; ++i) {
            if (m_drawnShapes[i].fits)
                longestFirst.append(i);
        }
        std::stable_sort(longestFirst.begin(), longestFirst.end(), [this](int a, int b) {
            return m_drawnShapes[a].letters > m_drawnShapes[b].letters;
        });
        const auto systematicDeadline = m_clock() + systematicBudget;
        for (int round = 0; round < maxSystematicRounds && bestPlaced < bestFitting; ++round) {
            if (stop && stop()) {
                puzzle.outcome = Puzzle::Outcome::Stopped;
                return;
            }
            if (m_clock() > systematicDeadline)
                break;
            std::fill(grid.begin() + 1, grid.begin() + 1 + cells, emptyCell);
            std::fill(placements.begin(), placements.begin() + m_count, Placement());
            int placed = 0;
            for (int i : std::as_const(longestFirst))
                placed += placeSystematically(grid, m_drawnShapes[i], placements[i], random) ? 1 : 0;
            if (placed > bestPlaced) {
                bestPlaced = placed;
                std::copy(grid.begin() + 1, grid.begin() + 1 + cells, best.begin() + 1);
                std::copy(placements.begin(), placements.begin() + m_count, bestPlacements.begin());
            }
        }
    }

    // Every cell draws a letter and only empty ones keep it: drawing them
    // all in one go and then choosing per cell runs faster than skipping the
    // word cells, and the choice needs no branch.
    std::array<std::uint8_t, maxCells> letters;
    DigitDraw(random).fill(letters.data(), cells, 26);
    char* cell = best.data() + 1;
    for (int k = 0; k < cells; ++k) {
        const char held = cell[k];
        const char drawn = static_cast<char>('A' + letters[k]);
        cell[k] = held == emptyCell ? drawn : held;
    }

    int hiddenCount = 0;
    for (int i = 0; i < m_count; ++i)
        hiddenCount += bestPlacements[i].direction != 0 ? 1 : 0;
    puzzle.words.resize(hiddenCount);
    puzzle.texts.clear();
    if (puzzle.wordList != m_words)
        puzzle.wordList = m_words;
    HiddenWord* hidden = puzzle.words.data();
    for (int i = 0; i < m_count; ++i) {
        const Placement& at = bestPlacements[i];
        const PuzzleWordText& word = m_words->entry(m_drawn[i]).text;
        if (at.direction == 0) {
            const QString why = word.title.isEmpty()
                ? QCoreApplication::translate("VoziZavevGame", "it has no letters from A to Z")
                : !m_drawnShapes[i].fits ? QCoreApplication::translate("VoziZavevGame", "too long for this grid")
                                         : QCoreApplication::translate("VoziZavevGame", "no room left in the grid");
            puzzle.leftOut.append(word.name);
            puzzle.leftOutWhy.append(why);
            if (log)
                log(QCoreApplication::translate("PuzzleGenerator", "Left out %1: %2").arg(word.name, why));
            continue;
        }
        hidden->source = m_drawn[i];
        hidden->letters = m_drawnShapes[i].letters;
        hidden->anchorColumn = at.column;
        hidden->anchorRow = at.row;
        hidden->direction = at.direction;
        ++hidden;
    }
    puzzle.outcome = Puzzle::Outcome::Built;
}
