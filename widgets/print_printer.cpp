/*
 * Supplies the devices that printing goes to, and a helper that sets a QPrinter's paper. The
 * system device builds one high-resolution QPrinter on first use, for the default printer or else
 * the first one listed. With no printer at all, it writes a PDF in the user's documents folder or
 * home folder instead. The PDF device writes to a given file at a fixed resolution with no
 * margins. ApplyPaperToPrinter turns a paper type or custom size into a QPageSize and an
 * orientation.
 */
#include "widgets/print_printer.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace zx {

SystemPrinterDevice::SystemPrinterDevice() = default;
SystemPrinterDevice::~SystemPrinterDevice() = default;

bool SystemPrinterDevice::Installed() const { return true; }

QPrinter& SystemPrinterDevice::Printer()
{
    // The printer is made once and reused, so settings put on it stay for later calls.
    if (printer_)
        return *printer_;
    QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        system = QPrinterInfo::availablePrinters().constFirst();
    printer_ = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
    // No printer was found, so output goes to a PDF file instead.
    if (system.isNull()) {
        // The documents folder is only a name until it is made: a profile
        // without it gets the file at home, where it can be written.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QDir(folder).filePath(QStringLiteral("zemetrax.pdf")));
    }
    return *printer_;
}

PdfPrinterDevice::PdfPrinterDevice(const QString& fileName, int dpi)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(fileName);
    printer_->setResolution(dpi);
    // Zero margins let the page rectangle cover the whole sheet.
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PdfPrinterDevice::~PdfPrinterDevice() = default;

void ApplyPaperToPrinter(QPrinter& printer, TPaperType type, int customWidthLoMetric, int customHeightLoMetric,
                         TPrinterOrientation orientation)
{
    QPageSize size;
    if (type == TPaperType::pCustom) {
        // Custom sides come in tenths of a millimetre: 2100 x 2970 gives 210 x 297 mm. ExactMatch
        // keeps Qt from snapping the size to a nearby standard paper.
        size = QPageSize(QSizeF(customWidthLoMetric / 10.0, customHeightLoMetric / 10.0), QPageSize::Millimeter,
                         QString(), QPageSize::ExactMatch);
    } else {
        const PaperEntry& paper = PaperTableEntry(type);
        size = QPageSize(QPageSize::id(paper.Code));
        if (!size.isValid() || size.id() == QPageSize::Custom) {
            // A paper Qt has no name for: its size from the table.
            const bool metric = paper.Unit == TUnits::mmLoMetric;
            // Table sides are tenths of a millimetre for metric papers, else thousandths of an
            // inch, so 8500 becomes 8.5 in.
            size = QPageSize(QSizeF(paper.Width / (metric ? 10.0 : 1000.0), paper.Height / (metric ? 10.0 : 1000.0)),
                             metric ? QPageSize::Millimeter : QPageSize::Inch, QString(), QPageSize::ExactMatch);
        }
    }
    printer.setPageSize(size);
    printer.setPageOrientation(orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
}

} // namespace zx
