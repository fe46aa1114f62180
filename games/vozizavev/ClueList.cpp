#include "games/vozizavev/ClueList.h"

#include "games/vozizavev/ClueText.h"
#include "games/vozizavev/VoziZavevRound.h"
#include "games/vozizavev/WrappedList.h"

#include <QListWidget>
#include <QSet>

namespace ClueList {

namespace {

// Between a clue's number and its text.
const QString entryNumberGap = QStringLiteral(")         ");

// The tooltip of every line of clue k, or of every clue for 0.
void setToolTips(QListWidget* list, const VoziZavevRound& round, int k)
{
    for (int row = 0; row < list->count(); ++row) {
        const int entry = wrappedItemData(list, row);
        if (entry > 0 && (k == 0 || entry == k))
            list->item(row)->setToolTip(round.lblWord()[entry - 1].toolTip);
    }
}

// Lines after an entry's first start under its text, not under its number,
// and the blanks of the entry's word stay on one line.
WrapStyle entryStyle(int k, const QString& name)
{
    WrapStyle style;
    style.hangingIndent = static_cast<int>((QString::number(k) + entryNumberGap).size()) + 1;
    style.keepTogether = blankPattern(name);
    return style;
}

// Clue k as its entry shows it: numbered, and the word filled in once found.
QString entryText(const VoziZavevRound& round, int k)
{
    QString text = QString::number(k) + entryNumberGap + round.lblWord()[k - 1].text;
    if (round.lblWord()[k - 1].tag.startsWith(QLatin1Char('!')))
        text.replace(blankPattern(round.crossWords()[k - 1].name), round.crossWords()[k - 1].name);
    return text;
}

} // namespace

void fill(QListWidget* list, const VoziZavevRound& round)
{
    list->clear();
    for (int k = 1; k <= round.lblWord().size(); ++k)
        addWrappedText(QString::number(k) + entryNumberGap + round.lblWord()[k - 1].text, k, list,
                       entryStyle(k, round.crossWords()[k - 1].name));
    setToolTips(list, round, 0);
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
    // A new puzzle's clues are read from the first one, wherever the last
    // puzzle's list was scrolled to.
    list->scrollToTop();
}

void showFound(QListWidget* list, const VoziZavevRound& round, int k)
{
    const QString name = round.crossWords()[k - 1].name;
    int firstRow = -1;
    int lastRow = -1;
    for (int row = 0; row < list->count(); ++row) {
        if (wrappedItemData(list, row) == k) {
            if (firstRow < 0)
                firstRow = row;
            lastRow = row;
        }
    }
    if (firstRow < 0)
        return;
    // The entry is made again from its clue, not from its wrapped lines: a
    // line that ends inside the blanks of a name with a space (ICE CREAM)
    // loses blanks at the break, and the word would not be filled in.
    QString collected = QString::number(k) + entryNumberGap + round.lblWord()[k - 1].text;
    collected.replace(blankPattern(name), name);
    // The entry's lines and its own separator go; the list then reads on
    // without a gap, also when the entry was the first one.
    int removeTo = lastRow;
    if (removeTo + 1 < list->count() && wrappedItemData(list, removeTo + 1) == 0)
        ++removeTo;
    for (int row = removeTo; row >= firstRow; --row)
        delete list->takeItem(row);
    addWrappedText(collected, k, list, entryStyle(k, name));
    setToolTips(list, round, k);
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
}

void rewrap(QListWidget* list, const VoziZavevRound& round)
{
    QVector<int> order;
    QSet<int> selected;
    for (int row = 0; row < list->count(); ++row) {
        const int k = wrappedItemData(list, row);
        if (k < 1 || k > round.lblWord().size())
            continue;
        if (order.isEmpty() || order.last() != k)
            order.append(k);
        if (list->item(row)->isSelected())
            selected.insert(k);
    }
    if (order.isEmpty())
        return;
    // The entry the learner was reading at the top of the view (the one
    // after a separator standing there).
    int topEntry = 0;
    const QModelIndex top = list->indexAt(QPoint(0, 0));
    for (int row = top.isValid() ? top.row() : 0; row < list->count() && topEntry == 0; ++row)
        topEntry = wrappedItemData(list, row);

    list->clear();
    for (const int k : std::as_const(order))
        addWrappedText(entryText(round, k), k, list, entryStyle(k, round.crossWords()[k - 1].name));
    setToolTips(list, round, 0);
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
    QListWidgetItem* topItem = nullptr;
    for (int row = 0; row < list->count(); ++row) {
        const int k = wrappedItemData(list, row);
        if (selected.contains(k))
            list->item(row)->setSelected(true);
        if (k == topEntry && topEntry > 0 && !topItem)
            topItem = list->item(row);
    }
    if (topItem)
        list->scrollToItem(topItem, QAbstractItemView::PositionAtTop);
    else
        list->scrollToTop();
}

QVector<PuzzlePage::Clue> pageClues(const QListWidget* list, const VoziZavevRound& round)
{
    QVector<PuzzlePage::Clue> clues;
    int previous = 0;
    for (int row = 0; row < list->count(); ++row) {
        const int k = wrappedItemData(list, row);
        if (k == previous || k < 1 || k > round.lblWord().size()) {
            previous = k;
            continue;
        }
        previous = k;
        PuzzlePage::Clue clue;
        clue.number = k;
        clue.text = round.lblWord()[k - 1].text;
        clue.found = round.lblWord()[k - 1].tag.startsWith(QLatin1Char('!'));
        if (clue.found)
            clue.text.replace(blankPattern(round.crossWords()[k - 1].name), round.crossWords()[k - 1].name);
        clues.append(clue);
    }
    return clues;
}

} // namespace ClueList
