#include "games/vozizavev/WrappedList.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

// Room kept free at the line ends: the item's text margins on both sides.
constexpr int lineMarginPixels = 8;

int availableWidth(const QListWidget* list)
{
    // Before the list is shown its viewport has no size yet; its own width
    // less frame and a vertical scroll bar is what the viewport will get.
    const int frame = 2 * list->frameWidth();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    return std::max(1, list->width() - frame - scrollBar - lineMarginPixels);
}

// The pieces of the text between blanks, as the old character wrap had them
// (two blanks in a row give an empty piece), except that blanks inside a
// kept run do not split it.
QStringList pieces(const QString& text, const QString& keepTogether)
{
    QVector<bool> kept(text.size(), false);
    if (!keepTogether.isEmpty()) {
        for (qsizetype at = text.indexOf(keepTogether); at >= 0; at = text.indexOf(keepTogether, at + keepTogether.size()))
            std::fill(kept.begin() + at, kept.begin() + at + keepTogether.size(), true);
    }
    QStringList result;
    QString piece;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ') && !kept[i]) {
            result.append(piece);
            piece.clear();
        } else {
            piece += text.at(i);
        }
    }
    result.append(piece);
    return result;
}

// A piece too wide for a line of its own: at its blanks where it has some
// (a long word's blanks), otherwise between characters.
QStringList splitWidePiece(const QString& piece, const QFontMetrics& metrics, int room)
{
    if (piece.contains(QLatin1Char(' ')))
        return piece.split(QLatin1Char(' '));
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const bool pair = piece.at(i).isHighSurrogate() && i + 1 < piece.size();
        const QString c = pair ? piece.mid(i, 2) : QString(piece.at(i));
        if (!part.isEmpty() && metrics.horizontalAdvance(part + c) > room) {
            parts.append(part);
            part.clear();
        }
        part += c;
        if (pair)
            ++i;
    }
    parts.append(part);
    return parts;
}

} // namespace

QStringList wrapToWidth(const QString& text, const QFontMetrics& metrics, int width, const WrapStyle& style)
{
    QString flat = text;
    flat.remove(QLatin1Char('\r'));
    flat.remove(QLatin1Char('\n'));

    const QString firstLead = QStringLiteral(" ");
    QString indent = firstLead;
    if (style.hangingIndent > 0) {
        const int pixels = metrics.horizontalAdvance((firstLead + flat).left(style.hangingIndent));
        const int spaces = qRound(double(pixels) / std::max(1, metrics.horizontalAdvance(QLatin1Char(' '))));
        // A narrow list keeps most of its width for the text.
        const int most = std::max(1, width / 2 / std::max(1, metrics.horizontalAdvance(QLatin1Char(' '))));
        indent = QString(std::clamp(spaces, 1, most), QLatin1Char(' '));
    }

    QStringList lines;
    QString line = firstLead;
    bool lineHasText = false;
    // lead starts the piece's line when it has to go on a new one.
    const auto place = [&](const QString& piece, const QString& lead) {
        if (!lineHasText) {
            // Nothing on this line yet but its lead.
            line = (lines.isEmpty() ? firstLead : lead) + piece;
            lineHasText = !piece.isEmpty();
            return;
        }
        const QString longer = line + QLatin1Char(' ') + piece;
        if (metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            return;
        }
        lines.append(line);
        line = lead + piece;
        lineHasText = !piece.isEmpty();
    };
    const int fullRoom = width - metrics.horizontalAdvance(firstLead);
    const int indentedRoom = width - metrics.horizontalAdvance(indent);
    for (const QString& piece : pieces(flat, style.keepTogether.trimmed())) {
        // Blanks where a line breaks are not carried to the next line.
        if (piece.isEmpty() && !lineHasText && !lines.isEmpty())
            continue;
        const int pieceWidth = metrics.horizontalAdvance(piece);
        if (pieceWidth <= indentedRoom) {
            place(piece, indent);
        } else if (pieceWidth <= fullRoom) {
            // Kept whole on a line of its own, under the number if it must.
            place(piece, firstLead);
        } else {
            for (const QString& part : splitWidePiece(piece, metrics, indentedRoom))
                place(part, indent);
        }
    }
    lines.append(line);
    return lines;
}

void addWrappedText(const QString& text, int itemData, QListWidget* list, const WrapStyle& style)
{
    const QStringList lines = wrapToWidth(text, QFontMetrics(list->font()), availableWidth(list), style);
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, list);
        item->setData(Qt::UserRole, itemData);
    }
    auto* separator = new QListWidgetItem(QString(), list);
    separator->setData(Qt::UserRole, 0);
}

int wrappedItemData(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void selectWrappedEntry(QListWidget* list)
{
    // Changing the selection can report another click; that one is ignored.
    static bool running = false;
    if (running)
        return;
    running = true;
    const int current = list->currentRow();
    const int data = current == -1 ? -1 : wrappedItemData(list, current);
    if (current != -1 && data == 0) {
        list->item(current)->setSelected(false);
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->isSelected())
                list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        }
    } else {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            item->setSelected(item->data(Qt::UserRole).toInt() == data);
        }
    }
    running = false;
}
