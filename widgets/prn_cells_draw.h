#pragma once

// The cell print layout on the printer: fonts and pens from the stored
// records, frame lines that join at the corners, cell texts with their
// alignment, and the printout of a whole layout.  Everything is drawn in
// printer pixels.

#include "widgets/prn_cells.h"

#include <QString>

class QPainter;
class QRect;

namespace zx {

class PrinterDevice;

// heightPixels: negative gives the character height, positive the cell
// height with its leading, 0 the platform's default size.
void SetCanvasFont(QPainter& canvas, const CellFont& font, int heightPixels);
void SetCanvasPen(QPainter& canvas, const CellFrame& frame);

// One side with the canvas's current pen: a solid pen fills a band of the
// pen's width around the line, other styles draw a line without its end point.
void DrawFrameLine(QPainter& canvas, int x, int y, int length, bool vertical);

// The text inside rect (printer pixels), aligned, word-wrapped when asked and
// clipped to the rectangle less a small inner margin.
void DrawCellText(QPainter& canvas, const QString& text, const QRect& rect, bool wordWrap, int vertAlign, int horzAlign);

// The layout's measuring needs of the printer; throws EPrinterError when no
// printer is installed.
PrinterMetrics MetricsOf(PrinterDevice& printer);

// Prints every cell as one printer job with the given title (Windows-1250).
// Throws EPrinterError when no printer is installed or the job cannot start.
void PrintCells(TPrnCells& cells, PrinterDevice& printer, const std::string& title);

} // namespace zx
