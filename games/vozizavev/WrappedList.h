#pragma once

#include <QString>

class QListWidget;

// Long texts in a list box, one wrapped line per item. Every line of an entry
// carries the entry's item data (Qt::UserRole); a blank separator item with
// item data 0 follows each entry.

// Wraps text to the list's width (with the list's own font) and adds its
// lines with the given item data, then the blank separator.
void addWrappedText(const QString& text, int itemData, QListWidget* list);

// For a multi-selection list filled by addWrappedText, called on a click:
// selects every line of the clicked entry and nothing else. A click on a
// separator leaves the selection as it was.
void selectWrappedEntry(QListWidget* list);

// The item data of a line (0 for separators and out-of-range rows).
int wrappedItemData(const QListWidget* list, int row);
