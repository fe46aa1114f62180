#pragma once

#include "review/ProgressData.h"

#include <QWidget>

// The drawn part of the progress view: a bar per topic (new, learning,
// known), the next 30 days as a bar chart, and a calendar of the days
// practised. Colours come from the palette for text and lines and from one
// colour-blind-safe set for the data, so both light and dark themes read.
class ProgressCharts : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressCharts(QWidget* parent = nullptr);

    void setData(const ProgressData& data);
    const ProgressData& data() const { return m_data; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colours of the three kinds of word (also used by the legend).
    static QColor newColour(const QPalette& palette);
    static QColor learningColour();
    static QColor knownColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int topicsHeight() const;
    int paintTopics(QPainter& painter, int top) const;
    int paintForecast(QPainter& painter, int top) const;
    int paintCalendar(QPainter& painter, int top) const;
    int paintHeading(QPainter& painter, int top, const QString& text) const;

    ProgressData m_data;
};
