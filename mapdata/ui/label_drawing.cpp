/*
 * Paints user labels with QPainter. DrawUserLabel builds a QFont from the label's stored font
 * record and draws the text over an optional background box. DrawUserLabels3D walks one set's
 * 1-based slots up to LabelCount, capped at kLabelCapacity, and draws each visible, unanchored
 * label at its stored pixel position through the same function.
 */
#include "mapdata/ui/label_drawing.h"

#include "platform/font_qt.h"
#include "platform/text_qt.h"
#include "widgets/gdi_line.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace zx {

void DrawUserLabel(QPainter& painter, const TextParam2& labels, int i, QPoint at)
{
    const auto k = static_cast<std::size_t>(i);
    const FontStruct& f = labels.Font[k];
    QFont font(Cp1250ToQString(f.Name));
    // A size of zero or less falls back to 8 points; Style is a bit set of 1 bold, 2 italic, 4
    // underline and 8 strike-out.
    font.setPointSize(f.Size > 0 ? f.Size : 8);
    font.setBold(f.Style & 1);
    font.setItalic(f.Style & 2);
    font.setUnderline(f.Style & 4);
    font.setStrikeOut(f.Style & 8);
    const QString text = Cp1250ToQString(labels.Text[k]);
    const int w = QFontMetrics(font).horizontalAdvance(text);
    // The background holds the marks above the capitals too.
    const platform::LineExtent line = platform::FullLineExtent(font);
    // Example: width 40 at x = 100 gives a box from 80 to 120, whose top lies line.above over the
    // baseline at.y().
    const QRect box(at.x() - w / 2, at.y() - line.above, w, line.height());
    if (!labels.Transparent[k])
        painter.fillRect(box, ToQColor(labels.Background[k]));
    painter.setFont(font);
    painter.setPen(ToQColor(f.Colour));
    painter.drawText(QPoint(box.left(), at.y()), text);
}

void DrawUserLabels3D(QImage& picture, LabelSet& set)
{
    QPainter painter(&picture);
    const TextParam2& labels = set.Labels;
    for (int i = 1; i <= set.LabelCount && i <= kLabelCapacity; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (labels.Visible[k] && !labels.Anchored[k])
            DrawUserLabel(painter, labels, i, QPoint(labels.PixelX[k], labels.PixelY[k]));
    }
    // The flag is set even when no label was drawn.
    set.LabelsDrawn = true;
}

} // namespace zx
