#include "games/vozizavev/PuzzlePage.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace {

constexpr double headerPoints = 12;
// Clues start at a comfortable reading size and shrink to the smallest size
// still easy to read on paper before the grid gives up any of its width.
constexpr double largestCluePoints = 11;
constexpr double smallestCluePoints = 7;
constexpr double cluePointStep = 0.5;
constexpr int clueColumns = 2;
// The grid never shrinks below this share of the page width to make room
// for clues; a list longer than that is cut at the bottom of the page.
constexpr double smallestGridShare = 0.45;
constexpr double gridShrinkStep = 0.96;
// Share of a cell the letter takes.
constexpr double letterShare = 0.58;
constexpr double gridLineMm = 0.2;
constexpr double outerLineMm = 0.5;
constexpr double mmPerInch = 25.4;
// Found words are shaded lightly, so the letters stay readable in black and
// white too.
const QColor foundShade(235, 235, 160);
const int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont fontOf(const QPainter& painter, double points, bool bold = false)
{
    QFont font = painter.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    // Text set without ligatures, so that a search of the PDF for "flour"
    // finds it (Qt joins letters only when no letter spacing is set).
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

double textHeight(const QFont& font, QPaintDevice* device, double width, const QString& text)
{
    const QFontMetricsF metrics(font, device);
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), textFlags, text).height();
}

struct ClueFlow
{
    QVector<QRectF> boxes; // one per clue, relative to the clue block
    double height = 0;     // of the tallest column
    bool fits = true;
};

// Pours the clues into the columns top to bottom, a clue never split over
// two columns.
ClueFlow flowClues(const QVector<PuzzlePage::Clue>& clues, const QFont& font, QPaintDevice* device, double width,
                   double room)
{
    ClueFlow flow;
    const QFontMetricsF metrics(font, device);
    const double gutter = metrics.height() * 1.5;
    const double columnWidth = (width - gutter * (clueColumns - 1)) / clueColumns;
    const double numberWidth = metrics.horizontalAdvance(QStringLiteral("20) "));
    const double spacing = metrics.height() * 0.3;
    int column = 0;
    double y = 0;
    for (const PuzzlePage::Clue& clue : clues) {
        QFont clueFont = font;
        clueFont.setBold(clue.found);
        const double h = textHeight(clueFont, device, columnWidth - numberWidth, clue.text);
        if (y > 0 && y + h > room && column + 1 < clueColumns) {
            ++column;
            y = 0;
        }
        flow.boxes.append(QRectF(column * (columnWidth + gutter), y, columnWidth, h));
        y += h + spacing;
        flow.height = std::max(flow.height, y - spacing);
    }
    flow.fits = flow.height <= room;
    return flow;
}

} // namespace

PuzzlePage::Placement PuzzlePage::draw(QPainter& painter, const QRectF& area) const
{
    Placement placed;
    QPaintDevice* device = painter.device();
    const double dpi = device ? device->logicalDpiY() : 96.0;
    const double mm = dpi / mmPerInch;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QFont headerFont = fontOf(painter, headerPoints, true);
    const double headerHeight = textHeight(headerFont, device, area.width(), header);
    placed.header = QRectF(area.left(), area.top(), area.width(), headerHeight);
    const double gap = QFontMetricsF(headerFont, device).height() * 0.8;

    const int cols = std::max(columns, 1);
    const int rws = std::max(rows, 1);
    // As wide as the page, unless that makes the grid taller than the page.
    double cell = std::min(area.width() / cols, (area.height() - headerHeight - gap) / rws);
    const double smallestCell = cell * smallestGridShare;
    double cluePoints = largestCluePoints;
    ClueFlow flow;
    for (;;) {
        const double room = area.height() - headerHeight - gap - cell * rws - gap;
        bool fitted = false;
        for (cluePoints = largestCluePoints; cluePoints >= smallestCluePoints; cluePoints -= cluePointStep) {
            flow = flowClues(clues, fontOf(painter, cluePoints), device, area.width(), room);
            if (flow.fits) {
                fitted = true;
                break;
            }
        }
        if (fitted)
            break;
        cluePoints = smallestCluePoints;
        if (cell * gridShrinkStep < smallestCell) {
            flow = flowClues(clues, fontOf(painter, cluePoints), device, area.width(), room);
            break;
        }
        cell *= gridShrinkStep;
    }
    placed.cluePoints = cluePoints;

    // The header, as the game has always printed it.
    painter.setPen(Qt::black);
    painter.setFont(headerFont);
    painter.drawText(placed.header, textFlags, header);

    // The grid, centred under the header.
    const QRectF grid(area.left() + (area.width() - cell * cols) / 2, placed.header.bottom() + gap, cell * cols,
                      cell * rws);
    placed.grid = grid;
    QFont letterFont = fontOf(painter, 10);
    letterFont.setPixelSize(std::max(1, static_cast<int>(cell * letterShare)));
    QFont foundFont = letterFont;
    foundFont.setBold(true);
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            const int number = (column - 1) * rows + row;
            const QRectF square(grid.left() + (column - 1) * cell, grid.top() + (row - 1) * cell, cell, cell);
            const bool isFound = number < found.size() && found[number];
            if (isFound)
                painter.fillRect(square, foundShade);
            painter.setFont(isFound ? foundFont : letterFont);
            if (number < letters.size())
                painter.drawText(square, Qt::AlignCenter, QString(letters[number]));
        }
    }
    QPen line(Qt::black);
    line.setWidthF(gridLineMm * mm);
    painter.setPen(line);
    for (int column = 1; column < columns; ++column)
        painter.drawLine(QPointF(grid.left() + column * cell, grid.top()), QPointF(grid.left() + column * cell, grid.bottom()));
    for (int row = 1; row < rows; ++row)
        painter.drawLine(QPointF(grid.left(), grid.top() + row * cell), QPointF(grid.right(), grid.top() + row * cell));
    line.setWidthF(outerLineMm * mm);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(grid);

    // The clues under the grid.
    const QFont clueFont = fontOf(painter, cluePoints);
    const QFontMetricsF clueMetrics(clueFont, device);
    const double numberWidth = clueMetrics.horizontalAdvance(QStringLiteral("20) "));
    const QPointF origin(area.left(), grid.bottom() + gap);
    placed.clues = QRectF(origin, QSizeF(area.width(), flow.height));
    painter.setPen(Qt::black);
    painter.setClipRect(area);
    for (int i = 0; i < clues.size() && i < flow.boxes.size(); ++i) {
        const QRectF box = flow.boxes[i].translated(origin);
        painter.setFont(clueFont);
        painter.drawText(QRectF(box.left(), box.top(), numberWidth, box.height()), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(clues[i].number) + QLatin1Char(')'));
        QFont textFont = clueFont;
        textFont.setBold(clues[i].found);
        painter.setFont(textFont);
        painter.drawText(QRectF(box.left() + numberWidth, box.top(), box.width() - numberWidth, box.height()),
                         textFlags, clues[i].text);
    }
    painter.restore();
    return placed;
}
