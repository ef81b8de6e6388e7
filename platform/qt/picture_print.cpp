#include "platform/qt/picture_print.h"

#include "core/picture_fit.h"

#include <QCursor>
#include <QGuiApplication>

namespace zx {

void StretchDrawDib(QPainter& painter, const QRect& target, const QImage& picture)
{
    painter.drawImage(target, picture, picture.rect());
}

void DrawPictureOnPage(QPainter& painter, const QSize& page, const QImage& picture, int percent)
{
    const PageRect r = FitPictureOnPage(picture.width(), picture.height(), page.width(), page.height(), percent);
    if (r.width > 0 && r.height > 0)
        StretchDrawDib(painter, QRect(r.left, r.top, r.width, r.height), picture);
}

bool PrintPicture(const QImage& picture, int percent, QPrinter& printer)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QPainter painter;
    const bool started = painter.begin(&printer);
    if (started) {
        DrawPictureOnPage(painter, QSize(printer.width(), printer.height()), picture, percent);
        painter.end();
    }
    QGuiApplication::restoreOverrideCursor();
    return started;
}

} // namespace zx
