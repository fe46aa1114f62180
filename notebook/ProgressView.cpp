/*
 * Builds the progress window: a large summary line, the charts widget and a grid of trouble words,
 * stacked in a scrolling column and kept current with the record. refresh loads one ProgressData,
 * hands it to the charts, writes the due counts and rebuilds the trouble grid from the charts'
 * copy of that data. Each recordChanged signal restarts a single-shot timer with zero delay, so a
 * burst of changes becomes one refresh once control returns to the event loop.
 */
#include "notebook/ProgressView.h"

#include "notebook/ProgressCharts.h"
#include "review/ProgressData.h"
#include "review/ReviewRecord.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

ProgressView::ProgressView(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ProgressView"));
    setWindowTitle(tr("Progress"));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("progressSummary"));
    QFont big = m_summary->font();
    // The summary is bold and 1.2 times the normal point size.
    big.setPointSizeF(big.pointSizeF() * 1.2);
    big.setBold(true);
    m_summary->setFont(big);
    m_summary->setContentsMargins(12, 8, 12, 0);
    column->addWidget(m_summary);
    m_charts = new ProgressCharts;
    column->addWidget(m_charts);

    auto* troubleHeading = new QLabel(tr("Trouble words (forgotten most often)"));
    QFont bold = troubleHeading->font();
    bold.setBold(true);
    troubleHeading->setFont(bold);
    troubleHeading->setContentsMargins(12, 0, 12, 0);
    column->addWidget(troubleHeading);
    m_troubleBox = new QWidget;
    m_troubleGrid = new QGridLayout(m_troubleBox);
    m_troubleGrid->setContentsMargins(12, 0, 12, 12);
    column->addWidget(m_troubleBox);
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setAccessibleName(tr("Progress"));
    scroll->setWidget(content);
    // The column is sized to the viewport's width, and the charts' fixed minimum height makes the
    // area scroll once the window is shorter than the content.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    resize(720, 760);

    // Several results written in a row (a Memory board) redraw once.
    m_refreshSoon = new QTimer(this);
    m_refreshSoon->setSingleShot(true);
    m_refreshSoon->setInterval(0);
    connect(m_refreshSoon, &QTimer::timeout, this, &ProgressView::refresh);
    connect(&reviewEvents(), &ReviewEvents::recordChanged, m_refreshSoon, qOverload<>(&QTimer::start));
    // The first fill runs at once rather than through the timer.
    refresh();
}

void ProgressView::refresh()
{
    const ProgressData data = loadProgress();
    // setData must come before fillTroubleWords, which reads the trouble list back from the
    // charts.
    m_charts->setData(data);
    QString summary = data.dueNow == 1 ? tr("1 word due now") : tr("%1 words due now").arg(data.dueNow);
    summary += tr(", %1 due today").arg(data.dueToday);
    m_summary->setText(summary);
    fillTroubleWords();
}

void ProgressView::fillTroubleWords()
{
    // takeAt(0) returns null once the grid is empty; each old label and button is deleted together
    // with its layout item.
    while (QLayoutItem* item = m_troubleGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const ProgressData& data = m_charts->data();
    if (data.trouble.isEmpty()) {
        m_troubleGrid->addWidget(new QLabel(tr("No word has been forgotten yet.")), 0, 0);
        return;
    }
    int row = 0;
    for (const TroubleWord& word : data.trouble) {
        auto* name = new QLabel(tr("%1 (%2)").arg(word.name, word.topic));
        // Plain text, so a word or topic containing markup shows as typed.
        name->setTextFormat(Qt::PlainText);
        m_troubleGrid->addWidget(name, row, 0);
        m_troubleGrid->addWidget(new QLabel(word.lapses == 1 ? tr("forgotten once")
                                                             : tr("forgotten %1 times").arg(word.lapses)),
                                 row, 1);
        auto* button = new QPushButton(word.onHotlist ? tr("On the hotlist") : tr("Put on the hotlist"));
        button->setObjectName(QStringLiteral("putOnHotlist%1").arg(word.wordNumber));
        // A word already on the hotlist keeps its button, disabled, with a label saying so.
        button->setEnabled(!word.onHotlist);
        // The word number is copied into the lambda because the loop's reference does not outlive
        // this call.
        const int number = word.wordNumber;
        connect(button, &QPushButton::clicked, this, [this, number] {
            // Only a successful change is announced and redrawn; the refresh rebuilds the grid, so
            // the word's button then shows it as on the hotlist.
            if (putWordOnHotlist(number)) {
                Q_EMIT hotlistChanged();
                refresh();
            }
        });
        m_troubleGrid->addWidget(button, row, 2);
        ++row;
    }
    // The name column takes any spare width.
    m_troubleGrid->setColumnStretch(0, 1);
}
