#include "games/vozizavev/PuzzleGenerator.h"

#include "games/vozizavev/ClueText.h"
#include "store/RandomSource.h"
#include "store/WordStruct.h"

#include <algorithm>
#include <chrono>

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
        const unsigned __int128 product = static_cast<unsigned __int128>(m_value) * static_cast<unsigned>(n);
        m_value = static_cast<std::uint64_t>(product);
        return static_cast<int>(product >> 64);
    }

private:
    static constexpr int digitsPerValue = 6;
    std::mt19937_64& m_engine;
    std::uint64_t m_value = 0;
    int m_left = 0;
};


} // namespace

PuzzleGenerator::PuzzleGenerator(const QVector<WordStruct>& gameWords, const PuzzleSettings& settings)
    : m_settings(settings)
{
    m_settings.columns = std::clamp(m_settings.columns, minLetters, maxLetters);
    m_settings.rows = std::clamp(m_settings.rows, minLetters, maxLetters);
    m_count = std::min({static_cast<int>(gameWords.size()), std::max(0, m_settings.maxWords), maxHiddenWords});
    m_texts.reserve(gameWords.size());
    m_fits.reserve(gameWords.size());
    for (const WordStruct& word : gameWords) {
        PuzzleWordText text;
        text.name = word.name.toUpper();
        text.speak = word.speak;
        text.title = crossTitle(text.name);
        text.clue = clueText(m_settings.clues, text.name, word.meaning, word.example);
        m_fits.append(m_settings.titleFits(static_cast<int>(text.title.size())));
        m_texts.append(text);
    }
    m_drawn.reserve(maxHiddenWords);
}

void PuzzleGenerator::drawWords(RandomSource& random)
{
    const int total = static_cast<int>(m_texts.size());
    m_drawn.clear();
    if (total <= shufflePoolLimit) {
        m_pool.resize(total);
        for (int i = 0; i < total; ++i)
            m_pool[i] = i;
        for (int i = 0; i < m_count; ++i) {
            const int k = random.between(i, total - 1);
            std::swap(m_pool[i], m_pool[k]);
            m_drawn.append(m_pool[i]);
        }
        return;
    }
    while (m_drawn.size() < m_count) {
        const int k = random.between(0, total - 1);
        if (!m_drawn.contains(k))
            m_drawn.append(k);
    }
}

bool PuzzleGenerator::fitsAt(const Grid& grid, const QString& title, int column, int row, int direction,
                             int* crossings) const
{
    const Step step = directionSteps[direction];
    const int letters = static_cast<int>(title.size());
    const int endColumn = column + letters * step.x;
    const int endRow = row + letters * step.y;
    if (endColumn < 1 || endColumn > m_settings.columns || endRow < 1 || endRow > m_settings.rows)
        return false;
    int shared = 0;
    const QChar* text = title.constData();
    for (int i = 0; i < letters; ++i) {
        column += step.x;
        row += step.y;
        const char cell = grid[cellNumber(column, row, m_settings.rows)];
        const char wanted = static_cast<char>(text[i].unicode());
        if (cell == wanted)
            ++shared;
        else if (cell != emptyCell)
            return false;
    }
    if (crossings)
        *crossings = shared;
    return true;
}

void PuzzleGenerator::write(Grid& grid, const QString& title, const Placement& placement) const
{
    const Step step = directionSteps[placement.direction];
    int column = placement.column;
    int row = placement.row;
    for (const QChar c : title) {
        column += step.x;
        row += step.y;
        grid[cellNumber(column, row, m_settings.rows)] = static_cast<char>(c.unicode());
    }
}

int PuzzleGenerator::placeRandomly(Grid& grid, QVector<Placement>& placements, RandomSource& random,
                                   const Log& log, int& logBudget) const
{
    const int columns = m_settings.columns;
    const int rows = m_settings.rows;
    DigitDraw digits(random);
    int placed = 0;
    for (int i = 0; i < m_count; ++i) {
        if (!m_fits[m_drawn[i]])
            continue;
        const PuzzleWordText& word = m_texts[m_drawn[i]];
        const int letters = static_cast<int>(word.title.size());
        for (int anchor = 0; anchor < maxAnchorsPerWord; ++anchor) {
            const int x = digits.below(columns) + 1;
            const int y = digits.below(rows) + 1;
            int d = digits.below(directionCount) + 1;
            bool fit = false;
            for (int attempt = 0; attempt < fitAttemptsPerAnchor; ++attempt) {
                if (m_settings.allowed[d]) {
                    const Step step = directionSteps[d];
                    const int endColumn = x + letters * step.x;
                    const int endRow = y + letters * step.y;
                    if (endColumn >= 1 && endColumn <= columns && endRow >= 1 && endRow <= rows) {
                        fit = true;
                        break;
                    }
                }
                d = d % directionCount + 1;
                if (log && logBudget > 0) {
                    --logBudget;
                    log(QStringLiteral("Word %1 - Won't fit in grid TRY%2,%3,%4").arg(i + 1).arg(x).arg(y).arg(d));
                }
            }
            // No direction fits from this anchor: this attempt of the puzzle
            // will not be complete. The remaining words are still placed so
            // that the attempt can serve as the best one found.
            if (!fit)
                break;
            if (fitsAt(grid, word.title, x, y, d, nullptr)) {
                placements[i] = {x, y, d};
                write(grid, word.title, placements[i]);
                ++placed;
                break;
            }
            if (log && logBudget > 0) {
                --logBudget;
                log(QStringLiteral("Word %1 - Bad word crossing").arg(i + 1));
            }
        }
    }
    return placed;
}

bool PuzzleGenerator::placeSystematically(Grid& grid, int drawIndex, Placement& placement,
                                          RandomSource& random) const
{
    const QString& title = m_texts[m_drawn[drawIndex]].title;
    const int letters = static_cast<int>(title.size());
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
                if (!fitsAt(grid, title, x, y, d, &crossings))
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
    write(grid, title, placement);
    return true;
}

void PuzzleGenerator::generate(Puzzle& puzzle, RandomSource& random, const Log& log, const StopCheck& stop)
{
    puzzle.columns = m_settings.columns;
    puzzle.rows = m_settings.rows;
    puzzle.words.clear();
    puzzle.leftOut.clear();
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
            log(QStringLiteral("Placing word %1").arg(k));
    }

    const int cells = m_settings.columns * m_settings.rows;
    const auto deadline = std::chrono::steady_clock::now() + randomPlacementBudget;
    int logBudget = maxLoggedTries;

    Grid grid;
    QVector<Placement>& placements = m_placements;
    Grid& best = puzzle.letterGrid;
    QVector<Placement>& bestPlacements = m_bestPlacements;
    QVector<int>& bestDrawn = m_bestDrawn;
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
        placements.fill(Placement(), m_count);
        const int placed = placeRandomly(grid, placements, random, log, logBudget);
        int fitting = 0;
        for (int index : std::as_const(m_drawn))
            fitting += m_fits[index] ? 1 : 0;
        if (placed > bestPlaced) {
            bestPlaced = placed;
            bestFitting = fitting;
            best = grid;
            bestPlacements.swap(placements);
            bestDrawn.swap(m_drawn);
        }
        if (placed == fitting || std::chrono::steady_clock::now() > deadline)
            break;
    }

    m_drawn.swap(bestDrawn);
    if (bestPlaced < bestFitting) {
        puzzle.systematic = true;
        // First the best random grid with its missing words added, then
        // whole grids built longest word first; the fullest one wins.
        for (int i = 0; i < m_count; ++i) {
            if (m_fits[m_drawn[i]] && bestPlacements[i].direction == 0
                && placeSystematically(best, i, bestPlacements[i], random))
                ++bestPlaced;
        }
        QVector<int> longestFirst;
        for (int i = 0; i < m_count; ++i) {
            if (m_fits[m_drawn[i]])
                longestFirst.append(i);
        }
        std::stable_sort(longestFirst.begin(), longestFirst.end(), [this](int a, int b) {
            return std::as_const(m_texts)[m_drawn[a]].title.size() > std::as_const(m_texts)[m_drawn[b]].title.size();
        });
        const auto systematicDeadline = std::chrono::steady_clock::now() + systematicBudget;
        for (int round = 0; round < maxSystematicRounds && bestPlaced < bestFitting; ++round) {
            if (stop && stop()) {
                puzzle.outcome = Puzzle::Outcome::Stopped;
                return;
            }
            if (std::chrono::steady_clock::now() > systematicDeadline)
                break;
            std::fill(grid.begin() + 1, grid.begin() + 1 + cells, emptyCell);
            placements.fill(Placement(), m_count);
            int placed = 0;
            for (int i : std::as_const(longestFirst))
                placed += placeSystematically(grid, i, placements[i], random) ? 1 : 0;
            if (placed > bestPlaced) {
                bestPlaced = placed;
                best = grid;
                bestPlacements.swap(placements);
            }
        }
    }

    // Every cell draws a letter and only empty ones keep it: a loop without
    // a branch on the cell runs faster than one that skips the word cells.
    DigitDraw digits(random);
    for (int cell = 1; cell <= cells; ++cell) {
        const char letter = static_cast<char>('A' + digits.below(26));
        best[cell] = best[cell] == emptyCell ? letter : best[cell];
    }

    puzzle.texts = m_texts;
    for (int i = 0; i < m_count; ++i) {
        const PuzzleWordText& word = std::as_const(m_texts)[m_drawn[i]];
        const Placement& at = bestPlacements[i];
        if (at.direction == 0) {
            puzzle.leftOut.append(word.name);
            if (log) {
                if (word.title.isEmpty())
                    log(QStringLiteral("Left out %1: it has no letters from A to Z").arg(word.name));
                else if (!m_fits[m_drawn[i]])
                    log(QStringLiteral("Left out %1: too long for this grid").arg(word.name));
                else
                    log(QStringLiteral("Left out %1: no room left in the grid").arg(word.name));
            }
            continue;
        }
        HiddenWord hidden;
        hidden.source = m_drawn[i];
        hidden.letters = static_cast<int>(word.title.size());
        hidden.anchorColumn = at.column;
        hidden.anchorRow = at.row;
        hidden.direction = at.direction;
        puzzle.words.append(hidden);
    }
    puzzle.outcome = Puzzle::Outcome::Built;
}
