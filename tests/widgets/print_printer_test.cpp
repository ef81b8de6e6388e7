#include "widgets/print_printer.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(SystemPrinter, ThereIsAlwaysOneToPrintOn)
{
    SystemPrinterDevice device;
    EXPECT_TRUE(device.Installed());
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer of its own";
    // A desktop without printers prints into a PDF file.
    EXPECT_EQ(device.Printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_TRUE(device.Printer().outputFileName().endsWith(QStringLiteral("zemetrax.pdf")));
}

} // namespace
} // namespace zx
