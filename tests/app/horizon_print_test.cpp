// The horizon's "Tisk": the panorama with its footer through the picture
// print preview onto one A4 landscape page, the window's own picture untouched.
#include "tests/app/subsystem_windows.h"

#include "mapdata/ui/picture_preview_window.h"
#include "terrain/ui/horizon_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/print_footer_pixels.h"
#include "tests/support/temp_dir.h"
#include "tests/widgets/print_test_pdf.h"
#include "widgets/print_printer.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace zx::test {
namespace {

class HorizonPrint : public ::testing::Test {
protected:
    void SetUp() override { ResetSubsystemWindowStates(); }
    void TearDown() override { ResetSubsystemWindowStates(); }
    FakePlatform platform;
    TempDir dir;
};

TEST_F(HorizonPrint, PrintsThePanoramaWithItsFooter)
{
    const std::unique_ptr<QWidget> window = HorizonComputed(dir.path());
    auto& horizon = dynamic_cast<TForm60&>(*window);
    EXPECT_FALSE(horizon.BitBtn1->isEnabled());

    const QString file = QString::fromStdString(dir.file("horizon.pdf").string());
    const QImage shown = horizon.Picture().copy();
    QImage previewed;
    QString title;
    {
        PdfPrinterDevice pdf(file, 150);
        TForm41 preview(&pdf);
        preview.ShowModally = [&] {
            previewed = preview.PreviewPicture();
            title = preview.PrintPreview->PrintJobTitle;
            preview.BitBtn1Click();
        };
        horizon.InstallPrintPreview(
            [&preview](const QImage& picture, const QString& jobTitle) { preview.ShowPicture(picture, jobTitle); });
        ASSERT_TRUE(horizon.BitBtn1->isEnabled());
        horizon.BitBtn1->click();
    }
    EXPECT_EQ(title, "Horizont");
    EXPECT_EQ(horizon.Picture(), shown);  // no footer on the screen
    ASSERT_EQ(previewed.size(), shown.size());
    // The grey footer in the lower right corner of the printed copy.
    const FooterPixels footer = PrintFooterPixels(
        previewed, shown, QRect(previewed.width() / 2, previewed.height() - 14, previewed.width() / 2 - 20, 14));
    EXPECT_GT(footer.covered, 20);
    EXPECT_EQ(footer.stray, 0);

    EXPECT_TRUE(platform.messageBox.shown.empty());
    ExpectOneA4LandscapePage(file);
}

} // namespace
} // namespace zx::test
