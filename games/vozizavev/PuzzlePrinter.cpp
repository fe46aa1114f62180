#include "games/vozizavev/PuzzlePrinter.h"

#include "app/core/Prompts.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>
#include <memory>

namespace PuzzlePrinter {

namespace {

const QString printFailedText = QStringLiteral("The puzzle could not be printed.");

std::function<QString()>& printerLookup()
{
    static std::function<QString()> lookup = [] { return QPrinterInfo::defaultPrinterName(); };
    return lookup;
}

} // namespace

QString header(int wordSource, const QString& topicName, const QDate& date)
{
    const QString source = wordSource == 0 ? QStringLiteral("the Hotlist")
        : wordSource == 1                  ? QStringLiteral("topic: ") + topicName
                                           : QStringLiteral("all topics");
    return QStringLiteral("Glossaroo VoziZavev Game - ") + QLocale::system().toString(date, QLocale::ShortFormat)
        + QStringLiteral("  from ") + source;
}

void setPrinterLookup(std::function<QString()> lookup)
{
    printerLookup() = lookup ? std::move(lookup) : [] { return QPrinterInfo::defaultPrinterName(); };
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

void print(QWidget* parent, const QString& docName, const RenderPage& render)
{
    const QString printerName = printerLookup()();
    std::unique_ptr<QPrinter> printer;
    if (!printerName.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    } else {
        // No printer on this desktop: the same page goes into a PDF file.
        const QString path = prompts().saveFile(parent, QCoreApplication::translate("VoziZavevGame", "Save the puzzle as a PDF file"), defaultPdfPath(),
                                                QCoreApplication::translate("VoziZavevGame", "PDF files (*.pdf)"));
        if (path.isEmpty())
            return;
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf"));
    }
    printer->setDocName(docName);
    QPainter painter;
    if (!painter.begin(printer.get())) {
        showMessage(printFailedText, PromptIcon::Warning, PromptButtons::Ok, parent);
        return;
    }
    const QRect paintRect = printer->pageLayout().paintRectPixels(printer->resolution());
    render(painter, paintRect.translated(-paintRect.topLeft()));
    if (!painter.end())
        showMessage(printFailedText, PromptIcon::Warning, PromptButtons::Ok, parent);
}

} // namespace PuzzlePrinter
