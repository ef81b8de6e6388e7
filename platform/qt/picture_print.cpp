/*
 * Puts a picture on a printed page and writes the small grey footer into a picture.
 * DrawPictureOnPage takes its rectangle from FitPictureOnPage and stretches the whole picture into
 * it; PrintPicture wraps that in a one-page painter on the printer with the wait cursor shown. The
 * footer's height and its drawing use the same font from FooterFont, so the space reserved matches
 * the text drawn.
 */
#include "platform/qt/picture_print.h"

#include "core/picture_fit.h"
#include "platform/font_qt.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

namespace zx {

void StretchDrawDib(QPainter& painter, const QRect& target, const QImage& picture)
{
    painter.drawImage(target, picture, picture.rect());
}

void DrawPictureOnPage(QPainter& painter, const QSize& page, const QImage& picture, int percent)
{
    // The rectangle follows from the picture's size, the page's size and the percent; when it
    // comes out with no area nothing is drawn.
    const PageRect r = FitPictureOnPage(picture.width(), picture.height(), page.width(), page.height(), percent);
    if (r.width > 0 && r.height > 0)
        StretchDrawDib(painter, QRect(r.left, r.top, r.width, r.height), picture);
}

namespace {

QFont FooterFont()
{
    // Qt matches the family to an installed font when this one is missing.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(6);
    return platform::WithLegibleMarks(font);
}

} // namespace

int PrintFooterHeight()
{
    return QFontMetrics(FooterFont()).height();
}

void DrawPrintFooter(QImage& picture, int right, int top)
{
    const QFont font = FooterFont();
    const QString footer = QStringLiteral(u"vytištěno programem ZEMETRAX");
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(footer);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor(128, 128, 128));
    // The box is exactly as wide as the text and ends 20 pixels before right: with right 800 and a
    // text 150 wide it spans x 630 to 779.
    painter.drawText(QRect(right - width - 20, top, width, metrics.height()), Qt::AlignLeft | Qt::AlignTop, footer);
}

bool PrintPicture(const QImage& picture, int percent, QPrinter& printer)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QPainter painter;
    // begin fails when the printer cannot start the job; the cursor is restored in either case.
    const bool started = painter.begin(&printer);
    if (started) {
        DrawPictureOnPage(painter, QSize(printer.width(), printer.height()), picture, percent);
        painter.end();
    }
    QGuiApplication::restoreOverrideCursor();
    // Reports whether the job started, not how the drawing went.
    return started;
}

} // namespace zx
