// Point names on the transformation map beside the symbols they name: the
// marks of a name's first capital stay below the point and its symbol, on the
// map, where they can be read.
#include "tests/maps_ui/map_window_fixture.h"

#include "core/computed_points.h"
#include "localparams/ident_points.h"
#include "localparams/ui/check_table_window.h"
#include "localparams/ui/ident_point_symbol.h"
#include "localparams/ui/local_param_window.h"
#include "platform/text_qt.h"

#include <QCheckBox>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace zx::test {
namespace {

const QColor kMapBackground(250, 250, 240);  // what the fixture's base map is filled with

// A name whose first capital carries a mark, and the same name without it.
struct NamePair {
    const char16_t* marked;
    const char16_t* plain;
};

// The pixels a name adds around its point, relative to the point: those where
// the picture with names differs from the one without.
std::vector<QPoint> NameInk(const QImage& named, const QImage& bare, ScreenPoint p)
{
    std::vector<QPoint> ink;
    for (int dy = -12; dy < 24; ++dy)
        for (int dx = -12; dx < 160; ++dx) {
            const int x = p.x + dx, y = p.y + dy;
            if (x >= 0 && y >= 0 && x < named.width() && y < named.height() && named.pixel(x, y) != bare.pixel(x, y))
                ink.emplace_back(dx, dy);
        }
    return ink;
}

class NamesBesideSymbols : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        ResetOnHeap(computedPoints);
        identList = IdentListState{};
        form16 = std::make_unique<TForm16>();
        form15 = std::make_unique<TForm15>(*form16);
        InstallIdentMapLinks(*form, *form15, *form22);
    }
    void TearDown() override
    {
        form15.reset();
        form16.reset();
        identList = IdentListState{};
        ResetOnHeap(computedPoints);
        MapWindowTest::TearDown();
    }

    // "zobrazit názvy bodů", clicked on its box.
    void ClickNames()
    {
        QTest::mouseClick(form22->CheckBox1, Qt::LeftButton, {}, QPoint(6, form22->CheckBox1->height() / 2));
    }
    const QImage& Shown(int view) const { return (view == 1 ? form22->Image1 : form22->Image2)->Picture; }

    // The view drawn with names off, with the names of `show` ticked by a
    // click, and once more with the plain names; then every name's ink is
    // checked against the points' screen positions.
    void CheckNames(int view, const std::vector<NamePair>& names,
                    const std::function<void(const std::vector<NamePair>&, bool marked)>& show,
                    const std::function<std::vector<ScreenPoint>()>& points, int offset)
    {
        show(names, true);
        ASSERT_EQ(mapState.MapViewMode, view);
        if (form22->CheckBox1->isChecked())
            ClickNames();
        const QImage bare = Shown(view);
        ClickNames();
        ASSERT_TRUE(form22->CheckBox1->isChecked());
        const QImage marked = Shown(view);
        const std::vector<ScreenPoint> at = points();
        show(names, false);
        ASSERT_TRUE(form22->CheckBox1->isChecked());
        const QImage plain = Shown(view);
        ASSERT_EQ(points(), at);  // the same view for both names
        ASSERT_EQ(at.size(), names.size());
        for (std::size_t i = 0; i < at.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)  // one name per region
                ASSERT_TRUE(std::abs(at[i].x - at[j].x) > 175 || std::abs(at[i].y - at[j].y) > 40);

        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string what = QString::fromUtf16(names[i].marked).toStdString();
            const std::vector<QPoint> markedInk = NameInk(marked, bare, at[i]);
            const std::vector<QPoint> plainInk = NameInk(plain, bare, at[i]);
            ASSERT_FALSE(markedInk.empty()) << what;
            // The name is written at (x, y + offset): all of it, marks included.
            int top = markedInk.front().y();
            for (const QPoint& q : markedInk)
                top = std::min(top, q.y());
            EXPECT_GE(top, offset) << what;
            // The first capital's mark: the ink the plain name lacks, all of it
            // drawn on the map beside the symbol, none into the symbol.
            int mark = 0, onSymbol = 0;
            for (const QPoint& q : markedInk)
                if (std::find(plainInk.begin(), plainInk.end(), q) == plainInk.end()) {
                    ++mark;
                    onSymbol += bare.pixelColor(at[i].x + q.x(), at[i].y + q.y()) != kMapBackground ? 1 : 0;
                }
            EXPECT_GE(mark, 2) << what;
            EXPECT_EQ(onSymbol, 0) << what;
        }
    }

    std::unique_ptr<TForm16> form16;
    std::unique_ptr<TForm15> form15;
};

TEST_F(NamesBesideSymbols, ComputedPointsMap)
{
    const std::vector<NamePair> names{{u"Žďár nad Sázavou č.1", u"Zďár nad Sázavou č.1"},
                                      {u"Ústí – Čéčky", u"Ustí – Čéčky"},
                                      {u"Šťáhlavy ŘÍČNÍ", u"Sťáhlavy ŘÍČNÍ"},
                                      {u"ĎÁBLICE Ťuhýk", u"DÁBLICE Ťuhýk"}};
    // Two columns 3 km apart, two rows 1 km apart, round Prague.
    const JtskPoint where[] = {{1045000, 743000}, {1046000, 743000}, {1045000, 740000}, {1046000, 740000}};
    const auto run = [&](const std::vector<NamePair>& list, bool marked) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            MapPointRecord& r = computedPoints.MapPointData[i + 1];
            r.X = where[i].X;
            r.Y = where[i].Y;
            r.Name = QStringToCp1250(QString::fromUtf16(marked ? list[i].marked : list[i].plain));
        }
        computedPoints.ComputedPointCount = static_cast<int>(list.size());
        computedPointFlags.FilePointsAvailable = true;
        form->Tools.ShowBatchPointsMap();
    };
    const auto points = [] {
        std::vector<ScreenPoint> at;
        for (int i = 0; i < transPoints.TransComputedCount; ++i)
            at.push_back(transPoints.TransComputedPoints[static_cast<std::size_t>(i)].Screen);
        return at;
    };
    const int t = mapState.ComputedView.MapType;
    ASSERT_EQ(pointStyles.ComputedPointShapeByMapType[static_cast<std::size_t>(t)], symbolCircleWithCrossHairs);
    CheckNames(2, names, run, points, pointStyles.ComputedPointSizeByMapType[static_cast<std::size_t>(t)]);
}

TEST_F(NamesBesideSymbols, IdenticalPointsView)
{
    const std::vector<NamePair> names{{u"ŽĎ0071-ŘÍČ", u"ZĎ0071-ŘÍČ"}, {u"Ústí 12", u"Ustí 12"}};
    const auto show = [&](const std::vector<NamePair>& list, bool marked) {
        identList.IdentMapPoints = {{1045000, 740000, "", 0, 0}};
        identList.IdentPointList.clear();
        long double x = 1045400;
        for (const NamePair& n : list) {
            identList.IdentMapPoints.push_back(
                {x, 740400, QStringToCp1250(QString::fromUtf16(marked ? n.marked : n.plain)), 0, 0});
            identList.IdentPointList.emplace_back().Tick = true;
            x -= 800;
        }
        identList.IdentListChanged = false;
        identList.IdentSelectionFromMap = true;
        form15->Links.ShowIdenticalPointsMap();
    };
    const auto points = [] {
        std::vector<ScreenPoint> at;
        for (int k = 1; k <= transPoints.TransIdentLastIndex; ++k)
            at.push_back(transPoints.TransIdentPoints[static_cast<std::size_t>(k)].Screen);
        return at;
    };
    const int t = mapState.IdentView.MapType;
    ASSERT_EQ(pointStyles.IdentPointShapeByMapType[static_cast<std::size_t>(t)], symbolDiamond);
    CheckNames(1, names, show, points, pointStyles.IdentPointSizeByMapType[static_cast<std::size_t>(t)]);
}

} // namespace
} // namespace zx::test
