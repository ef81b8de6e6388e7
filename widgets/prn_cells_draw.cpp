/*
 * Puts a TPrnCells layout on a printer through a QPainter. PrintCells reads the printer's metrics,
 * fires BeforePrint, opens the job, draws every cell's text and then every cell's frame lines so
 * that the lines lie above all text, fires DuringPrint while the job is still open, ends it and
 * fires AfterPrint. The other functions set the painter's font and pen for one cell and draw one
 * text or one line with them.
 */
#include "widgets/prn_cells_draw.h"

#include "core/rounding.h"
#include "platform/text_qt.h"
#include "widgets/gdi_line.h"
#include "widgets/print_font.h"
#include "widgets/print_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <cstdlib>

namespace zx {

namespace {

// A font of height 0 gets the platform's default size: 10 points.
constexpr int kDefaultPoints = 10;

// Inside-frame pens draw as solid lines; a value outside the enum draws nothing.
Qt::PenStyle QtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::psSolid:
    case PenStyle::psInsideFrame: return Qt::SolidLine;
    case PenStyle::psDash: return Qt::DashLine;
    case PenStyle::psDot: return Qt::DotLine;
    case PenStyle::psDashDot: return Qt::DashDotLine;
    case PenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case PenStyle::psClear: return Qt::NoPen;
    }
    return Qt::NoPen;
}

} // namespace

// Text is drawn with the pen, so the font colour goes into the pen. Height 0 means 10 points at
// the device's logical dpi: at 600 dpi that is 10·600/72 ≈ 83.3, so 83 pixels. Only Pitch 1 asks
// for a fixed-pitch font.
void SetCanvasFont(QPainter& canvas, const CellFont& font, int heightPixels)
{
    QFont f(Cp1250ToQString(font.Name));
    f.setBold(font.Style.Has(FontStyles::Bold));
    f.setItalic(font.Style.Has(FontStyles::Italic));
    f.setUnderline(font.Style.Has(FontStyles::Underline));
    f.setStrikeOut(font.Style.Has(FontStyles::StrikeOut));
    if (font.Pitch == 1)
        f.setFixedPitch(true);
    if (heightPixels != 0)
        SetFontHeight(f, heightPixels, canvas.device());
    else
        f.setPixelSize(static_cast<int>(RoundToInt(kDefaultPoints * canvas.device()->logicalDpiY() / 72.0L)));
    canvas.setFont(f);
    canvas.setPen(QPen(ToQColor(font.Color)));
}

void SetCanvasPen(QPainter& canvas, const CellFrame& frame)
{
    QPen pen(ToQColor(frame.Color));
    // A width below 1 is drawn as 1; flat caps keep the ends of a line from reaching past its
    // length.
    pen.setWidth(std::max(1, frame.Width));
    pen.setStyle(QtPenStyle(frame.Style));
    pen.setCapStyle(Qt::FlatCap);
    canvas.setPen(pen);
}

void DrawFrameLine(QPainter& canvas, int x, int y, int length, bool vertical)
{
    const QPen pen = canvas.pen();
    if (pen.style() == Qt::NoPen)
        return;
    // Styled lines go to GdiLine. A solid line is instead filled as a band reaching half the pen
    // width plus one pixel beyond the line on every side: width 5 at y = 100 from x = 10 over 50
    // pixels fills GdiRect(7, 97, 63, 103). The canvas is left with a brush and a 1-pixel pen in
    // the line's colour.
    if (pen.style() != Qt::SolidLine) {
        GdiLine(canvas, x, y, vertical ? x : x + length, vertical ? y + length : y);
        return;
    }
    const int h = pen.width() / 2;
    const QRect band = vertical ? GdiRect(x - h - 1, y - h - 1, x + h + 1, y + length + h + 1)
                                : GdiRect(x - h - 1, y - h - 1, x + length + h + 1, y + h + 1);
    GdiFillRect(canvas, band, pen.color());
    canvas.setBrush(QBrush(pen.color()));
    canvas.setPen(QPen(pen.color(), 1, Qt::SolidLine));
}

void DrawCellText(QPainter& canvas, const QString& text, const QRect& rect, bool wordWrap, int vertAlign, int horzAlign)
{
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(canvas.font(), canvas.device());
    // The text area is inset by half a space horizontally and by half a sixth of the line height
    // vertically.
    const int dx = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    const int dy = (metrics.height() / 6) / 2;
    const QRect area = rect.adjusted(dx, dy, -dx, -dy);
    int flags = Qt::TextExpandTabs | Qt::AlignTop;
    flags |= horzAlign == 0 ? Qt::AlignLeft : horzAlign == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    // Measured from the area's corner, then moved by the alignment.
    QRect measured = canvas.boundingRect(QRect(area.left(), area.top(), area.width(), area.height()),
                                         (flags & ~(Qt::AlignRight | Qt::AlignHCenter)) | Qt::AlignLeft, text);
    measured.moveTopLeft(area.topLeft());
    // The spare room is negative when the text overflows; the box then moves up or left and the
    // clip to the area cuts what lies outside. Alignment 0 keeps the top or left.
    const int spareHeight = area.height() - measured.height();
    const int spareWidth = area.width() - measured.width();
    if (vertAlign == 1)
        measured.translate(0, spareHeight / 2);
    else if (vertAlign == 2)
        measured.translate(0, spareHeight);
    if (horzAlign == 1)
        measured.translate(spareWidth, 0);
    else if (horzAlign == 2)
        measured.translate(spareWidth / 2, 0);
    // save and restore keep the clip from reaching the next cell.
    canvas.save();
    canvas.setClipRect(area);
    canvas.drawText(measured, flags, text);
    canvas.restore();
}

PrinterMetrics MetricsOf(PrinterDevice& printer)
{
    if (!printer.Installed())
        throw EPrinterError("Není nainstalována žádná tiskárna.");
    // width() and height() give the page in device pixels, the size PrintPlan scales to.
    const QPrinter& p = printer.Printer();
    return PrinterMetrics{p.logicalDpiX(), p.logicalDpiY(), p.width(), p.height()};
}

void PrintCells(TPrnCells& cells, PrinterDevice& printer, const std::string& title)
{
    // The metrics are read before BeforePrint runs, so the plan uses the page as it was then; a
    // missing printer raises before any event fires.
    const PrinterMetrics metrics = MetricsOf(printer);
    cells.FireEvent(cells.BeforePrint);
    QPrinter& device = printer.Printer();
    device.setDocName(Cp1250ToQString(title));
    QPainter canvas;
    // A job that cannot start raises after BeforePrint has run, and AfterPrint then does not fire.
    if (!canvas.begin(&device))
        throw EPrinterError("Tisk se nepodařilo zahájit.");
    // A failure while drawing ends the job with what was drawn: the page is
    // still the user's to look at, and the printer is not left half open.
    struct JobEnd {
        QPainter& canvas;
        // On the normal path canvas.end() has already run, so this does nothing.
        ~JobEnd()
        {
            if (canvas.isActive())
                canvas.end();
        }
    } jobEnd{canvas};
    const std::vector<PrintedCell> plan = cells.PrintPlan(metrics);
    for (const PrintedCell& printed : plan) {
        const TCell& cell = *printed.Cell;
        SetCanvasFont(canvas, cell.Font, printed.FontHeightPixels);
        canvas.setBackgroundMode(Qt::TransparentMode);
        DrawCellText(canvas, Cp1250ToQString(cell.Text), GdiRect(printed.Rect.Left, printed.Rect.Top, printed.Rect.Right, printed.Rect.Bottom),
                     true, cell.VertAlignment, cell.HorzAlignment);
    }
    // Frames are drawn in a second pass so that a neighbour's text never covers them.
    for (const PrintedCell& printed : plan) {
        const PixelRect& r = printed.Rect;
        const CellFrames& frames = printed.Cell->Frames;
        for (const CellSide s : kCellSides) {
            // Each side has its own pen; FrameLineExtent gives the line's start and length along
            // the side.
            SetCanvasPen(canvas, frames[s]);
            const LineExtent extent = FrameLineExtent(s, frames, r);
            switch (s) {
            case CellSide::Left: DrawFrameLine(canvas, r.Left, extent.Start, extent.Length, true); break;
            case CellSide::Top: DrawFrameLine(canvas, extent.Start, r.Top, extent.Length, false); break;
            case CellSide::Right: DrawFrameLine(canvas, r.Right, extent.Start, extent.Length, true); break;
            case CellSide::Bottom: DrawFrameLine(canvas, extent.Start, r.Bottom, extent.Length, false); break;
            }
        }
    }
    cells.FireEvent(cells.DuringPrint);
    canvas.end();
    cells.FireEvent(cells.AfterPrint);
}

} // namespace zx
