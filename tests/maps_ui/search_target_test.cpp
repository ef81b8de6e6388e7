// The search window follows the map windows: when the map it serves closes,
// it turns to the other map if that one is open, or closes with it, so that
// a found row never reopens a map that was closed.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/search_window_install.h"
#include "online/search_stores.h"
#include "online/ui/search_window.h"
#include "widgets/emi_string_grid.h"

#include <QToolButton>

namespace zx::test {
namespace {

struct ClosingCase {
    const char* name;
    bool userMapCloses;  // else the transformation's map closes
    bool otherOpen;
};

void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class SearchTargetTest : public MapWindowTest, public ::testing::WithParamInterface<ClosingCase> {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        searchState = {};
        form44 = std::make_unique<TForm44>();
        InstallSearchWindow(*form44, *form22, *form29);
    }
    void TearDown() override
    {
        form44.reset();
        searchState = {};
        MapWindowTest::TearDown();
    }

    void OpenUserMap() { form->SpeedButton32Click(); }

    std::unique_ptr<TForm44> form44;
};

TEST_P(SearchTargetTest, ClosingTheServedMapTurnsOrClosesTheSearch)
{
    const ClosingCase c = GetParam();
    // The closing map opens the search; the other one is opened beside it or not at all.
    if (c.userMapCloses || c.otherOpen)
        OpenUserMap();
    if (!c.userMapCloses || c.otherOpen)
        ShowPragueInMap();
    ASSERT_EQ(mapState.UserMapOpen, c.userMapCloses || c.otherOpen);
    ASSERT_EQ(mapState.MapViewOpen, !c.userMapCloses || c.otherOpen);
    if (c.userMapCloses)
        form29->SpeedButton(22)->click();
    else
        form22->SpeedButton(21)->click();
    ASSERT_TRUE(form44->isVisible());
    ASSERT_TRUE(mapState.SearchWindowOpen);
    ASSERT_EQ(mapState.SearchTargetWindow, c.userMapCloses ? 0 : 2);

    if (c.userMapCloses)
        form29->close();
    else
        form22->close();

    EXPECT_EQ(form44->isVisible(), c.otherOpen);
    EXPECT_EQ(mapState.SearchWindowOpen, c.otherOpen);
    if (!c.otherOpen)
        return;
    EXPECT_EQ(mapState.SearchTargetWindow, c.userMapCloses ? 2 : 0);

    // A found name handed over lands in the map still open.
    searchState.ResultKind = kGeonamesKind;
    searchState.Geonames.Rows = {{"1", 1046000.0L, 741000.0L, {}, "Bílá Hora", "vrch", "Praha"}};
    form44->ShowResults();
    form44->EmiStringGrid1->setCurrentCell(1, 0);
    form44->SpeedButton2->click();
    const ViewGeometry& view = c.userMapCloses ? mapState.ComputedView : mapState.UserMap;
    EXPECT_EQ(view.CentreX, 1046000.0L);
    EXPECT_EQ(view.CentreY, 741000.0L);
    EXPECT_EQ(view.Zoom, 13);
    EXPECT_EQ(searchState.Geonames.Selected, 1);
    EXPECT_TRUE((c.userMapCloses ? static_cast<QWidget*>(form22.get()) : form29.get())->isVisible());
    // The closed map stays closed.
    EXPECT_FALSE((c.userMapCloses ? static_cast<QWidget*>(form29.get()) : form22.get())->isVisible());
    EXPECT_FALSE(c.userMapCloses ? mapState.UserMapOpen : mapState.MapViewOpen);
}

INSTANTIATE_TEST_SUITE_P(Windows, SearchTargetTest,
                         ::testing::Values(ClosingCase{"UserMapAlone", true, false},
                                           ClosingCase{"TransMapAlone", false, false},
                                           ClosingCase{"UserMapBesideTransMap", true, true},
                                           ClosingCase{"TransMapBesideUserMap", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zx::test
