#pragma once

// Printing a picture on one page with the printer the caller has set up.

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <QSize>

namespace zx {

// The whole picture stretched into the rectangle (the device-independent
// drawing that printers need).
void StretchDrawDib(QPainter& painter, const QRect& target, const QImage& picture);

// Draws the picture at the left margin and the top of a page of the given
// size in device dots, fitted and scaled by percent.
void DrawPictureOnPage(QPainter& painter, const QSize& page, const QImage& picture, int percent);

// "vytištěno programem ZEMETRAX" in small grey letters, ending 20 pixels
// left of right, its top at top: what every printed picture says of itself.
void DrawPrintFooter(QImage& picture, int right, int top);
// The footer's line height in pixels.
int PrintFooterHeight();

// One print job of one page, with the hourglass cursor meanwhile; false when
// the job cannot start.
bool PrintPicture(const QImage& picture, int percent, QPrinter& printer);

} // namespace zx
