/*
 * Builds the Summary tab's widgets: a topic drop-down, a list of words and a hotlist, each under a
 * bold caption, laid out in a grid with a row underneath for the words due for review. The
 * constructor only creates and arranges the widgets and connects no signals. The owner refills
 * either list through fillList, reads its choice through selectedRow and updates the bottom row
 * through setDueCount.
 */
#include "notebook/SummaryTab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QLabel* captionFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The bold font is copied from the label's own font, so the style's family and size are kept.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setBuddy(buddy);
    return label;
}

QListWidget* makeList(const QString& name, const QString& toolTip, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setToolTip(toolTip);
    // Single selection means at most one item is selected, which is why selectedRow can take the
    // first one.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting is off, so row n is the nth title passed to fillList, and a row index matches the
    // caller's list position.
    list->setSortingEnabled(false);
    list->setUniformItemSizes(true);
    return list;
}

} // namespace

SummaryTab::SummaryTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SummaryTab"));

    TopicsPopup = new QComboBox(this);
    TopicsPopup->setObjectName(QStringLiteral("TopicsPopup"));
    TopicsPopup->setToolTip(tr("choose a new Topic"));
    TopicsPopup->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Keeps the box at least 24 characters wide, however short the titles are.
    TopicsPopup->setMinimumContentsLength(24);
    WordsList = makeList(QStringLiteral("WordsList"), tr("right click to speak..."), this);
    HotList = makeList(QStringLiteral("HotList"), tr("important Words"), this);
    // Item views do not take their name from a label; screen readers need
    // it given.
    TopicsPopup->setAccessibleName(tr("Topics"));
    WordsList->setAccessibleName(tr("Words"));
    WordsList->setAccessibleDescription(tr("The words of the chosen topic"));
    HotList->setAccessibleName(tr("Hotlist"));
    HotList->setAccessibleDescription(tr("Important words from all topics"));

    // Column 0 holds the topic caption and box in rows 0 and 1 and the words in rows 2 and 3.
    // Column 1 holds the hotlist beside the words. Row 4 is the due row, across both columns.
    auto* grid = new QGridLayout(this);
    grid->addWidget(captionFor(tr("Topics"), TopicsPopup, this), 0, 0);
    grid->addWidget(TopicsPopup, 1, 0);
    grid->addWidget(captionFor(tr("Words"), WordsList, this), 2, 0);
    grid->addWidget(WordsList, 3, 0);
    grid->addWidget(captionFor(tr("Hotlist"), HotList, this), 2, 1);
    grid->addWidget(HotList, 3, 1);
    dueLabel = new QLabel(this);
    dueLabel->setObjectName(QStringLiteral("dueLabel"));
    playDueButton = new QPushButton(tr("Play the due words"), this);
    playDueButton->setObjectName(QStringLiteral("playDueButton"));
    playDueButton->setToolTip(tr("play the default game on the words due for review"));
    auto* dueRow = new QHBoxLayout;
    dueRow->addWidget(dueLabel);
    dueRow->addStretch();
    dueRow->addWidget(playDueButton);
    grid->addLayout(dueRow, 4, 0, 1, 2);
    // Runs only after both dueLabel and playDueButton exist, because it sets both. It starts the
    // tab at "0 words due" with the button disabled.
    setDueCount(0);
    // Spare width is shared 3:2 between the words and the hotlist, and only row 3, the lists,
    // grows in height.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(3, 1);

    setTabOrder(TopicsPopup, WordsList);
    setTabOrder(WordsList, HotList);
    setTabOrder(HotList, playDueButton);
}

void SummaryTab::setDueCount(int count)
{
    // A count of 1 takes the singular text. Any other count, 0 included, is formatted as "%1 words
    // due", so 0 shows "0 words due".
    dueLabel->setText(count == 1 ? tr("1 word due") : tr("%1 words due").arg(count));
    playDueButton->setEnabled(count > 0);
}

int SummaryTab::selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void SummaryTab::fillList(QListWidget* list, const QStringList& titles)
{
    // The blocker silences the list until the function returns, so clearing, adding and resetting
    // the current row reach no connected handler.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(titles);
    // No row is left current or selected, so selectedRow returns -1 right after a refill.
    list->setCurrentRow(-1);
    list->clearSelection();
}
