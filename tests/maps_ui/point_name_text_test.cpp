// The point names as the map pictures show them, at the small sizes the map
// windows use: the marks of Czech letters keep pixels of their own.
#include "mapdata/data_layers.h"
#include "maps/ui/map_drawing.h"
#include "platform/text_qt.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zx {
namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;

ViewGeometry SmallView()
{
    ViewGeometry view;
    view.PictureWidth = kWidth;
    view.PictureHeight = kHeight;
    return view;
}

using NameWriter = std::function<void(QPainter&, const std::string&)>;

// Each writer puts the name at one place, its top well inside the picture.
QImage Written(const NameWriter& write, const QString& name)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    write(painter, QStringToCp1250(name));
    return image;
}

struct Writer {
    const char* what;
    NameWriter write;
};

std::vector<Writer> Writers()
{
    return {
        {"user map, default name style",
         [](QPainter& painter, const std::string& name) {
             UserMapNameWriter names(painter, UserPointText{}, 6, 0);
             names.Write(SmallView(), {4, 20}, name, 0);
         }},
        {"transformation map",
         [](QPainter& painter, const std::string& name) {
             TransMapNameWriter names(painter, false);
             names.Write(SmallView(), {4, 14}, name, 0);
         }},
    };
}

bool Ink(QRgb pixel) { return qGray(pixel) < 192; }

int TopInkRow(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image.pixel(x, y)))
                return y;
    return image.height();
}

int InkOnlyIn(const QImage& image, const QImage& other)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Ink(image.pixel(x, y)) && !Ink(other.pixel(x, y)) ? 1 : 0;
    return count;
}

struct Letter {
    char16_t marked;
    char16_t plain;
};

TEST(PointNames, CapitalsCarryTheirMarksAboveTheLetter)
{
    // One row above the letter merges with it; the mark needs two.
    const std::vector<Letter> capitals{{u'Ž', u'Z'}, {u'Š', u'S'}, {u'Ř', u'R'},
                                       {u'Č', u'C'}, {u'Í', u'I'}, {u'Ú', u'U'}};
    for (const Writer& w : Writers())
        for (const Letter& c : capitals) {
            const int marked = TopInkRow(Written(w.write, QString(QChar(c.marked))));
            const int plain = TopInkRow(Written(w.write, QString(QChar(c.plain))));
            EXPECT_LE(marked, plain - 2) << w.what << ": " << QString(QChar(c.marked)).toStdString();
        }
}

TEST(PointNames, CaronsBesideTAndDAreDrawn)
{
    const std::vector<Letter> letters{{u'ť', u't'}, {u'ď', u'd'}};
    for (const Writer& w : Writers())
        for (const Letter& c : letters) {
            const QImage marked = Written(w.write, QString(QChar(c.marked)));
            const QImage plain = Written(w.write, QString(QChar(c.plain)));
            EXPECT_GE(InkOnlyIn(marked, plain), 2) << w.what << ": " << QString(QChar(c.marked)).toStdString();
        }
}

TEST(PointNames, AWholeNameKeepsItsMarks)
{
    // The letters above written as one name each, against the same names
    // without the marks.
    for (const Writer& w : Writers()) {
        EXPECT_LE(TopInkRow(Written(w.write, QStringLiteral(u"ŽŠŘČÍÚ"))),
                  TopInkRow(Written(w.write, QStringLiteral(u"ZSRCIU"))) - 2)
            << w.what;
        EXPECT_GE(InkOnlyIn(Written(w.write, QStringLiteral(u"ťď")), Written(w.write, QStringLiteral(u"td"))), 4)
            << w.what;
    }
}

// An opaque name box is the name's whole height: the marks above the capitals
// and those below the line lie on it, not on the map around it.
TEST(PointNames, AnOpaqueBoxHoldsTheWholeName)
{
    UserPointText style;
    style.BackgroundColour = 0x00FF00;  // green
    const QRgb box = qRgb(0, 255, 0);
    for (const QString& name : {QStringLiteral(u"Žďár"), QStringLiteral(u"ŮĎÁBLICE"), QStringLiteral(u"Ąţç gj")}) {
        const QImage image = Written(
            [&](QPainter& painter, const std::string& text) {
                UserMapNameWriter names(painter, style, 6, 0);
                names.Write(SmallView(), {4, 20}, text, 0);
            },
            name);
        QRect drawn, boxed;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    drawn |= QRect(x, y, 1, 1);
                if (image.pixel(x, y) == box)
                    boxed |= QRect(x, y, 1, 1);
            }
        EXPECT_FALSE(boxed.isEmpty()) << name.toStdString();
        EXPECT_EQ(drawn.top(), boxed.top()) << name.toStdString();
        EXPECT_EQ(drawn.bottom(), boxed.bottom()) << name.toStdString();
    }
}

} // namespace
} // namespace zx
