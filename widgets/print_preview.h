#pragma once

// A scrolling control that records a document as page pictures, shows one
// page at a time as a sheet of paper at a chosen zoom, and prints any range
// of the pages.  The caller draws each page on Canvas() in logical units of
// Units(), between BeginDoc, NewPage and EndDoc, as on a printer.

#include "widgets/print_metafile_list.h"
#include "widgets/print_paper_preview.h"
#include "widgets/print_printer.h"
#include "widgets/print_units.h"

#include <QAbstractScrollArea>
#include <QPicture>

#include <functional>
#include <memory>
#include <stdexcept>

class QImage;
class QPainter;

namespace zx {

class EOutOfMemory : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Draws a page recorded for a device page of recordedSize pixels stretched
// into target, on a device of any resolution.
void PlayPage(QPainter& painter, const QPicture& page, const QSize& recordedSize, const QRectF& target);

class TPrintPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Prints on the given device (not owned); without one, on the system's
    // default printer.
    explicit TPrintPreview(QWidget* parent = nullptr, PrinterDevice* printer = nullptr);
    ~TPrintPreview() override;

    bool FastPrint = true;
    QString PrintJobTitle;
    bool ZoomSavePos = true;
    int ZoomStep = 10;
    bool UsePrinterOptions = false;

    TUnits Units() const { return units_; }
    void SetUnits(TUnits value);
    TPrinterOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPrinterOrientation value);
    TPaperType PaperType() const { return paperType_; }
    void SetPaperType(TPaperType value);
    int PaperWidth() const { return paperWidth_; }
    void SetPaperWidth(int value);
    int PaperHeight() const { return paperHeight_; }
    void SetPaperHeight(int value);

    TZoomState ZoomState() const { return zoomState_; }
    void SetZoomState(TZoomState value);
    int Zoom() const { return zoom_; }
    void SetZoom(int value);
    int ZoomMin() const { return zoomMin_; }
    void SetZoomMin(int value);
    int ZoomMax() const { return zoomMax_; }
    void SetZoomMax(int value);

    TPaperPreviewOptions& PaperView() { return paperView_; }
    void SetPaperView(const TPaperPreviewOptions& value) { paperView_.Assign(value); }
    bool UseTempFile() const { return pages_.UseTempFile(); }
    void SetUseTempFile(bool value) { pages_.SetUseTempFile(value); }

    // Font of every new page canvas: its height counted in Units(), negative
    // for the character height.
    QString FontName = QStringLiteral("Arial");
    int FontHeight = -260;

    int CurrentPage() const { return currentPage_; }
    void SetCurrentPage(int value);
    int PageCount() const { return pages_.Count(); }
    // The open page's canvas while recording, else null.
    QPainter* Canvas() const { return pageCanvas_.get(); }
    bool Recording() const { return state_ == State::Recording; }
    bool Printing() const { return state_ == State::Printing; }

    int ScreenDpi() const { return screenDpi_; }
    int PrinterDpiX() const { return dpiX_; }
    int PrinterDpiY() const { return dpiY_; }
    int DevicePageWidth() const { return devicePageWidth_; }
    int DevicePageHeight() const { return devicePageHeight_; }

    int ConvertUnits(int value, TUnits from, TUnits to) const;
    int DevicePixelsToUnits(int value, int dpi) const;
    int ScreenPixelsToUnits(int value) const { return DevicePixelsToUnits(value, screenDpi_); }
    // Draws a picture on Canvas() inside rect (in Units) and returns the
    // rectangle it took.
    UnitRect PaintGraphic(const UnitRect& rect, const QImage& graphic, bool keepRatio, bool onlyShrink, bool center);

    void BeginDoc();
    void NewPage();
    void EndDoc();
    void Abort();
    void Clear() { pages_.Clear(); }
    void Print() { PrintPages(1, PageCount()); }
    void PrintPages(int fromPage, int toPage);

    std::function<void()> OnBeginDoc, OnEndDoc, OnNewPage, OnAbort, OnChange;
    std::function<void()> OnBeforePrint, OnAfterPrint, OnZoomChange;
    std::function<void(int pageNum, int progress, bool& abortIt)> OnPrintProgress;
    std::function<void(QMouseEvent&)> OnMouseDown, OnMouseMove, OnMouseUp;

    TPaperPreview& Sheet() { return *sheet_; }
    // Runs the sheet layout now (it also runs by itself on every change).
    void UpdateLayout();

protected:
    virtual void DoPrintProgress(int pageNum, int done, int total);
    virtual void PaintPage(QPainter& canvas, const QRect& pageRect);
    virtual void UpdatePageMetrics();
    virtual void CreatePageCanvas();
    virtual void ClosePageCanvas();
    virtual void SetCanvasMapping();
    virtual QRect GetPrinterPageRect(QPrinter& printer);

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Idle, Recording, Printing };
    void PagesChanged();
    void PaperViewChanged();
    void SetPaperSide(int& side, int value);
    void PositionSheet();
    void StorePage();
    void ApplyCanvasFont();
    bool SheetMouse(QEvent* event);

    PrinterDevice* printer_;
    std::unique_ptr<SystemPrinterDevice> systemPrinter_;
    TMetaFileList pages_;
    TPaperPreviewOptions paperView_;
    TPaperPreview* sheet_ = nullptr;

    State state_ = State::Idle;
    bool aborted_ = false;
    int currentPage_ = 0;
    TUnits units_ = TUnits::mmHiMetric;
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    TPaperType paperType_ = TPaperType::pA4;
    int paperWidth_ = 21000, paperHeight_ = 29700;
    TZoomState zoomState_ = TZoomState::zsZoomToFit;
    int zoom_ = 100, zoomMin_ = 10, zoomMax_ = 500;
    int screenDpi_ = 96;
    int dpiX_ = 96, dpiY_ = 96;
    int devicePageWidth_ = 0, devicePageHeight_ = 0;
    // Device page size the recorded pages were drawn for.
    int recordedWidth_ = 1, recordedHeight_ = 1;

    std::unique_ptr<QPicture> pagePicture_;
    std::unique_ptr<QPainter> pageCanvas_;

    SheetLayout layout_;
    bool inLayout_ = false;
    QPoint downPoint_;
    bool dragging_ = false;
    int wheelDelta_ = 0;
};

} // namespace zx
