#pragma once

// The printer that the print preview and the cell layout print on.  All
// printer access of the kit goes through here, so that a PDF file can stand
// in for the printer and "no printer installed" is one question.

#include "widgets/print_units.h"

#include <QString>

#include <memory>
#include <stdexcept>

class QPrinter;

namespace zx {

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    // The printer list is not empty.
    virtual bool Installed() const = 0;
    // The printer to draw on; only valid while Installed().
    virtual QPrinter& Printer() = 0;
};

// The system's default printer; on a desktop without one, Qt's PDF output
// (a file chosen in the print dialog, zemetrax.pdf in the documents folder,
// or at home when there is none, to start with), so that there is always a
// printer.
class SystemPrinterDevice : public PrinterDevice {
public:
    SystemPrinterDevice();
    ~SystemPrinterDevice() override;
    bool Installed() const override;
    QPrinter& Printer() override;

private:
    std::unique_ptr<QPrinter> printer_;
};

// Prints into a PDF file at a chosen resolution.
class PdfPrinterDevice : public PrinterDevice {
public:
    PdfPrinterDevice(const QString& fileName, int dpi);
    ~PdfPrinterDevice() override;
    bool Installed() const override { return true; }
    QPrinter& Printer() override { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

// Sets the printer's paper and orientation; with pCustom the portrait size is
// given in tenths of a millimetre.
void ApplyPaperToPrinter(QPrinter& printer, TPaperType type, int customWidthLoMetric, int customHeightLoMetric,
                         TPrinterOrientation orientation);

} // namespace zx

namespace zx {

// No printer, or a print job that cannot start.  The message is Czech, in
// Windows-1250.
class EPrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zx
