/*
 * Refills a combo box with each topic's title from the shared program state while its signals are
 * blocked. An index outside the box's rows selects nothing.
 */
#include "notebook/TopicCombo.h"

#include "app/core/MainProgram.h"

#include <QComboBox>
#include <QSignalBlocker>

void fillTopicCombo(QComboBox* combo, int selectedIndex)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    const MainProgram& mp = mainProgram();
    if (!mp.haveTopics)
        return;
    for (const TopicStruct& topic : mp.topics)
        combo->addItem(topic.title());
    combo->setCurrentIndex(selectedIndex >= 0 && selectedIndex < combo->count() ? selectedIndex : -1);
}
