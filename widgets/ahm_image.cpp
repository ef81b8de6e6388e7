/*
 * Keeps a picture together with a copy whose edge pixels FrameRgbPixels has worked into a border.
 * A setter that affects the frame ignores bad or unchanged values and otherwise rebuilds the copy.
 * paintEvent only draws the copy, at the top left or centred.
 */
#include "widgets/ahm_image.h"

#include "widgets/image_frame.h"

#include <QPainter>

namespace zx {

TAHMImage::TAHMImage(QWidget* parent) : QWidget(parent) { resize(20, 20); }

void TAHMImage::SetPicture(const QImage& picture)
{
    // Handing in the stored picture itself returns at once, with no rebuild.
    if (&picture == &picture_)
        return;
    picture_ = picture;
    Rebuild();
}

void TAHMImage::SetIntensity(int value)
{
    // Only 0 to 200 is accepted; any other value is ignored, not clamped.
    if (value < 0 || value > 200 || value == intensity_)
        return;
    intensity_ = value;
    Rebuild();
}

void TAHMImage::SetBorderwidth(int value)
{
    // Zero or negative widths are ignored.
    if (value <= 0 || value == borderWidth_)
        return;
    borderWidth_ = value;
    Rebuild();
}

void TAHMImage::SetBorder3DIn(bool value)
{
    if (value == border3DIn_)
        return;
    border3DIn_ = value;
    Rebuild();
}

void TAHMImage::SetCenter(bool value)
{
    // Centring only moves the drawn copy, so no rebuild is needed.
    center_ = value;
    update();
}

void TAHMImage::Rebuild()
{
    if (picture_.isNull()) {
        framed_ = QImage();
        update();
        return;
    }
    // RGB32 gives every pixel the same layout. The alpha byte is masked off so FrameRgbPixels sees
    // 24-bit colour, and full opacity is put back when the pixels are copied into framed_.
    const QImage source = picture_.convertToFormat(QImage::Format_RGB32);
    RgbPixels pixels{source.width(), source.height(), {}};
    pixels.pixels.resize(static_cast<std::size_t>(source.width()) * static_cast<std::size_t>(source.height()));
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            pixels.Set(x, y, source.pixel(x, y) & 0xFFFFFF);
    FrameRgbPixels(pixels, borderWidth_, intensity_, border3DIn_);
    framed_ = QImage(source.width(), source.height(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            framed_.setPixel(x, y, 0xFF000000u | pixels.At(x, y));
    update();
}

void TAHMImage::paintEvent(QPaintEvent*)
{
    if (framed_.isNull())
        return;
    QPainter painter(this);
    // Each size is halved on its own: a widget 21 wide and an image 10 wide give x = 10 - 5 = 5.
    // An image larger than the widget gets a negative origin and is cut off on both sides.
    const QPoint origin = center_ ? QPoint(width() / 2 - framed_.width() / 2, height() / 2 - framed_.height() / 2) : QPoint(0, 0);
    painter.drawImage(origin, framed_);
}

} // namespace zx
