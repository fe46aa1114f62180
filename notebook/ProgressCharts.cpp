/*
 * Draws three stacked sections from one ProgressData snapshot: a legend with one split bar per
 * topic, a bar chart of words due per day, and a calendar of practised days in week columns.
 * setData stores the snapshot, asks for a new layout and queues a repaint. paintEvent fills the
 * background, then calls paintHeading and each section painter in turn; each takes the top y and
 * returns the y where the next part starts. sizeHint adds up the same heights so the widget asks
 * for room for all three sections.
 */
#include "notebook/ProgressCharts.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QSet>
#include <algorithm>

namespace {

// Pixel sizes of the layout, read by both sizeHint and the painters, so a change here moves both
// together; chartWidth is the drawing width inside the left and right margins.
constexpr int margin = 12;
constexpr int sectionGap = 18;
constexpr int topicRowHeight = 22;
constexpr int topicNameWidth = 170;
constexpr int countsWidth = 150;
constexpr int forecastHeight = 130;
constexpr int calendarCell = 13;
constexpr int calendarGap = 3;
constexpr int weekdayLabelWidth = 34;
constexpr int chartWidth = 640;
constexpr int legendSwatch = 12;

// Blends each RGB channel linearly: t = 0 gives a, t = 1 gives b, and 0.55 lies a little nearer b;
// alpha is not carried over, so the result is opaque.
QColor mixed(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                            a.blueF() * (1 - t) + b.blueF() * t);
}

} // namespace

ProgressCharts::ProgressCharts(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ProgressCharts"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QColor ProgressCharts::newColour(const QPalette& palette)
{
    // Half way between text and background: visible on white and on black.
    return mixed(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.55);
}

QColor ProgressCharts::learningColour()
{
    return QColor(0xE6, 0x9F, 0x00); // orange
}

QColor ProgressCharts::knownColour()
{
    return QColor(0x00, 0x9E, 0x73); // bluish green
}

void ProgressCharts::setData(const ProgressData& data)
{
    m_data = data;
    // The topic count changes sizeHint's height, so the layout is told before the repaint is
    // queued.
    updateGeometry();
    update();
}

int ProgressCharts::topicsHeight() const
{
    // Room for the legend line plus one row per topic; an empty topic list still reserves one row
    // for the line paintTopics writes in its place. Three topics give 3 * 22 + 12 + 10 = 88.
    return std::max<int>(1, static_cast<int>(m_data.topics.size())) * topicRowHeight + legendSwatch + 10;
}

QSize ProgressCharts::sizeHint() const
{
    // Each heading takes a font line plus the 8-pixel gap paintHeading leaves below it.
    const int heading = fontMetrics().height() + 8;
    const int calendarHeight = 7 * (calendarCell + calendarGap) + fontMetrics().height() + 6;
    // Sums the parts in the order paintEvent draws them: three headings, the topics, the forecast
    // with its date line, the calendar with its month line, and the gaps between sections.
    const int height = margin + heading + topicsHeight() + sectionGap + heading + forecastHeight
        + fontMetrics().height() + sectionGap + heading + calendarHeight + margin;
    return {chartWidth + 2 * margin, height};
}

QSize ProgressCharts::minimumSizeHint() const
{
    // The minimum equals the preferred size, so a layout cannot shrink the charts below the height
    // they draw.
    return sizeHint();
}

// Draws the text in bold at the left margin and returns the y below it plus 8 pixels, where the
// section it heads begins.
int ProgressCharts::paintHeading(QPainter& painter, int top, const QString& text) const
{
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::WindowText));
    const int height = QFontMetrics(bold).height();
    painter.drawText(QRect(margin, top, chartWidth, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    // Restores the normal font so the section's later text is not bold.
    painter.setFont(font());
    return top + height + 8;
}

int ProgressCharts::paintTopics(QPainter& painter, int top) const
{
    const QPalette& pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    const QFontMetrics metrics = fontMetrics();

    // Legend.
    int x = margin;
    // Each entry advances x by the swatch, 12 pixels and the label's width, so a longer
    // translation pushes the next entry along instead of overlapping it.
    const QList<QPair<QString, QColor>> legend = {{tr("new"), newColour(pal)},
                                                   {tr("learning"), learningColour()},
                                                   {tr("known"), knownColour()}};
    for (const auto& [label, colour] : legend) {
        painter.fillRect(QRect(x, top, legendSwatch, legendSwatch), colour);
        painter.setPen(text);
        painter.drawText(x + legendSwatch + 4, top + legendSwatch - 1, label);
        x += legendSwatch + 12 + metrics.horizontalAdvance(label);
    }
    // Steps below the legend by the same amount topicsHeight counts for it.
    top += legendSwatch + 10;

    // With no topics, one line of text takes the single row topicsHeight reserved.
    if (m_data.topics.isEmpty()) {
        painter.setPen(text);
        painter.drawText(QRect(margin, top, chartWidth, topicRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("The notebook has no words yet."));
        return top + topicRowHeight;
    }
    const int barLeft = margin + topicNameWidth;
    // With the fixed widths the bar gets 640 - 170 - 150 = 320 pixels between the name and the
    // counts.
    const int barWidth = chartWidth - topicNameWidth - countsWidth;
    for (const TopicProgress& t : m_data.topics) {
        const QRect nameRect(margin, top, topicNameWidth - 8, topicRowHeight);
        painter.setPen(text);
        painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(t.topic, Qt::ElideRight, nameRect.width()));
        // Clamped to 1 so a topic with no words divides safely; all its parts are zero, so no
        // segment is drawn.
        const int total = std::max(1, t.total());
        const QRect bar(barLeft, top + 4, barWidth, topicRowHeight - 8);
        int left = bar.left();
        // The parts are laid end to end, known first, and each right edge comes from the running
        // total rather than the part's own width, so rounding leaves no gaps and the last edge
        // lands on the bar's end. With known 3, learning 1 and new 1, the edges fall at 192, 256
        // and 320 pixels.
        const int parts[] = {t.known, t.learning, t.fresh};
        const QColor colours[] = {knownColour(), learningColour(), newColour(pal)};
        int done = 0;
        for (int i = 0; i < 3; ++i) {
            done += parts[i];
            const int right = bar.left() + bar.width() * done / total;
            // A zero part, or one that rounds to no pixels, draws nothing.
            if (right > left)
                painter.fillRect(QRect(left, bar.top(), right - left, bar.height()), colours[i]);
            left = right;
        }
        painter.setPen(text);
        // The counts are printed in the legend's order, new / learning / known, which is the
        // reverse of the bar's order.
        painter.drawText(QRect(bar.right() + 8, top, countsWidth - 8, topicRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("%1 / %2 / %3").arg(t.fresh).arg(t.learning).arg(t.known));
        top += topicRowHeight;
    }
    return top;
}

int ProgressCharts::paintForecast(QPainter& painter, int top) const
{
    const QPalette& pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    const QFontMetrics metrics = fontMetrics();
    // The busiest day sets the scale; it is at least 1 so a forecast of all zeros does not divide
    // by zero.
    const int most = std::max(1, *std::max_element(m_data.forecast.begin(), m_data.forecast.end()));
    // The axis starts after the widest label, the top value, plus 6 pixels.
    const int axisLeft = margin + metrics.horizontalAdvance(QString::number(most)) + 6;
    const int width = margin + chartWidth - axisLeft;
    // Days share the remaining width evenly; integer division can leave up to forecastDays - 1
    // pixels unused at the right, which is why the lines stop at slot * forecastDays.
    const int slot = width / forecastDays;
    const int base = top + forecastHeight;

    // The top and base lines are a faint blend toward the background.
    painter.setPen(mixed(text, pal.color(QPalette::Window), 0.7));
    painter.drawLine(axisLeft, base, axisLeft + slot * forecastDays, base);
    painter.drawLine(axisLeft, top, axisLeft + slot * forecastDays, top);
    painter.setPen(text);
    painter.drawText(QRect(margin, top - metrics.height() / 2, axisLeft - margin - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(most));
    painter.drawText(QRect(margin, base - metrics.height() / 2, axisLeft - margin - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

    for (int day = 0; day < forecastDays; ++day) {
        const int count = m_data.forecast[static_cast<std::size_t>(day)];
        // Heights scale linearly: with most at 40, a day of 10 words is 10 * 130 / 40 = 32 pixels
        // tall, and the busiest day fills forecastHeight.
        const int height = count * forecastHeight / most;
        // Two pixels off each side leave a gap between neighbouring bars.
        const QRect bar(axisLeft + day * slot + 2, base - height, slot - 4, height);
        // Today, with the overdue words, stands out.
        painter.fillRect(bar, day == 0 ? learningColour() : knownColour());
        // A date label every seventh day; its box spans six slots so it can be wider than one bar
        // without reaching the next label.
        if (day % 7 == 0) {
            const QString label = day == 0 ? tr("today") : QLocale().toString(m_data.today.addDays(day), QStringLiteral("d MMM"));
            painter.setPen(text);
            painter.drawText(QRect(axisLeft + day * slot, base + 2, slot * 6, metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, label);
        }
    }
    // Returns the y below the date line under the base.
    return base + metrics.height() + 2;
}

int ProgressCharts::paintCalendar(QPainter& painter, int top) const
{
    const QPalette& pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    const QColor empty = mixed(text, pal.color(QPalette::Window), 0.85);
    const QFontMetrics metrics = fontMetrics();
    // The dates go into a set so each cell's lookup does not scan the list.
    const QSet<QDate> practised(m_data.practisedDays.cbegin(), m_data.practisedDays.cend());

    // Columns are weeks from Monday, the last column the current week.
    const QDate today = m_data.today.isValid() ? m_data.today : QDate::currentDate();
    const int weeks = calendarDays / 7;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday steps back 3 days to its
    // Monday.
    const QDate lastMonday = today.addDays(1 - today.dayOfWeek());
    // weeks - 1 whole weeks earlier gives the first column, so the grid holds weeks columns ending
    // with the current week.
    const QDate firstMonday = lastMonday.addDays(-7 * (weeks - 1));
    // The weekday names take the room their language and the desktop font
    // need ("Mo.", "Mi." in German at a large font), each centred on its row.
    constexpr int labelRows[] = {0, 2, 4};
    int labelWidth = weekdayLabelWidth;
    // Rows 0, 2 and 4 are Monday, Wednesday and Friday, because QLocale numbers the days from 1
    // for Monday.
    for (int row : labelRows)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(QLocale().dayName(row + 1, QLocale::ShortFormat)) + 6);
    const int left = margin + labelWidth;
    const int step = calendarCell + calendarGap;
    painter.setPen(text);
    for (int row : labelRows) {
        const int middle = top + row * step + calendarCell / 2;
        painter.drawText(QRect(margin, middle - metrics.height() / 2, labelWidth - 4, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QLocale().dayName(row + 1, QLocale::ShortFormat));
    }
    for (int week = 0; week < weeks; ++week) {
        for (int dow = 0; dow < 7; ++dow) {
            const QDate date = firstMonday.addDays(week * 7 + dow);
            // Days after today in the current week are left blank.
            if (date > today)
                continue;
            const QRect cell(left + week * step, top + dow * step, calendarCell, calendarCell);
            painter.fillRect(cell, practised.contains(date) ? knownColour() : empty);
            if (date == today) {
                painter.setPen(QPen(text, 1));
                // One pixel comes off the right and bottom so the 1-pixel outline stays inside the
                // cell.
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
        const QDate monday = firstMonday.addDays(week * 7);
        // A Monday dated 1 to 7 is the first Monday of its month, so each month's name appears
        // once, under the first column whose Monday falls in that month.
        if (monday.day() <= 7) {
            painter.setPen(text);
            painter.drawText(QRect(left + week * step, top + 7 * step, step * 4, metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, QLocale().monthName(monday.month(), QLocale::ShortFormat));
        }
    }
    // Returns the y below the seven rows and the month line.
    return top + 7 * step + metrics.height() + 6;
}

void ProgressCharts::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole widget is painted in the window colour first, because the sections draw only their
    // own marks.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    int top = margin;
    top = paintHeading(painter, top, tr("Words by topic: new / learning / known"));
    top = paintTopics(painter, top) + sectionGap;
    top = paintHeading(painter, top, tr("Words due over the next 30 days"));
    top = paintForecast(painter, top) + sectionGap;
    // The streak count picks either the singular or the plural heading.
    const QString streak = m_data.streak == 1 ? tr("Days practised (streak: 1 day)")
                                              : tr("Days practised (streak: %1 days)").arg(m_data.streak);
    top = paintHeading(painter, top, streak);
    paintCalendar(painter, top);
}
