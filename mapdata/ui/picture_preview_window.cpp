/*
 * Shows a caller's picture as a single landscape page in a print preview and prints it.
 * ShowPicture takes a copy of the picture, LayOutPage records it as a one-page document inside the
 * margin held in PreviewMarginHiMetric, and then the window is shown modally. Each showing resets
 * the zoom to fit and the margin to 1.0 cm and lays the page out again; hiding drops the picture
 * and the wheel hook. The two combo boxes and the wheel change the zoom or margin, and
 * BitBtn1Click prints, with PreviewPrinting stopping wheel zooming meanwhile.
 */
#include "mapdata/ui/picture_preview_window.h"

#include "platform/message_box.h"
#include "platform/print_dialog.h"
#include "platform/qt/wheel_hook.h"
#include "platform/text_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace zx {

namespace {

constexpr int kFitItem = 1;      // "100" is the whole page, not 100 %
// Index of the margin item that FormActivate pairs with PreviewMarginHiMetric 1000, so the list
// and the laid-out margin agree.
constexpr int kDefaultMargin = 1;  // "1.0"

} // namespace

TForm41::TForm41(PrinterDevice* printer, QWidget* parent) : QDialog(parent), printer_(printer)
{
    // Without a device the window owns a SystemPrinterDevice, so printer_ is never null afterwards
    // and lives as long as the window.
    if (!printer_) {
        systemPrinter_ = std::make_unique<SystemPrinterDevice>();
        printer_ = systemPrinter_.get();
    }
    setWindowTitle(u"Tiskový výstup - náhled"_s);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(u"Lupa [%]:"_s, this));
    ZoomComboBox = new QComboBox(this);
    ZoomComboBox->addItems({u"50"_s, u"100"_s, u"150"_s, u"200"_s});
    bar->addWidget(ZoomComboBox);
    bar->addSpacing(20);
    bar->addWidget(new QLabel(u"okraj [cm]:"_s, this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({u"0.5"_s, u"1.0"_s, u"1.5"_s, u"2.0"_s, u"2.5"_s});
    bar->addWidget(ComboBox1);
    bar->addStretch(1);
    BitBtn1 = new QPushButton(u"TISK"_s, this);
    PrintButton = new QPushButton(u"Zavřít"_s, this);
    bar->addWidget(BitBtn1);
    bar->addWidget(PrintButton);
    layout->addLayout(bar);
    PrintPreview = new TPrintPreview(this, printer_);
    PrintPreview->SetOrientation(TPrinterOrientation::poLandscape);
    layout->addWidget(PrintPreview, 1);
    // Both lists start on the items that FormActivate picks again on every showing.
    ZoomComboBox->setCurrentIndex(kFitItem);
    ComboBox1->setCurrentIndex(kDefaultMargin);
    PrintPreview->OnBeforePrint = [this] { repaint(); };
    PrintPreview->OnAfterPrint = [this] { repaint(); };

    connect(ZoomComboBox, &QComboBox::activated, this, [this] { ZoomComboBoxChange(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(PrintButton, &QPushButton::clicked, this, [this] { close(); });
    ShowModally = [this] { exec(); };
    // One turn of the wheel anywhere in the program is one zoom item; none
    // while a print runs.
    wheelHook_ = new platform::WheelHook(*this, [this](QObject*, QWheelEvent& event) {
        // Only a nonzero vertical delta steps; a positive one counts as away from the user.
        const int delta = event.angleDelta().y();
        if (delta != 0 && !PreviewPrinting)
            WheelStep(delta > 0);
        return true;
    });
    resize(900, 680);
}

TForm41::~TForm41() = default;

void TForm41::LayOutPage()
{
    TPrintPreview& p = *PrintPreview;
    p.BeginDoc();
    // The same margin, converted from hundredths of a millimetre, is cut from every side: margin
    // 1000 leaves the paper less 10 mm on each edge.
    const int dx = p.ConvertUnits(PreviewMarginHiMetric, TUnits::mmHiMetric, p.Units());
    const int dy = p.ConvertUnits(PreviewMarginHiMetric, TUnits::mmHiMetric, p.Units());
    const UnitRect page{dx, dy, p.PaperWidth() - dx, p.PaperHeight() - dy};
    // Scaled to the page, larger or smaller, keeping its proportions, centred.
    const UnitRect used = p.PaintGraphic(page, picture_, true, false, true);
    p.EndDoc();
    // The area PaintGraphic actually used, converted back to hundredths of a millimetre, is what
    // PictureRect reports.
    pictureRect_ = {p.ConvertUnits(used.Left, p.Units(), TUnits::mmHiMetric),
                    p.ConvertUnits(used.Top, p.Units(), TUnits::mmHiMetric),
                    p.ConvertUnits(used.Right, p.Units(), TUnits::mmHiMetric),
                    p.ConvertUnits(used.Bottom, p.Units(), TUnits::mmHiMetric)};
}

void TForm41::PrintPreviewPicture(const QImage& picture)
{
    // A deep copy, so the page keeps its own pixels whatever the caller later does with its image.
    picture_ = picture.copy();
    LayOutPage();
}

void TForm41::ShowPicture(const QImage& picture, const QString& jobTitle)
{
    PrintPreview->PrintJobTitle = jobTitle;
    PrintPreviewPicture(picture);
    ShowModally();
}

void TForm41::FormActivate()
{
    PrintPreview->SetZoomState(TZoomState::zsZoomToFit);
    ZoomComboBox->setCurrentIndex(kFitItem);
    // The page shows the margin that the choice shows.
    ComboBox1->setCurrentIndex(kDefaultMargin);
    PreviewMarginHiMetric = 1000;
    LayOutPage();
    wheelHook_->Install();
    update();
}

void TForm41::ComboBox1Change()
{
    // Example: "1.5" gives 1.5 × 1000 = 1500; lround keeps a binary fraction just under 1500 from
    // truncating to 1499.
    PreviewMarginHiMetric = static_cast<int>(std::lround(ComboBox1->currentText().toDouble() * 1000.0));
    LayOutPage();
}

void TForm41::ZoomComboBoxChange()
{
    const int zoom = ZoomComboBox->currentText().toInt();
    // The fit item's text "100" is ignored; every other item's text is the zoom percentage.
    if (ZoomComboBox->currentIndex() == kFitItem)
        PrintPreview->SetZoomState(TZoomState::zsZoomToFit);
    else
        PrintPreview->SetZoom(zoom);
}

void TForm41::WheelStep(bool awayFromUser)
{
    // Example: at "150" (index 2) a step away goes to "200" (index 3); one more step would give
    // index 4, outside the list, so it is ignored.
    const int index = ZoomComboBox->currentIndex() + (awayFromUser ? 1 : -1);
    if (index < 0 || index >= ZoomComboBox->count())
        return;
    ZoomComboBox->setCurrentIndex(index);
    ZoomComboBoxChange();
}

void TForm41::BitBtn1Click()
{
    PreviewPrinting = true;
    // With no installed printer this stays null and the throw below leads to the error message.
    QPrinter* printer = printer_->Installed() ? &printer_->Printer() : nullptr;
    if (printer)
        printer->setPageOrientation(QPageLayout::Landscape);
    PrintPreview->FastPrint = true;
    try {
        if (!printer)
            throw EPrinterError("Není nainstalována žádná tiskárna.");
        // Printing starts only when the preview is neither recording nor printing and the print
        // dialog is confirmed; otherwise no cursor is set and nothing changes.
        if (!PrintPreview->Recording() && !PrintPreview->Printing() && platform::ExecutePrintDialog(*printer)) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The wheel hook stays off during the print; it returns below only if the window is
            // still visible, because hideEvent removes it.
            wheelHook_->Remove();
            PrintPreview->Print();
        }
    } catch (const std::exception&) {
        QApplication::restoreOverrideCursor();
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Chyba tiskového procesu");
        PreviewPrinting = false;
        if (isVisible())
            wheelHook_->Install();
        return;
    }
    // The override cursor exists only when a print was started, so it is restored only then.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    PreviewPrinting = false;
    if (isVisible())
        wheelHook_->Install();
}

void TForm41::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm41::hideEvent(QHideEvent* event)
{
    wheelHook_->Remove();
    picture_ = QImage();
    QDialog::hideEvent(event);
}

} // namespace zx
