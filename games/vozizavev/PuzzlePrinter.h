#pragma once

#include <QString>
#include <functional>

class QDate;
class QPainter;
class QRect;
class QWidget;

// Sends the VoziZavev page to the default printer, or into a PDF file the
// learner names when the desktop has no printer.
namespace PuzzlePrinter {

// Draws the page on a painter, within a rectangle of the page.
using RenderPage = std::function<void(QPainter&, const QRect&)>;

// Prints one page titled docName; a page that cannot be printed is reported
// in a message over parent.
void print(QWidget* parent, const QString& docName, const RenderPage& render);

// The header of the printed page: the date and where the words came from
// (word source 0 the hotlist, 1 the topic, 2 all topics).
QString header(int wordSource, const QString& topicName, const QDate& date);

// Where "Print" goes when there is no printer: the default answer of the
// save-file prompt.
QString defaultPdfPath();

// Looks up the default printer's name ("" for none); tests replace it so that
// nothing is ever sent to a real printer. nullptr gives back the real one.
void setPrinterLookup(std::function<QString()> lookup);

} // namespace PuzzlePrinter
