#pragma once

class QComboBox;

// Fills a topic drop-down with the topic titles ("Food (18)") in topic order
// and selects one row, without running the box's change handling; with no
// topics the box is left empty.
void fillTopicCombo(QComboBox* combo, int selectedIndex);
