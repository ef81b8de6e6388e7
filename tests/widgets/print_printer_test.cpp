#include "widgets/print_printer.h"

#include "tests/support/temp_dir.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

#include <filesystem>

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

// The home folder for a while, with no user-dirs file of its own.
class HomeFolder {
public:
    explicit HomeFolder(const std::filesystem::path& home)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QByteArray::fromStdString(home.string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / ".config").string()));
    }
    ~HomeFolder()
    {
        qputenv("HOME", home_);
        qputenv("XDG_CONFIG_HOME", config_);
    }

private:
    QByteArray home_, config_;
};

// The PDF file is offered where it can be written: in the documents folder
// when there is one, else at home.
TEST(SystemPrinter, PdfFileIsOfferedInAFolderThatExists)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer of its own";
    const test::TempDir home;
    const HomeFolder homeFolder(home.path());
    const auto offered = [] {
        SystemPrinterDevice device;
        return std::filesystem::path(device.Printer().outputFileName().toStdString());
    };
    EXPECT_EQ(offered(), home.path() / "zemetrax.pdf");
    std::filesystem::create_directory(home.path() / "Documents");
    EXPECT_EQ(offered(), home.path() / "Documents" / "zemetrax.pdf");
}

} // namespace
} // namespace zx
