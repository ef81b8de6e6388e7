/*
 * A print preview in a scroll area. Between BeginDoc and EndDoc the owner draws each page through
 * a QPainter on a QPicture whose window is the paper in units_ and whose viewport is the page in
 * device pixels; NewPage and EndDoc store each finished picture in a TMetaFileList. Stored pages
 * are shown one at a time on a TPaperPreview sheet, which ComputeSheetLayout sizes for the zoom
 * and which moves with the scroll bars or a mouse drag. PrintPages plays a range of stored pages
 * onto the printer, scaled to the paper. state_ separates idle, recording and printing, and paper
 * changes are refused while recording.
 */
#include "widgets/print_preview.h"

#include "core/rounding.h"
#include "widgets/print_font.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

namespace zx {

namespace {

// One wheel notch, in angleDelta units.
constexpr int kWheelStep = 120;
// Pixels per scroll bar single step, used by plain arrow keys and by each wheel notch.
constexpr int kScrollIncrement = 8;
const char* const kNoPageMemory = "Not enough memory to create a new page";

int ScreenLogicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 96 is used when there is no screen.
    return screen ? static_cast<int>(RoundToInt(screen->logicalDotsPerInchY())) : 96;
}

} // namespace

void PlayPage(QPainter& painter, const QPicture& page, const QSize& recordedSize, const QRectF& target)
{
    painter.save();
    painter.translate(target.topLeft());
    // The recorded device size is stretched onto the target, so 2480 x 3508 recorded onto a 620 x
    // 877 target scales by 0.25; max(1, ...) keeps a zero size from dividing by zero.
    painter.scale(target.width() / std::max(1, recordedSize.width()), target.height() / std::max(1, recordedSize.height()));
    // A picture plays itself enlarged by the target's resolution over its
    // own; the target rectangle already holds the whole size.
    const QPaintDevice* device = painter.device();
    // With a picture at 96 dpi and a printer at 600, this factor is 0.16.
    painter.scale(static_cast<qreal>(page.logicalDpiX()) / device->logicalDpiX(),
                  static_cast<qreal>(page.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, page);
    painter.restore();
}

TPrintPreview::TPrintPreview(QWidget* parent, PrinterDevice* printer) : QAbstractScrollArea(parent), printer_(printer)
{
    if (!printer_) {
        // When the caller gives no printer, the preview owns a system printer device.
        systemPrinter_ = std::make_unique<SystemPrinterDevice>();
        printer_ = systemPrinter_.get();
    }
    screenDpi_ = ScreenLogicalDpi();
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setSingleStep(kScrollIncrement);
    verticalScrollBar()->setSingleStep(kScrollIncrement);
    // The starting paper size comes from the table entry of the default paper type, converted into
    // units_ at screen resolution.
    const PaperEntry& a4 = PaperTableEntry(paperType_);
    paperWidth_ = zx::ConvertUnits(a4.Width, screenDpi_, a4.Unit, units_);
    paperHeight_ = zx::ConvertUnits(a4.Height, screenDpi_, a4.Unit, units_);
    UpdatePageMetrics();

    pages_.OnChange = [this] { PagesChanged(); };
    paperView_.OnChange = [this] { PaperViewChanged(); };
    // The sheet is a child of the viewport and stays hidden until the first page is stored.
    sheet_ = new TPaperPreview(viewport());
    sheet_->hide();
    // eventFilter takes the sheet's mouse events for dragging and for the owner's handlers.
    sheet_->installEventFilter(this);
    sheet_->OnPaint = [this](QPainter& canvas, const QRect& pageRect) { PaintPage(canvas, pageRect); };
    sheet_->setCursor(paperView_.Cursor());
    UpdateLayout();
}

TPrintPreview::~TPrintPreview()
{
    // The hooks are removed first so that members torn down after this body call nothing back into
    // the preview.
    pages_.OnChange = nullptr;
    paperView_.OnChange = nullptr;
    if (pageCanvas_)
        pageCanvas_->end();
}

int TPrintPreview::ConvertUnits(int value, TUnits from, TUnits to) const
{
    return zx::ConvertUnits(value, screenDpi_, from, to);
}

int TPrintPreview::DevicePixelsToUnits(int value, int dpi) const
{
    // Device pixels are first converted at the device's own dpi; only the second step uses the
    // screen dpi.
    const int thousandths = zx::ConvertUnits(value, dpi, TUnits::mmPixel, TUnits::mmHiEnglish);
    return ConvertUnits(thousandths, TUnits::mmHiEnglish, units_);
}

// ---- paper ---------------------------------------------------------------

void TPrintPreview::UpdatePageMetrics()
{
    // Without an installed printer, the page is laid out at screen resolution.
    if (printer_->Installed()) {
        const QPrinter& printer = printer_->Printer();
        dpiX_ = printer.logicalDpiX();
        dpiY_ = printer.logicalDpiY();
    } else {
        dpiX_ = dpiY_ = screenDpi_;
    }
    // The device page size in pixels at that resolution, which both recording and layout use.
    devicePageWidth_ = zx::ConvertUnits(paperWidth_, dpiX_, units_, TUnits::mmPixel);
    devicePageHeight_ = zx::ConvertUnits(paperHeight_, dpiY_, units_, TUnits::mmPixel);
}

void TPrintPreview::SetPaperType(TPaperType value)
{
    // Refused while recording, so every page of one document keeps the same size.
    if (Recording() || value == paperType_)
        return;
    paperType_ = value;
    // pCustom keeps the current width and height; a table size is turned for landscape.
    if (value != TPaperType::pCustom) {
        const PaperEntry& paper = PaperTableEntry(value);
        paperWidth_ = ConvertUnits(paper.Width, paper.Unit, units_);
        paperHeight_ = ConvertUnits(paper.Height, paper.Unit, units_);
        if (orientation_ == TPrinterOrientation::poLandscape)
            std::swap(paperWidth_, paperHeight_);
    }
    UpdatePageMetrics();
    UpdateLayout();
}

void TPrintPreview::SetPaperWidth(int value) { SetPaperSide(paperWidth_, value); }

void TPrintPreview::SetPaperHeight(int value) { SetPaperSide(paperHeight_, value); }

// A width or height of its own makes the paper a custom one.
void TPrintPreview::SetPaperSide(int& side, int value)
{
    // Clamped before the comparison, so 0 becomes 1 and 40000 becomes 32767.
    value = std::clamp(value, 1, 32767);
    if (Recording() || value == side)
        return;
    // Any change to one side makes the paper custom.
    paperType_ = TPaperType::pCustom;
    side = value;
    UpdatePageMetrics();
    UpdateLayout();
}

void TPrintPreview::SetOrientation(TPrinterOrientation value)
{
    if (Recording() || value == orientation_)
        return;
    orientation_ = value;
    // Width and height are swapped for custom paper too.
    std::swap(paperWidth_, paperHeight_);
    UpdatePageMetrics();
    UpdateLayout();
}

void TPrintPreview::SetUnits(TUnits value)
{
    if (value == units_)
        return;
    // Custom sizes are converted from their current values, while a table size is taken again from
    // the table, so repeated unit changes do not add up rounding.
    if (paperType_ == TPaperType::pCustom) {
        paperWidth_ = ConvertUnits(paperWidth_, units_, value);
        paperHeight_ = ConvertUnits(paperHeight_, units_, value);
    } else {
        const PaperEntry& paper = PaperTableEntry(paperType_);
        paperWidth_ = ConvertUnits(paper.Width, paper.Unit, value);
        paperHeight_ = ConvertUnits(paper.Height, paper.Unit, value);
        if (orientation_ == TPrinterOrientation::poLandscape)
            std::swap(paperWidth_, paperHeight_);
    }
    const TUnits old = units_;
    // old is kept because units_ must hold the new units when the canvas mapping and font are
    // reapplied below, while the pen width still converts from the old ones.
    FontHeight = ConvertUnits(FontHeight, old, value);
    units_ = value;
    // An open page switches to the new units at once: its window takes the converted paper size
    // and its font the converted FontHeight.
    if (pageCanvas_) {
        SetCanvasMapping();
        ApplyCanvasFont();
        QPen pen = pageCanvas_->pen();
        pen.setWidth(ConvertUnits(pen.width(), old, value));
        pageCanvas_->setPen(pen);
    }
}

// ---- recording -----------------------------------------------------------

void TPrintPreview::BeginDoc()
{
    if (Recording())
        return;
    // Clearing the list hides the sheet through PagesChanged.
    pages_.Clear();
    aborted_ = false;
    state_ = State::Recording;
    UpdatePageMetrics();
    // The recorded size is fixed here for the whole document, at least 1 pixel in each direction.
    recordedWidth_ = std::max(1, devicePageWidth_);
    recordedHeight_ = std::max(1, devicePageHeight_);
    if (OnBeginDoc)
        OnBeginDoc();
    // The first page opens after OnBeginDoc; with no canvas open yet, NewPage stores nothing.
    NewPage();
}

void TPrintPreview::NewPage()
{
    if (!Recording())
        return;
    // The finished page is stored before the next one opens; if storing throws, no new canvas is
    // created.
    if (pageCanvas_)
        StorePage();
    CreatePageCanvas();
    if (OnNewPage)
        OnNewPage();
}

void TPrintPreview::EndDoc()
{
    if (!Recording())
        return;
    // After an abort or a failed page there is no open page to store.
    if (pageCanvas_)
        StorePage();
    if (OnEndDoc)
        OnEndDoc();
    state_ = State::Idle;
}

void TPrintPreview::StorePage()
{
    ClosePageCanvas();
    // ClosePageCanvas discards the picture and throws when the painter cannot finish it; otherwise
    // the picture is moved out, leaving pagePicture_ empty.
    std::unique_ptr<QPicture> page = std::move(pagePicture_);
    pages_.Add(*page);
}

void TPrintPreview::CreatePageCanvas()
{
    auto picture = std::make_unique<QPicture>();
    // The bounding rectangle is the device page, which PlayPage later maps onto its target.
    picture->setBoundingRect(QRect(0, 0, devicePageWidth_, devicePageHeight_));
    auto canvas = std::make_unique<QPainter>();
    // The members are set only after begin succeeds, so a failure leaves no half-open page.
    if (!canvas->begin(picture.get()))
        throw EOutOfMemory(kNoPageMemory);
    pagePicture_ = std::move(picture);
    pageCanvas_ = std::move(canvas);
    SetCanvasMapping();
    ApplyCanvasFont();
}

void TPrintPreview::ApplyCanvasFont()
{
    if (!pageCanvas_)
        return;
    QFont font(FontName);
    SetFontHeight(font, FontHeight, pageCanvas_->device());
    pageCanvas_->setFont(font);
}

void TPrintPreview::SetCanvasMapping()
{
    if (!pageCanvas_)
        return;
    // The window is the paper in units_ and the viewport is the recorded pixels, so with 210 units
    // across 2480 pixels, one unit is about 11.8 pixels.
    pageCanvas_->setWindow(0, 0, paperWidth_, paperHeight_);
    pageCanvas_->setViewport(0, 0, recordedWidth_, recordedHeight_);
}

void TPrintPreview::ClosePageCanvas()
{
    if (!pageCanvas_)
        return;
    const bool finished = pageCanvas_->end();
    pageCanvas_.reset();
    if (!finished) {
        pagePicture_.reset();
        throw EOutOfMemory(kNoPageMemory);
    }
}

void TPrintPreview::Abort()
{
    // Only the first Abort of a recording or print run acts; BeginDoc and PrintPages reset the
    // flag, and when idle Abort does nothing.
    if (aborted_)
        return;
    if (Recording()) {
        // OnAbort runs before the pages are discarded; state_ stays Recording, so EndDoc still
        // closes the document and finds no page to store.
        aborted_ = true;
        if (OnAbort)
            OnAbort();
        if (pageCanvas_)
            pageCanvas_->end();
        pageCanvas_.reset();
        pagePicture_.reset();
        pages_.Clear();
    } else if (Printing()) {
        // While printing only the flag is set, and PrintPages checks it before and after each
        // page.
        aborted_ = true;
        if (OnAbort)
            OnAbort();
    }
}

void TPrintPreview::PagesChanged()
{
    // currentPage_ is 1-based and is 0 only when there are no pages; the first stored page becomes
    // current and shows the sheet, and later pages leave the current page alone.
    if (pages_.Count() == 0) {
        currentPage_ = 0;
        sheet_->hide();
    } else if (currentPage_ == 0) {
        currentPage_ = 1;
        sheet_->show();
    }
    sheet_->update();
    if (OnChange)
        OnChange();
}

void TPrintPreview::SetCurrentPage(int value)
{
    if (PageCount() == 0)
        return;
    // With 5 pages, 9 becomes 5 and 0 becomes 1, so PageDown on the last page changes nothing and
    // fires no OnChange.
    value = std::clamp(value, 1, PageCount());
    if (value == currentPage_)
        return;
    currentPage_ = value;
    sheet_->update();
    if (OnChange)
        OnChange();
}

void TPrintPreview::PaintPage(QPainter& canvas, const QRect& pageRect)
{
    if (currentPage_ < 1 || currentPage_ > PageCount())
        return;
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    // currentPage_ counts from 1, GetMetafile from 0.
    PlayPage(canvas, pages_.GetMetafile(currentPage_ - 1), QSize(recordedWidth_, recordedHeight_), pageRect);
}

UnitRect TPrintPreview::PaintGraphic(const UnitRect& rect, const QImage& graphic, bool keepRatio, bool onlyShrink, bool center)
{
    // The graphic's size is converted by ScreenPixelsToUnits into units_, the coordinates of the
    // page canvas.
    const int w = ScreenPixelsToUnits(graphic.width());
    const int h = ScreenPixelsToUnits(graphic.height());
    const UnitRect used = FitGraphicRect(rect, w, h, keepRatio, onlyShrink, center);
    // Outside recording, or with a null image, nothing is drawn, but the fitted rectangle is still
    // returned.
    if (pageCanvas_ && !graphic.isNull())
        pageCanvas_->drawImage(QRect(used.Left, used.Top, used.Right - used.Left, used.Bottom - used.Top), graphic);
    return used;
}

// ---- zoom and layout -----------------------------------------------------

void TPrintPreview::SetZoom(int value)
{
    value = std::clamp(value, zoomMin_, zoomMax_);
    // The same value still counts as a change when another zoom state is set, because the call
    // switches it to zsZoomOther.
    if (value == zoom_ && zoomState_ == TZoomState::zsZoomOther)
        return;
    const int old = zoom_;
    zoom_ = value;
    zoomState_ = TZoomState::zsZoomOther;
    UpdateLayout();
    // If the sheet's image cannot be allocated at the new size, the old zoom is laid out again,
    // and zoomState_ stays zsZoomOther.
    if (!sheet_->BufferUsable()) {
        zoom_ = old;
        UpdateLayout();
        return;
    }
    if (OnZoomChange)
        OnZoomChange();
}

void TPrintPreview::SetZoomState(TZoomState value)
{
    if (value == zoomState_)
        return;
    zoomState_ = value;
    UpdateLayout();
}

void TPrintPreview::SetZoomMin(int value)
{
    // Rejects 0, negative values and values above zoomMax_; in zsZoomOther, a current zoom below
    // the new minimum is raised to it.
    if (value == zoomMin_ || value <= 0 || value > zoomMax_)
        return;
    zoomMin_ = value;
    if (zoomState_ == TZoomState::zsZoomOther && zoom_ < value)
        SetZoom(value);
}

void TPrintPreview::SetZoomMax(int value)
{
    // Rejects values below zoomMin_; in zsZoomOther, a current zoom above the new maximum is
    // lowered to it.
    if (value == zoomMax_ || value < zoomMin_)
        return;
    zoomMax_ = value;
    if (zoomState_ == TZoomState::zsZoomOther && zoom_ > value)
        SetZoom(value);
}

void TPrintPreview::PaperViewChanged()
{
    sheet_->SetPaperColor(paperView_.PaperColor());
    sheet_->SetBorderColor(paperView_.BorderColor());
    // The border and shadow widths become the sheet's sizes and change its overall size, so the
    // layout is redone.
    sheet_->SetBorderSize(paperView_.BorderWidth());
    sheet_->SetShadowColor(paperView_.ShadowColor());
    sheet_->SetShadowSize(paperView_.ShadowWidth());
    sheet_->setCursor(paperView_.Cursor());
    UpdateLayout();
}

void TPrintPreview::UpdateLayout()
{
    // inLayout_ makes any call back into UpdateLayout during the changes below return at once, and
    // scrollContentsBy skips PositionSheet while it is set.
    if (inLayout_ || !sheet_)
        return;
    inLayout_ = true;
    const int oldZoom = zoom_;
    QScrollBar* hbar = horizontalScrollBar();
    QScrollBar* vbar = verticalScrollBar();
    int hPercent = 0, vPercent = 0;
    if (ZoomSavePos) {
        // Scroll positions are kept as percentages: a value of 150 with a maximum of 300 is 50,
        // which becomes 250 after a relayout to a maximum of 500.
        hPercent = std::max(0, hbar->maximum() > 0 ? MulDiv(hbar->value(), 100, hbar->maximum()) : 0);
        vPercent = std::max(0, vbar->maximum() > 0 ? MulDiv(vbar->value(), 100, vbar->maximum()) : 0);
    }
    SheetLayoutInput in;
    const QRect area = contentsRect();
    in.ClientWidth = area.width();
    in.ClientHeight = area.height();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    in.ScrollBarWidth = bar;
    in.ScrollBarHeight = bar;
    in.DeviceWidth = std::max(1, devicePageWidth_);
    in.DeviceHeight = std::max(1, devicePageHeight_);
    in.PrinterDpiX = dpiX_;
    in.PrinterDpiY = dpiY_;
    in.ScreenDpi = screenDpi_;
    in.Border = paperView_.BorderWidth();
    in.Shadow = paperView_.ShadowWidth();
    in.State = zoomState_;
    in.Zoom = zoom_;
    layout_ = ComputeSheetLayout(in);
    // The layout may choose its own zoom, and zoom_ follows it.
    zoom_ = layout_.Zoom;

    // As an automatic scroll range does: a bar shows only when there is
    // something to scroll, and a hidden bar leaves its room to the view.
    const bool showH = layout_.Wide && layout_.Width > layout_.ViewWidth;
    const bool showV = layout_.Tall && layout_.Height > layout_.ViewHeight;
    // Room the layout kept for a bar that is not needed goes back to the view: a ViewWidth of 600
    // while Tall, with no vertical bar, gives 600 plus the bar's extent.
    const int viewWidth = layout_.ViewWidth + (layout_.Tall && !showV ? bar : 0);
    const int viewHeight = layout_.ViewHeight + (layout_.Wide && !showH ? bar : 0);
    setHorizontalScrollBarPolicy(showH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(showV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The range is how far the sheet overhangs the view, and a page step is one whole view.
    hbar->setRange(0, showH ? std::max(0, layout_.Width - viewWidth) : 0);
    vbar->setRange(0, showV ? std::max(0, layout_.Height - viewHeight) : 0);
    hbar->setPageStep(std::max(1, viewWidth));
    vbar->setPageStep(std::max(1, viewHeight));
    {
        // Signals are blocked while the values are set; PositionSheet below then places the sheet
        // from the final values.
        const QSignalBlocker blockH(hbar), blockV(vbar);
        // Without ZoomSavePos, or when the sheet fits in that direction, the view returns to the
        // start.
        hbar->setValue(ZoomSavePos && layout_.Wide ? MulDiv(hPercent, hbar->maximum(), 100) : 0);
        vbar->setValue(ZoomSavePos && layout_.Tall ? MulDiv(vPercent, vbar->maximum(), 100) : 0);
    }
    PositionSheet();
    // Any drag in progress ends, since the sheet has moved under it.
    dragging_ = false;
    sheet_->setCursor(layout_.Wide || layout_.Tall ? paperView_.DragCursor() : paperView_.Cursor());
    inLayout_ = false;
    // Reported only when the layout's zoom differs from the zoom on entry.
    if (zoom_ != oldZoom && OnZoomChange)
        OnZoomChange();
}

void TPrintPreview::PositionSheet()
{
    // The sheet sits at the layout's position minus the scroll offsets; SetZoom reads the buffer's
    // result afterwards through BufferUsable.
    sheet_->SetSheetGeometry(QRect(layout_.Left - horizontalScrollBar()->value(), layout_.Top - verticalScrollBar()->value(),
                                   layout_.Width, layout_.Height));
    sheet_->update();
}

void TPrintPreview::scrollContentsBy(int, int)
{
    // dx and dy are ignored; the sheet is placed again from the bars' values.
    if (!inLayout_)
        PositionSheet();
}

void TPrintPreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateLayout();
}

// ---- keyboard, wheel and mouse -------------------------------------------

void TPrintPreview::keyPressEvent(QKeyEvent* event)
{
    // Keypad is masked out of the modifier test and checked on its own, so keypad arrows act as
    // plain arrows and plus and minus zoom only from the keypad.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const bool shift = mods == Qt::ShiftModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    auto step = [](QScrollBar* bar, int delta) { bar->setValue(bar->value() + delta); };
    switch (event->key()) {
    // Home and End go to the left or right edge, or with Ctrl to the top or bottom.
    case Qt::Key_Home:
        if (plain)
            return h->setValue(0);
        if (ctrl)
            return v->setValue(0);
        break;
    case Qt::Key_End:
        if (plain)
            return h->setValue(h->maximum());
        if (ctrl)
            return v->setValue(v->maximum());
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool horizontal = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
        const int sign = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up ? -1 : 1;
        QScrollBar* bar = horizontal ? h : v;
        // A plain arrow moves 8 pixels, with Shift 1 pixel, and with Ctrl a whole viewport.
        if (plain)
            return step(bar, sign * bar->singleStep());
        if (shift)
            return step(bar, sign);
        if (ctrl)
            return step(bar, sign * (horizontal ? viewport()->width() : viewport()->height()));
        break;
    }
    case Qt::Key_PageDown:
        // PageDown and PageUp move one page, or with Ctrl go to the last or first page;
        // SetCurrentPage clamps the number.
        if (plain)
            return SetCurrentPage(currentPage_ + 1);
        if (ctrl)
            return SetCurrentPage(PageCount());
        break;
    case Qt::Key_PageUp:
        if (plain)
            return SetCurrentPage(currentPage_ - 1);
        if (ctrl)
            return SetCurrentPage(1);
        break;
    case Qt::Key_Plus:
        if (plain && keypad)
            return SetZoom(zoom_ + ZoomStep);
        break;
    case Qt::Key_Minus:
        if (plain && keypad)
            return SetZoom(zoom_ - ZoomStep);
        break;
    default:
        break;
    }
    // Other keys and combinations go to the scroll area.
    QAbstractScrollArea::keyPressEvent(event);
}

void TPrintPreview::wheelEvent(QWheelEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool middle = event->buttons().testFlag(Qt::MiddleButton);
    enum class Action { Scroll, Page, Zoom } action;
    // No modifier scrolls; Shift, or no modifier with the middle button held, turns pages; Ctrl
    // zooms. Other combinations are ignored so that a parent may take them.
    if (mods == Qt::NoModifier && !middle)
        action = Action::Scroll;
    else if ((mods == Qt::ShiftModifier && !middle) || (mods == Qt::NoModifier && middle))
        action = Action::Page;
    else if (mods == Qt::ControlModifier && !middle)
        action = Action::Zoom;
    else {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint angle = event->angleDelta();
    // Deltas add up across events, so two half-notch events of 60 make one step; the vertical
    // delta counts unless it is 0.
    wheelDelta_ += angle.y() != 0 ? angle.y() : angle.x();
    // Each pass takes one notch; the loop ends when less than a notch is left.
    while (std::abs(wheelDelta_) >= kWheelStep) {
        // A positive delta scrolls up, goes back a page or zooms in, and any remainder below 120
        // waits for the next event.
        const bool away = wheelDelta_ > 0;
        wheelDelta_ += away ? -kWheelStep : kWheelStep;
        QScrollBar* v = verticalScrollBar();
        switch (action) {
        case Action::Scroll:
            v->setValue(v->value() + (away ? -v->singleStep() : v->singleStep()));
            break;
        case Action::Page:
            SetCurrentPage(currentPage_ + (away ? -1 : 1));
            break;
        case Action::Zoom:
            SetZoom(zoom_ + (away ? ZoomStep : -ZoomStep));
            break;
        }
    }
}

bool TPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Sheet events that SheetMouse does not handle go on to normal handling.
    if (watched == sheet_ && SheetMouse(event))
        return true;
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool TPrintPreview::SheetMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A click on the sheet gives the preview the keyboard focus for its keys.
        if (isEnabled() && !hasFocus())
            setFocus(Qt::MouseFocusReason);
        // Kept in sheet coordinates: the sheet moves with the scroll, so during a drag this stays
        // the point that was grabbed.
        downPoint_ = mouse->position().toPoint();
        // Dragging starts only when the sheet is larger than the view in some direction.
        if (layout_.Wide || layout_.Tall) {
            dragging_ = true;
            sheet_->setCursor(paperView_.GrabCursor());
        }
        if (OnMouseDown)
            OnMouseDown(*mouse);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (OnMouseMove)
            OnMouseMove(*mouse);
        if (dragging_ && mouse->buttons().testFlag(Qt::LeftButton)) {
            // A press at (100, 100) and a move to (110, 100) lower the horizontal value by 10, so
            // the sheet moves 10 pixels right and the grabbed point is under the cursor again.
            const QPoint offset = mouse->position().toPoint() - downPoint_;
            if (layout_.Wide)
                horizontalScrollBar()->setValue(horizontalScrollBar()->value() - offset.x());
            if (layout_.Tall)
                verticalScrollBar()->setValue(verticalScrollBar()->value() - offset.y());
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (OnMouseUp)
            OnMouseUp(*mouse);
        if (dragging_) {
            dragging_ = false;
            // The grab cursor goes back to the drag cursor.
            sheet_->setCursor(paperView_.DragCursor());
        }
        return true;
    }
    case QEvent::ContextMenu:
        // Without a popup menu the event goes on unhandled.
        if (QMenu* menu = paperView_.PopupMenu()) {
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    default:
        return false;
    }
}

// ---- printing ------------------------------------------------------------

QRect TPrintPreview::GetPrinterPageRect(QPrinter& printer)
{
    const int dpiX = printer.logicalDpiX();
    const int dpiY = printer.logicalDpiY();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    int width = paper.width(), height = paper.height();
    // Without UsePrinterOptions, the preview's own paper size is measured at the printer's dpi.
    if (!UsePrinterOptions) {
        width = zx::ConvertUnits(paperWidth_, dpiX, units_, TUnits::mmPixel);
        height = zx::ConvertUnits(paperHeight_, dpiY, units_, TUnits::mmPixel);
    }
    // The painter's origin is the corner of the printable area, so the paper starts at minus the
    // margins: margins of 50 and 60 pixels give a rectangle starting at (-50, -60).
    const int ox = page.left() - paper.left();
    const int oy = page.top() - paper.top();
    return QRect(-ox, -oy, width, height);
}

void TPrintPreview::DoPrintProgress(int pageNum, int done, int total)
{
    // Once aborted, the handler is not asked again.
    bool abortIt = aborted_;
    if (!aborted_ && OnPrintProgress) {
        // The percentage is of pages done, so with 4 pages and 1 finished the handler sees 25;
        // setting abortIt aborts the run.
        OnPrintProgress(pageNum, MulDiv(100, done, total), abortIt);
        if (abortIt)
            Abort();
    }
}

void TPrintPreview::PrintPages(int fromPage, int toPage)
{
    // Nothing starts unless the preview is idle, has pages, gets a non-empty range and has an
    // installed printer; page numbers count from 1.
    if (state_ != State::Idle || PageCount() == 0 || toPage < fromPage || !printer_->Installed())
        return;
    bool completed = false;
    aborted_ = false;
    state_ = State::Printing;
    QPrinter& printer = printer_->Printer();
    QPainter painter;
    // finish runs on every exit: an unfinished run counts as aborted and cancels a started job,
    // then the painter is ended, the document name cleared, the state set to Idle and OnAfterPrint
    // called.
    auto finish = [&] {
        if (!completed)
            aborted_ = true;
        if (!completed && painter.isActive())
            printer.abort();
        if (painter.isActive())
            painter.end();
        printer.setDocName(QString());
        state_ = State::Idle;
        if (OnAfterPrint)
            OnAfterPrint();
    };
    try {
        if (OnBeforePrint)
            OnBeforePrint();
        if (!UsePrinterOptions) {
            // The device takes the portrait size; the orientation turns it.
            const bool landscape = orientation_ == TPrinterOrientation::poLandscape;
            // The printer is given its sizes in mmLoMetric.
            const int w = ConvertUnits(landscape ? paperHeight_ : paperWidth_, units_, TUnits::mmLoMetric);
            const int h = ConvertUnits(landscape ? paperWidth_ : paperHeight_, units_, TUnits::mmLoMetric);
            ApplyPaperToPrinter(printer, paperType_, w, h, orientation_);
        }
        // The target is read after the paper is applied, since it uses the printer's rectangles.
        const QRect target = GetPrinterPageRect(printer);
        printer.setDocName(PrintJobTitle);
        if (!painter.begin(&printer))
            throw std::runtime_error("print job cannot be started");
        const int total = toPage - fromPage + 1;
        for (int i = fromPage; !aborted_ && i <= toPage; ++i) {
            // Progress is reported before and after each page, and either report may abort the
            // run.
            DoPrintProgress(i, i - fromPage, total);
            if (aborted_)
                break;
            const QPicture& page = pages_.GetMetafile(i - 1);
            // FastPrint plays the page straight onto the printer; otherwise the page is drawn onto
            // a white bitmap of the whole paper in printer pixels, and that bitmap is printed.
            if (FastPrint) {
                PlayPage(painter, page, QSize(recordedWidth_, recordedHeight_), target);
            } else {
                QImage bitmap(target.size(), QImage::Format_RGB32);
                // A bitmap that cannot be allocated ends the run with EOutOfMemory, passing
                // through finish.
                if (bitmap.isNull())
                    throw EOutOfMemory(kNoPageMemory);
                bitmap.fill(Qt::white);
                {
                    QPainter onBitmap(&bitmap);
                    PlayPage(onBitmap, page, QSize(recordedWidth_, recordedHeight_), QRectF(0, 0, target.width(), target.height()));
                }
                painter.drawImage(target, bitmap);
            }
            DoPrintProgress(i, i - fromPage + 1, total);
            if (aborted_)
                break;
            // completed is set only after the last page, and newPage starts each following page.
            if (i == toPage)
                completed = true;
            else if (!printer.newPage())
                throw std::runtime_error("printer page cannot be started");
        }
    } catch (...) {
        // finish runs before the exception goes on to the caller.
        finish();
        throw;
    }
    finish();
}

} // namespace zx
