#pragma once

#include "notebook/ProgressView.h"

#include <QObject>
#include <QPointer>

class QAction;
class QToolBar;
class QWidget;
class SummaryTab;

// What the notebook window shows of the learning record, kept out of the
// window itself: the Progress button (Ctrl+G) with its window, and the
// Summary tab's count of words due with the button that plays them. Both
// follow the record as games write to it.
class RecordLinks : public QObject
{
    Q_OBJECT
public:
    RecordLinks(QWidget* window, QToolBar* toolbar, SummaryTab* summary);

    QAction* progressAction() const { return m_progressAction; }
    ProgressView* progressView() const { return m_view; }

    void showProgress();
    void updateDueCount();

Q_SIGNALS:
    // The progress window put a word on the hotlist.
    void hotlistChanged();

private:
    QWidget* m_window;
    SummaryTab* m_summary;
    QAction* m_progressAction = nullptr;
    QPointer<ProgressView> m_view;
};
