/*
 * Prints a PuzzlePage on the printer the lookup names, after the print dialog, or writes it to a
 * PDF file picked in the save prompt when the lookup returns an empty name. The lookup and the
 * dialog are function-local statics that the setters replace, and a null replacement restores the
 * real ones. Both paths use high resolution and 15 mm margins on every side. The page is drawn
 * once into the printable area. A painter that fails to begin or to end is reported in the same
 * warning message.
 */
#include "games/vozizavev/PuzzlePrinter.h"

#include "app/core/Prompts.h"
#include "games/vozizavev/PuzzlePage.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>
#include <memory>

namespace PuzzlePrinter {

namespace {

// Room round the page that every printer can print on.
constexpr double pageMarginMm = 15;

QString printFailedText()
{
    return QCoreApplication::translate("VoziZavevGame", "The puzzle could not be printed.");
}

// Prefers the system's default printer and falls back on the first listed one when no default is
// set. It returns "" only when the desktop lists no printer at all, which print takes as the cue
// to write a PDF instead.
QString realPrinterLookup()
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty())
        return QString();
    const QString byDefault = QPrinterInfo::defaultPrinterName();
    return byDefault.isEmpty() ? printers.first().printerName() : byDefault;
}

bool realPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("VoziZavevGame", "Print the puzzle"));
    // One page, so the page range is of no use.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

std::function<QString()>& printerLookup()
{
    // Built on first use; setPrinterLookup assigns into this same object, so every later print
    // sees the replacement.
    static std::function<QString()> lookup = realPrinterLookup;
    return lookup;
}

PrintDialog& printDialog()
{
    static PrintDialog dialog = realPrintDialog;
    return dialog;
}

} // namespace

// Word source 0 names the hotlist, 1 the given topic, and any other value all topics; for example,
// source 1 with topic "Food" ends in "from topic: Food". The date follows the system locale's
// short format.
QString header(int wordSource, const QString& topicName, const QDate& date)
{
    const QString source = wordSource == 0 ? QCoreApplication::translate("VoziZavevGame", "the Hotlist")
        : wordSource == 1 ? QCoreApplication::translate("VoziZavevGame", "topic: %1").arg(topicName)
                          : QCoreApplication::translate("VoziZavevGame", "all topics");
    return QCoreApplication::translate("VoziZavevGame", "Glossaroo VoziZavev Game - %1  from %2")
        .arg(QLocale::system().toString(date, QLocale::ShortFormat), source);
}

void setPrinterLookup(std::function<QString()> lookup)
{
    printerLookup() = lookup ? std::move(lookup) : realPrinterLookup;
}

void setPrintDialog(PrintDialog dialog)
{
    printDialog() = dialog ? std::move(dialog) : realPrintDialog;
}

QString defaultPdfPath()
{
    // A desktop without a Documents folder would otherwise open the save
    // prompt wherever the program was started from (often its own folder).
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder + QStringLiteral("/VoziZavev.pdf");
}

void print(QWidget* parent, const QString& docName, const PuzzlePage& page)
{
    const QString printerName = printerLookup()();
    std::unique_ptr<QPrinter> printer;
    const QMarginsF margins(pageMarginMm, pageMarginMm, pageMarginMm, pageMarginMm);
    if (!printerName.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
        printer->setDocName(docName);
        printer->setPageMargins(margins, QPageLayout::Millimeter);
        // A cancelled dialog returns before any painting, so nothing is printed and no message is
        // shown.
        if (!printDialog()(*printer, parent))
            return;
    } else {
        // No printer on this desktop: the same page goes into a PDF file.
        const QString path = prompts().saveFile(parent, QCoreApplication::translate("VoziZavevGame", "Save the puzzle as a PDF file"), defaultPdfPath(),
                                                QCoreApplication::translate("VoziZavevGame", "PDF files (*.pdf)"));
        // An empty path means the learner cancelled the save prompt.
        if (path.isEmpty())
            return;
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        // Adds the extension only when the name lacks it in any letter case: "puzzle" becomes
        // "puzzle.pdf", while "Puzzle.PDF" is kept as it is.
        printer->setOutputFileName(path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf"));
        printer->setDocName(docName);
        // The paper of the learner's country (A4 or Letter).
        printer->setPageSize(QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                                           ? QPageSize::Letter
                                           : QPageSize::A4));
        printer->setPageMargins(margins, QPageLayout::Millimeter);
    }
    QPainter painter;
    if (!painter.begin(printer.get())) {
        showMessage(printFailedText(), PromptIcon::Warning, PromptButtons::Ok, parent);
        return;
    }
    // The page is drawn at the size of the printable rectangle in device pixels at the printer's
    // resolution, starting at 0,0, so the margins set above stay blank.
    const QRect paintRect = printer->pageLayout().paintRectPixels(printer->resolution());
    page.draw(painter, QRectF(QPointF(0, 0), QSizeF(paintRect.size())));
    // A failed end is reported like a failed begin, since the output may be incomplete.
    if (!painter.end())
        showMessage(printFailedText(), PromptIcon::Warning, PromptButtons::Ok, parent);
}

} // namespace PuzzlePrinter
