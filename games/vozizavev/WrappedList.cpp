#include "games/vozizavev/WrappedList.h"

#include "store/utility.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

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

bool allLinesFit(const QStringList& lines, const QFontMetrics& metrics, int width)
{
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > width)
            return false;
    }
    return true;
}

} // namespace

void addWrappedText(const QString& text, int itemData, QListWidget* list)
{
    const QFontMetrics metrics(list->font());
    const int width = availableWidth(list);
    // Start from the average character width and shorten the lines until
    // every one of them fits, so no clue is ever cut off at the right edge.
    int lineLength = std::max(1, width / std::max(1, metrics.averageCharWidth()));
    QStringList lines = wrapText(text, lineLength).split(QLatin1Char('\n'));
    while (lineLength > 1 && !allLinesFit(lines, metrics, width)) {
        --lineLength;
        lines = wrapText(text, lineLength).split(QLatin1Char('\n'));
    }
    for (const QString& line : std::as_const(lines)) {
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
