#pragma once

#include <QWidget>

class ProgressCharts;
class QGridLayout;
class QLabel;
class QTimer;

// The progress window: what is due, the charts of the learning record, and
// the words forgotten most often, each with a button that puts it on the
// hotlist. It follows the record as games write to it.
class ProgressView : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressView(QWidget* parent = nullptr);

    // Reads the record again and redraws.
    void refresh();

    ProgressCharts* charts() const { return m_charts; }
    QLabel* summaryLabel() const { return m_summary; }

Q_SIGNALS:
    // A trouble word was put on the hotlist (the notebook reloads its lists).
    void hotlistChanged();

private:
    void fillTroubleWords();

    QLabel* m_summary = nullptr;
    ProgressCharts* m_charts = nullptr;
    QWidget* m_troubleBox = nullptr;
    QGridLayout* m_troubleGrid = nullptr;
    QTimer* m_refreshSoon = nullptr;
};
