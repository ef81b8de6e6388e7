// The map windows on a 1366 × 768 laptop: one size whatever they show, and
// brought back centred at that size.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/view3d_install.h"
#include "core/rounding.h"
#include "maps/blend_state.h"
#include "terrain/ui/progress_window.h"
#include "terrain/ui/view3d_window.h"
#include "tests/app/window_geometry.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zx::test {
namespace {

class MapWindowSizeTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        form47 = std::make_unique<TForm47>(form61);
        InstallView3D(*form, *form22, *form29, *form47);
        transPoints.TransIdentPoints = {{1045000, 740000, "střed", {}}, {1046000, 741000, "2", {}}};
        transPoints.TransIdentLastIndex = 1;
    }
    void TearDown() override
    {
        form47.reset();
        MapWindowTest::TearDown();
    }

    // The window's size once the layout has had its say.
    static QSize SettledSize(QWidget& window)
    {
        QApplication::processEvents();
        return window.size();
    }
    static std::string Text(const QSize& size)
    {
        return std::to_string(size.width()) + "x" + std::to_string(size.height());
    }
    // The window, its frame and the task bar within the laptop's screen.
    static void ExpectFitsTheLaptop(const QSize& size)
    {
        const QSize client = kWorkArea - kWindowFrame;
        EXPECT_LE(size.width(), client.width());
        EXPECT_LE(size.height(), client.height());
    }

    TForm61 form61;
    std::unique_ptr<TForm47> form47;
};

// Both views open, every way from one to the other: the window never changes
// its size, and that size fits the laptop's screen.
TEST_F(MapWindowSizeTest, TransformationMapKeepsOneSizeThatFitsTheLaptop)
{
    const auto computed = [this] { ShowPragueInMap(); };
    const auto identical = [this] { form22->ShowIdenticalPointsMap(); };
    const auto toIdentical = [this] { form22->RadioButton1->click(); };
    const auto toComputed = [this] { form22->RadioButton2->click(); };
    const auto closeAndComputed = [this] {
        form22->close();
        ShowPragueInMap();
    };
    const struct {
        const char* name;
        std::vector<std::function<void()>> steps;
    } cases[] = {
        {"computed, identical by its button and back", {identical, computed, toIdentical, toComputed, toIdentical}},
        {"identical, computed by its button and back", {computed, identical, toComputed, toIdentical, toComputed}},
        {"computed, then the local-parameter window's map", {computed, identical, computed, identical}},
        {"closed after a switch and opened again", {identical, computed, toIdentical, closeAndComputed, toIdentical}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.steps.front()();
        const QSize first = SettledSize(*form22);
        ExpectFitsTheLaptop(first);
        for (std::size_t i = 1; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            c.steps[i]();
            const QSize now = SettledSize(*form22);
            EXPECT_EQ(now, first) << Text(now) << ", opened " << Text(first);
        }
        EXPECT_NE(form22->Image1->isVisibleTo(form22.get()), form22->Image2->isVisibleTo(form22.get()));
        form22->close();
    }
}

// The user map's own controls that come and go (the blend level with a
// historical picture, the icon of a failed layer, the measuring state, the
// count of a loaded file) leave its size as it opened.
TEST_F(MapWindowSizeTest, UserMapKeepsOneSizeThatFitsTheLaptop)
{
    form29->ShowUserPointsMap();
    form29->show();
    const QSize first = SettledSize(*form29);
    ExpectFitsTheLaptop(first);
    const struct {
        const char* name;
        std::function<void()> step;
    } steps[] = {
        {"blend level shown",
         [this] {
             blendState.HistPictureState = kHistPictureLoaded;
             form29->RefreshToolButtons();
         }},
        {"a layer failed",
         [this] {
             baseMapSource.Fetch = [](int, const ViewGeometry&, QImage& picture) {
                 picture.fill(Qt::white);
                 for (bool& ok : mapState.LayerLoadOk)
                     ok = false;
             };
             form29->SpeedButton(5)->click();
         }},
        {"distance measuring", [this] { form29->SpeedButton(15)->click(); }},
        {"a large file's count", [this] { form29->SetLoadedFileStatus("      načteno 10000 z 10000"); }},
        {"blend level hidden",
         [this] {
             blendState.HistPictureState = kNoHistPicture;
             form29->RefreshToolButtons();
         }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        const QSize now = SettledSize(*form29);
        EXPECT_EQ(now, first) << Text(now) << ", opened " << Text(first);
    }
    EXPECT_TRUE(form29->Image7->isVisible());
    // The count is shown whole in its own panel.
    const QLabel* loaded = form29->StatusPanel(TForm29::kLoadedFilePanel);
    EXPECT_LE(loaded->fontMetrics().horizontalAdvance(loaded->text()), loaded->contentsRect().width());
}

// The 3D view's "Mapa" and Shift+M, and the main window's switch, bring the
// map back restored and centred at the size it is shown with.
TEST_F(MapWindowSizeTest, ThreeDViewBringsTheMapBackCentred)
{
    form22->ShowIdenticalPointsMap();
    ShowPragueInMap();
    form22->RadioButton1->click();
    form22->RadioButton2->click();
    const QSize shown = SettledSize(*form22);
    ExpectFitsTheLaptop(shown);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* name;
        std::function<void()> bringBack;
    } cases[] = {
        {"Mapa", [this] { form47->SpeedButton27->click(); }},
        {"Shift+M", [this] { QTest::keyClick(form47.get(), Qt::Key_M, Qt::ShiftModifier); }},
        {"main window's switch", [this] { form->Tools.SwitchToMapView(); }},
        {"main window's Shift+M", [this] { QTest::keyClick(form.get(), Qt::Key_M, Qt::ShiftModifier); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form47->SpeedButton27->setEnabled(true);  // as a 3D view from this map leaves it
        form22->move(area.topLeft() + QPoint(250, 180));
        form22->showMinimized();
        c.bringBack();
        EXPECT_TRUE(form22->isVisible());
        EXPECT_FALSE(form22->windowState() & Qt::WindowMinimized);
        const QSize now = SettledSize(*form22);
        EXPECT_EQ(now, shown) << Text(now) << ", shown " << Text(shown);
        const QSize frame = form22->frameGeometry().size();
        const int offsetX = static_cast<int>(RoundToInt((area.width() - frame.width()) * 0.5L));
        const int offsetY = static_cast<int>(RoundToInt((area.height() - frame.height()) * 0.5L));
        EXPECT_EQ(mapState.MapViewOffsetX, offsetX);
        EXPECT_EQ(mapState.MapViewOffsetY, offsetY);
        // Never beyond the free area's top or left edge.
        EXPECT_EQ(form22->pos(), area.topLeft() + QPoint(std::max(0, offsetX), std::max(0, offsetY)));
    }
}

} // namespace
} // namespace zx::test
