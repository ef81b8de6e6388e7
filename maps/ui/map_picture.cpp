#include "maps/ui/map_picture.h"

#include "maps/ui/map_redraw.h"
#include "maps/view_model.h"

#include <QMouseEvent>
#include <QPainter>

namespace zx {

TMapPicture::TMapPicture(QWidget* parent) : QWidget(parent), Picture(NewMapPicture(kPictureWidth, kPictureHeight))
{
    setFixedSize(kPictureWidth, kPictureHeight);
}

QSize TMapPicture::sizeHint() const
{
    return {kPictureWidth, kPictureHeight};
}

void TMapPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Picture, QRect(0, 0, kPictureWidth, kPictureHeight));
}

void TMapPicture::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), static_cast<int>(event->position().x()),
                    static_cast<int>(event->position().y()));
}

} // namespace zx
