#pragma once

// "Tiskový výstup - náhled" (TForm41): the one print preview of pictures that
// the map windows, the horizon and the 3D view share.  The picture is laid
// out on one A4 landscape page inside the chosen margin and printed on the
// printer confirmed in the print dialog.

#include "widgets/print_preview.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;

namespace zx {

namespace platform {
class WheelHook;
}

class TForm41 : public QDialog {
    Q_OBJECT
public:
    // Prints on the given device (not owned); without one, on the system's printer.
    explicit TForm41(PrinterDevice* printer = nullptr, QWidget* parent = nullptr);
    ~TForm41() override;

    // The caller's picture recorded as the single page of a new document.
    void PrintPreviewPicture(const QImage& picture);
    // What every caller does: the picture under the job title ("Mapa",
    // "Horizont", "Vizualizace3D"), then the window modally.
    void ShowPicture(const QImage& picture, const QString& jobTitle);
    // The modal showing (exec by default).
    std::function<void()> ShowModally;

    void FormActivate();
    void ComboBox1Change();     // the margin
    void ZoomComboBoxChange();  // the zoom
    // One wheel step: away from the user towards "200", else towards "50".
    void WheelStep(bool awayFromUser);
    void BitBtn1Click();  // "TISK"

    // The margin in hundredths of a millimetre, the same on every side.
    int PreviewMarginHiMetric = 1000;
    bool PreviewPrinting = false;
    // Where the picture stands on the page, in hundredths of a millimetre.
    UnitRect PictureRect() const { return pictureRect_; }
    const QImage& PreviewPicture() const { return picture_; }

    TPrintPreview* PrintPreview = nullptr;
    QComboBox* ZoomComboBox = nullptr;  // "Lupa [%]:"
    QComboBox* ComboBox1 = nullptr;     // "okraj [cm]:"
    QPushButton* BitBtn1 = nullptr;     // "TISK"
    QPushButton* PrintButton = nullptr; // "Zavřít"

protected:
    void showEvent(QShowEvent* event) override;
    // Closing frees the picture and removes the wheel hook.
    void hideEvent(QHideEvent* event) override;

private:
    void LayOutPage();

    PrinterDevice* printer_;
    std::unique_ptr<SystemPrinterDevice> systemPrinter_;
    QImage picture_;
    UnitRect pictureRect_;
    platform::WheelHook* wheelHook_ = nullptr;  // owned by the window
};

} // namespace zx
