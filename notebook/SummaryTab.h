#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The Summary tab's controls: the topic drop-down, the current topic's words
// and the hotlist. The notebook window fills them and handles their events.
class SummaryTab : public QWidget
{
    Q_OBJECT
public:
    explicit SummaryTab(QWidget* parent = nullptr);

    // The selected row of a list, -1 when none.
    static int selectedRow(const QListWidget* list);
    // Replaces a list's rows without running its selection handling.
    static void fillList(QListWidget* list, const QStringList& titles);

    QComboBox* TopicsPopup = nullptr;
    QListWidget* WordsList = nullptr;
    QListWidget* HotList = nullptr;
    // "N words due" and the button that plays the default game on them.
    QLabel* dueLabel = nullptr;
    QPushButton* playDueButton = nullptr;

    // Shows the number of words due for review; the button is usable only
    // when there are some.
    void setDueCount(int count);
};
