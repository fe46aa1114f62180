#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;
class QListWidget;

// Long texts in a list box, one wrapped line per item. Every line of an entry
// carries the entry's item data (Qt::UserRole); a blank separator item with
// item data 0 follows each entry.

// How an entry is broken into lines.
struct WrapStyle
{
    // Lines after the first start under this character of the first line
    // (its leading blank counted): under a clue's text, after its number.
    // 0: they start with one blank, as the first line does.
    int hangingIndent = 0;
    // A run of the text never broken over two lines (a hidden word's blanks),
    // unless it is wider than a whole line.
    QString keepTogether;
};

// The text (line breaks removed) broken at its blanks into lines no wider
// than width pixels in the given font; each line starts with a blank (the
// first) or the hanging indent. A piece wider than a line on its own is
// broken where it must.
QStringList wrapToWidth(const QString& text, const QFontMetrics& metrics, int width, const WrapStyle& style = {});

// Wraps text to the list's width (with the list's own font) and adds its
// lines with the given item data, then the blank separator.
void addWrappedText(const QString& text, int itemData, QListWidget* list, const WrapStyle& style = {});

// For a multi-selection list filled by addWrappedText, called on a click:
// selects every line of the clicked entry and nothing else. A click on a
// separator leaves the selection as it was.
void selectWrappedEntry(QListWidget* list);

// The item data of a line (0 for separators and out-of-range rows).
int wrappedItemData(const QListWidget* list, int row);
