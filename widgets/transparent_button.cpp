/*
 * Paints a windowless button and tracks its press state. SetGlyph runs RebuildImages, which cuts
 * the glyph into cells and precomputes a grey and an embossed disabled image. paintEvent passes
 * State() to ChooseGlyph to pick one of these, then draws fill, frames, glyph and caption. The
 * mouse handlers move pressed_, inside_ and clicking_, and OnClick fires on a left release inside
 * only after a left press inside. The setters repaint only when StoreChanged reports a new value.
 */
#include "widgets/transparent_button.h"

#include "widgets/gdi_line.h"
#include "widgets/store_changed.h"

#include <QBitmap>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace zx {

namespace {

// Pixels of the colour of the bottom-left corner become transparent.
QImage Masked(const QImage& cell)
{
    QImage image = cell.convertToFormat(QImage::Format_ARGB32);
    // Guards pixel(0, height - 1) against a null image.
    if (image.isNull())
        return image;
    // Alpha is forced opaque on both sides, so only RGB is compared; matching pixels become fully
    // transparent.
    const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == key)
                image.setPixel(x, y, 0);
    return image;
}

QBrush DitherBrush()
{
    QImage pattern(8, 8, QImage::Format_RGB32);
    const QRgb face = ToQColor(clBtnFace).rgb();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixel(x, y, (x % 2) == (y % 2) ? 0xFFFFFFFFu : face);
    return QBrush(pattern);
}

} // namespace

TTransparentButton::TTransparentButton(QWidget* parent) : QWidget(parent)
{
    resize(40, 40);
    setMouseTracking(false);
}

void TTransparentButton::SetAutoGray(bool value) { if (StoreChanged(autoGray_, value)) update(); }
void TTransparentButton::SetBorderWidth(int value) { if (StoreChanged(borderWidth_, value < 0 ? 0 : value)) update(); }
void TTransparentButton::SetColor(TColor value) { if (StoreChanged(color_, value)) update(); }
void TTransparentButton::SetFlat(bool value) { if (StoreChanged(flat_, value)) update(); }
void TTransparentButton::SetFrameStyle(TFrameStyle value) { if (StoreChanged(frameStyle_, value)) update(); }
// The glyph count is kept within 1 to 4, and the border width never drops below 0.
void TTransparentButton::SetNumGlyphs(int value) { if (StoreChanged(numGlyphs_, value < 1 ? 1 : value > 4 ? 4 : value)) update(); }
void TTransparentButton::SetSpacing(int value) { if (StoreChanged(spacing_, value)) update(); }
void TTransparentButton::SetTextAlign(TTextAlign value) { if (StoreChanged(textAlign_, value)) update(); }
void TTransparentButton::SetTransparent(bool value) { if (StoreChanged(transparent_, value)) update(); }
void TTransparentButton::SetWordWrap(bool value) { if (StoreChanged(wordWrap_, value)) update(); }

void TTransparentButton::SetCaption(const QString& value)
{
    if (caption_.Set(*this, value))
        update();
}

void TTransparentButton::SetDown(bool value)
{
    if (value == down_)
        return;
    down_ = value;
    // Pressing down also marks the button pressed, and repaint() draws it at once.
    pressed_ = value;
    repaint();
}

void TTransparentButton::SetGlyph(const QImage& value)
{
    glyph_ = value;
    RebuildImages();
}

void TTransparentButton::RebuildImages()
{
    update();
    // numGlyphs_ is recomputed from the glyph's size before cutting, so cellWidth uses that count.
    numGlyphs_ = NumGlyphsForGlyph(glyph_.width(), glyph_.height(), numGlyphs_);
    cells_.clear();
    grey_ = disabled_ = QImage();
    if (glyph_.isNull())
        return;
    // Integer division drops leftover columns: a glyph 70 wide with 4 cells gives cells of 17 at
    // 0, 17, 34 and 51, and columns 68 and 69 go unused.
    const int cellWidth = glyph_.width() / numGlyphs_;
    for (int i = 0; i < numGlyphs_; ++i)
        cells_.push_back(Masked(glyph_.copy(i * cellWidth, 0, cellWidth, glyph_.height())));
    // The grey and disabled images come from the first cell only.
    const QImage first = glyph_.copy(0, 0, cellWidth, glyph_.height()).convertToFormat(QImage::Format_RGB32);
    QImage grey = first;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = grey.pixel(x, y);
            const int v = GreyValue(qRed(p), qGreen(p), qBlue(p));
            grey.setPixel(x, y, qRgb(v, v, v));
        }
    // The grey image is masked after greying, so its key is the greyed bottom-left colour.
    grey_ = Masked(grey);
    // The disabled image: the glyph's shape embossed in highlight and shadow.
    const QRgb corner = first.pixel(0, 0);
    QImage shape(first.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            if (p != corner && (p & 0xFFFFFF) != 0xFFFFFF)
                shape.setPixel(x, y, 0xFF000000u);
        }
    QImage disabled(first.size(), QImage::Format_ARGB32);
    disabled.fill(ToQColor(clBtnFace));
    {
        QPainter painter(&disabled);
        auto tinted = [&](const QColor& color) {
            QImage copy = shape;
            QPainter tint(&copy);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(copy.rect(), color);
            return copy;
        };
        painter.drawImage(1, 1, tinted(ToQColor(clBtnHighlight)));
        painter.drawImage(0, 0, tinted(ToQColor(clBtnShadow)));
    }
    // Masked keys on the bottom-left pixel, which is the face fill unless the embossing reaches
    // that corner.
    disabled_ = Masked(disabled);
    update();
}

ButtonState TTransparentButton::State() const
{
    ButtonState s;
    s.enabled = isEnabled();
    s.pressed = pressed_;
    s.down = down_;
    s.inside = inside_;
    s.flat = flat_;
    s.autoGray = autoGray_;
    s.showPressed = ShowPressed;
    s.frameStyle = frameStyle_;
    return s;
}

QImage TTransparentButton::ShownGlyph() const
{
    // With no glyph no image is shown, and paintEvent then lays out the caption with glyph_'s
    // size.
    if (cells_.empty())
        return {};
    const GlyphChoice choice = ChooseGlyph(numGlyphs_, State());
    switch (choice.image) {
    case GlyphImage::Grey: return grey_;
    case GlyphImage::Disabled: return disabled_;
    case GlyphImage::Cell: break;
    }
    // The chosen cell is clamped to the last one: cell 3 with two cells gives cell 1.
    return cells_[static_cast<std::size_t>(std::min<int>(choice.cell, static_cast<int>(cells_.size()) - 1))];
}

void TTransparentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Frame.
    if (!transparent_)
        painter.fillRect(rect(), ToQColor(color_));
    QRect r = rect();
    // Each Frame3D call returns the rectangle inside what it drew, so the frames nest inward; a
    // width of 0 means borderWidth_.
    for (const FrameColours& frame : ButtonFrames(State()))
        r = Frame3D(painter, r, ToQColor(frame.topLeft), ToQColor(frame.bottomRight), frame.width ? frame.width : borderWidth_);
    // Contents.
    const QImage image = ShownGlyph();
    const int w = image.isNull() ? glyph_.width() : image.width();
    const int h = image.isNull() ? glyph_.height() : image.height();
    Point2 glyphAt = GlyphOrigin(textAlign_, width(), height(), w, h, spacing_);
    // The glyph's bounds are taken before any press offset, so the caption's layout does not
    // follow the glyph.
    const int glyphTop = glyphAt.y, glyphBottom = glyphAt.y + h;
    if (!image.isNull()) {
        if ((pressed_ && ShowPressed) || down_)
            glyphAt.x += Offset, glyphAt.y += Offset;
        // A down button under the pointer gets a dithered fill inside the border before the glyph.
        if (inside_ && down_)
            painter.fillRect(rect().adjusted(borderWidth_ + 1, borderWidth_ + 1, -borderWidth_ - 1, -borderWidth_ - 1), DitherBrush());
        painter.drawImage(glyphAt.x, glyphAt.y, image);
    }
    const QString& caption = caption_.Text();
    if (caption.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const int flags = Qt::AlignHCenter | Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
    // A single line is measured in a very wide rectangle so it never wraps; with word wrap the
    // text wraps at the widget's width.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, wordWrap_ ? width() : 100000, 100000), flags, caption);
    Point2 at = CaptionOrigin(textAlign_, width(), height(), bounds.width(), bounds.height(), glyphTop, glyphBottom, spacing_);
    if (pressed_ && ShowPressed)
        at.x += Offset, at.y += Offset;
    const QRect textRect(at.x, at.y, bounds.width(), bounds.height());
    if (isEnabled()) {
        painter.setPen(ToQColor(FontColor));
        painter.drawText(textRect, flags, caption);
    } else {
        painter.setPen(ToQColor(clBtnHighlight));
        painter.drawText(textRect.translated(1, 1), flags, caption);
        painter.setPen(ToQColor(clBtnShadow));
        painter.drawText(textRect, flags, caption);
    }
}

void TTransparentButton::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled())
        return;
    // clicking_ follows only the left button, but a press of any button inside shows the button
    // pressed.
    const bool inRect = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        clicking_ = inRect;
    if (inRect) {
        pressed_ = true;
        repaint();
    }
    // exec blocks until the menu closes, and clicking_ is cleared so the following release fires
    // no OnClick.
    if (DropDownMenu && event->button() == Qt::LeftButton) {
        DropDownMenu->exec(mapToGlobal(QPoint(0, height())));
        clicking_ = false;
        ReleaseAt(event);
    }
}

void TTransparentButton::ReleaseAt(QMouseEvent*)
{
    // A down button keeps pressed_ set, so it stays drawn as pressed.
    if (!isEnabled() || down_)
        return;
    pressed_ = false;
    repaint();
}

void TTransparentButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The click is decided before clicking_ is cleared.
    const bool click = clicking_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        clicking_ = false;
    ReleaseAt(event);
    if (click && OnClick)
        OnClick();
}

void TTransparentButton::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, moves arrive only while a button is held. Leaving the rect drops
    // pressed_, and coming back does not restore it, but clicking_ stays set, so a release inside
    // still clicks.
    if (pressed_ && !down_ && !rect().contains(event->position().toPoint())) {
        pressed_ = false;
        repaint();
    }
}

void TTransparentButton::enterEvent(QEnterEvent*)
{
    if (!isEnabled())
        return;
    inside_ = true;
    if (OnMouseEnter)
        OnMouseEnter();
    // Only flat buttons change their look on hover, so only they repaint.
    if (flat_)
        repaint();
}

void TTransparentButton::leaveEvent(QEvent*)
{
    if (!isEnabled())
        return;
    inside_ = false;
    if (OnMouseExit)
        OnMouseExit();
    if (flat_)
        repaint();
}

void TTransparentButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // Disabling clears pressed_ and inside_ but keeps down_.
    if (!isEnabled()) {
        pressed_ = false;
        inside_ = false;
    }
    repaint();
}

bool TTransparentButton::event(QEvent* event)
{
    // When caption_ handles the event as a mnemonic shortcut, QWidget::event is skipped.
    return caption_.Shortcut(*this, event, OnClick) || QWidget::event(event);
}

} // namespace zx
