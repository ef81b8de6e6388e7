// A user label on its own background, as the map views and the 3D view draw it.
#include "mapdata/ui/label_drawing.h"

#include "mapdata/label_sets.h"
#include "platform/text_qt.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <gtest/gtest.h>

#include <memory>

namespace zx::test {
namespace {

// An opaque label's background is the label's whole height: the marks above
// its capitals and those below the line lie on it, not on the map around it,
// also in a font whose ascent ends at the capitals.
TEST(UserLabel, AnOpaqueBackgroundHoldsTheWholeText)
{
    for (const char* family : {"MS Sans Serif", "Arial"})
        for (const QString& text : {QStringLiteral(u"Žďár"), QStringLiteral(u"ŮĎÁBLICE"), QStringLiteral(u"Ąţç gj")}) {
            const auto labels = std::make_unique<TextParam2>();
            labels->Text[1] = QStringToCp1250(text);
            labels->Font[1].Name = family;
            labels->Font[1].Size = 6;
            labels->Font[1].Style = 1;  // bold
            labels->Background[1] = 0x00FF00;  // green
            labels->Transparent[1] = false;
            QImage image(120, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                DrawUserLabel(painter, *labels, 1, QPoint(60, 25));
            }
            QRect drawn, background;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != qRgb(255, 255, 255))
                        drawn |= QRect(x, y, 1, 1);
                    if (image.pixel(x, y) == qRgb(0, 255, 0))
                        background |= QRect(x, y, 1, 1);
                }
            const std::string what = std::string(family) + ": " + text.toStdString();
            EXPECT_FALSE(background.isEmpty()) << what;
            EXPECT_EQ(drawn.top(), background.top()) << what;
            EXPECT_EQ(drawn.bottom(), background.bottom()) << what;
        }
}

} // namespace
} // namespace zx::test
