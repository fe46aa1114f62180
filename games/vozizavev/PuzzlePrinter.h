#pragma once

#include <QString>
#include <functional>

class QDate;
class QPrinter;
class QWidget;
struct PuzzlePage;

// Prints the VoziZavev page: through the print dialog when the desktop has a
// printer, otherwise into a PDF file the learner names.
namespace PuzzlePrinter {

// Prints page as one sheet titled docName; a page that cannot be printed is
// reported in a message over parent. Returns once the dialogs are closed
// and the page is out (or the learner cancelled).
void print(QWidget* parent, const QString& docName, const PuzzlePage& page);

// The header of the printed page: the date and where the words came from
// (word source 0 the hotlist, 1 the topic, 2 all topics).
QString header(int wordSource, const QString& topicName, const QDate& date);

// Where "Print" goes when there is no printer: the default answer of the
// save-file prompt.
QString defaultPdfPath();

// Looks up the printer to offer ("" when the desktop has none); tests
// replace it so that nothing is ever sent to a real printer. nullptr gives
// back the real one.
void setPrinterLookup(std::function<QString()> lookup);

// Shows the print dialog for printer; true when the learner chose to print.
// Tests replace it so that no modal dialog waits for a hand. nullptr gives
// back the real QPrintDialog.
using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
void setPrintDialog(PrintDialog dialog);

} // namespace PuzzlePrinter
