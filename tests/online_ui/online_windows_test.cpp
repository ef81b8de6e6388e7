#include "online/ui/cadastral_info_window.h"
#include "online/ui/nature_info_window.h"
#include "online/ui/online_windows.h"

#include "core/neighbour_services.h"
#include "platform/text_qt.h"
#include "tests/online/online_fixture.h"
#include "tests/support/fake_services.h"
#include "widgets/page_control98.h"
#include "widgets/rs_graphic_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zx {
namespace {

constexpr long double kX = 1045000.0L, kY = 745000.0L;

// The edit's text is turned back into CP1250, so it compares against the narrow Czech literals in
// this file.
std::string TextOf(const TrsGraphicEdit* edit) { return QStringToCp1250(edit->Text()); }

class OnlineWindows : public test::OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        // Every test starts with all stored answers served; a test can then replace one path, as
        // the outside-the-republic test does.
        test::ServeAllAnswers(server);
    }
};

TEST_F(OnlineWindows, CadastralWindowShowsUnitsParcelBuildingAndOwnerPages)
{
    TForm37 form;
    // A false first argument asks for the full window; true limits it to administrative units. The
    // call returns whether anything was shown.
    ASSERT_TRUE(form.ShowCadastralInfo(false, false, "", kX, kY));
    EXPECT_EQ(QStringToCp1250(form.windowTitle()), "Informace o katastrálním území a parcele");
    for (TTabSheet98* page : form.Pages)
        EXPECT_TRUE(page->TabVisible());
    EXPECT_EQ(TextOf(form.TerritoryEdits[0]), "Dejvice");
    EXPECT_EQ(TextOf(form.TerritoryEdits[5]), "Dejvice-střed");
    EXPECT_EQ(TextOf(form.ParcelEdits[0]), "2222/1");
    EXPECT_EQ(TextOf(form.ParcelEdits[2]), "pozemková");
    EXPECT_EQ(TextOf(form.BuildingEdits[0]), "č.p. 12");
    EXPECT_EQ(TextOf(form.BuildingEdits[4]), "bytový dům");
    EXPECT_EQ(TextOf(form.BuildingEdits[6]), "Praha 6");
    EXPECT_EQ(form.ParcelProtectionList->count(), 5);
    EXPECT_EQ(form.BuildingProtectionList->count(), 1);

    ASSERT_TRUE(form.Button2->isEnabled());
    ASSERT_TRUE(form.Button3->isEnabled());
    form.Button2->click();
    form.Button3->click();
    // Each button opens one owner page through the URL opener: parcel 2222 first, then building
    // 555, in click order.
    EXPECT_EQ(platform.urlOpener.opened,
              (std::vector<std::string>{server.baseUrl() + "/vdp/ruian/vlastnici?typ=parcela&id=2222",
                                        server.baseUrl() + "/vdp/ruian/vlastnici?typ=budova&id=555"}));
}

TEST_F(OnlineWindows, AdministrativeUnitsOnlyThenFullAgain)
{
    TForm37 form;
    ASSERT_TRUE(form.ShowCadastralInfo(true, false, "", kX, kY));
    EXPECT_EQ(QStringToCp1250(form.windowTitle()), "Informace o správním členění");
    EXPECT_EQ(QStringToCp1250(form.Pages[0]->Caption()), " Správní členění ");
    EXPECT_FALSE(form.PageControl98->isEnabled());
    for (std::size_t k = 1; k < form.Pages.size(); ++k)
        EXPECT_FALSE(form.Pages[k]->TabVisible());
    EXPECT_EQ(TextOf(form.TerritoryEdits[2]), "Praha");
    EXPECT_EQ(server.requests().size(), 1u);

    // A second full query on the same form brings back the caption, the enabled page control and
    // the hidden tabs.
    ASSERT_TRUE(form.ShowCadastralInfo(false, false, "", kX, kY));
    EXPECT_EQ(QStringToCp1250(form.Pages[0]->Caption()), " Katastrální území ");
    EXPECT_TRUE(form.PageControl98->isEnabled());
    EXPECT_TRUE(form.Pages[4]->TabVisible());
}

TEST_F(OnlineWindows, OutsideTheRepublicNothingToShow)
{
    // The administrative-units service now answers with a point outside the republic, so the call
    // returns false, shows a message and leaves the fields empty.
    server.Serve("/WMS_SPH_PUB/WMService.aspx", Answer("admin_units_outside.xml"));
    TForm37 form;
    EXPECT_FALSE(form.ShowCadastralInfo(false, false, "", kX, kY));
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Bod leží pravděpodobně mimo území ČR"});
    EXPECT_EQ(TextOf(form.TerritoryEdits[0]), "");
}

TEST_F(OnlineWindows, NatureWindowFromAMapWithoutTheGridUsesTheAverageHeight)
{
    TForm42 form;
    // Source 1 with height 0: without a grid file the default 450 is shown, Label32 stays visible
    // and the tick box stays disabled.
    form.QueryNatureInfo(1, kX, kY, 0.0L);
    EXPECT_EQ(TextOf(form.rsGraphicEdit[1]), "Hercynský systém");
    EXPECT_EQ(TextOf(form.rsGraphicEdit[9]), "České termofytikum");
    EXPECT_EQ(TextOf(form.rsGraphicEdit[15]), "Přechodová stadia lesa a křoviny");
    EXPECT_EQ(TextOf(form.rsGraphicEdit[20]), "Lesní půda se stromy");
    EXPECT_EQ(QStringToCp1250(form.Memo[1]->toPlainText()), "břidlice a prachovce");
    EXPECT_EQ(QStringToCp1250(form.Memo[7]->toPlainText()), "6250 Krystalinikum");
    EXPECT_EQ(TextOf(form.rsGraphicEdit[31]), "III. zóna");
    EXPECT_FALSE(form.rsGraphicEdit[31]->isHidden());
    EXPECT_FALSE(form.Label35->isHidden());
    EXPECT_EQ(TextOf(form.rsGraphicEdit[35]), "1 - dubový");
    // No grid file: the default height, and the label says so.
    EXPECT_EQ(TextOf(form.rsGraphicEdit[29]), " 450.000");
    EXPECT_EQ(TextOf(form.rsGraphicEdit[18]), "kopcovitý (suprakolinní)");
    EXPECT_EQ(TextOf(form.rsGraphicEdit[19]), "dubobukový");
    EXPECT_FALSE(form.Label32->isHidden());
    EXPECT_FALSE(form.CheckBox1->isEnabled());
    EXPECT_TRUE(ShownTexts().empty());
}

using NatureWindowOffline = test::OnlineTest;

// No service answers: the user is told, not left with an empty window.
TEST_F(NatureWindowOffline, NoAnswerAtAllIsReported)
{
    // Nothing answers at this address, so every service request fails.
    test::PointServicesAt("http://127.0.0.1:1");
    TForm42 form;
    EXPECT_FALSE(form.QueryNatureInfo(0, kX, kY, 0.0L));
    EXPECT_EQ(TextOf(form.rsGraphicEdit[1]), "");
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Služba je momentálně nedostupná"});
}

// The window never opens empty: not for a first query, and one still open
// from an earlier point closes rather than stand there cleared.
TEST_F(NatureWindowOffline, NoAnswerLeavesTheWindowClosed)
{
    test::PointServicesAt("http://127.0.0.1:1");
    TForm42 form42;
    // OpenNatureInfo works on the global Form42, so it is pointed at this local form and reset at
    // the end.
    Form42 = &form42;
    EXPECT_FALSE(OpenNatureInfo(0, kX, kY, 0.0L));
    EXPECT_FALSE(form42.isVisible());
    form42.show();
    // A window already shown closes when a new query fails, and each failed call shows one
    // message: two in all.
    EXPECT_FALSE(OpenNatureInfo(1, kX, kY, 0.0L));
    EXPECT_FALSE(form42.isVisible());
    EXPECT_EQ(ShownTexts().size(), 2U);
    Form42 = nullptr;
}

TEST_F(OnlineWindows, NatureWindowHeightFollowsTheGridTick)
{
    // A present grid enables the tick box, and the fake terrain gives 700 for any point.
    environment.SrtmPresent = true;
    test::FakeTerrain terrain;
    terrain.height = 700.0L;
    TForm42 form;
    ASSERT_TRUE(form.CheckBox1->isEnabled());
    // Source 0 with the tick off shows the passed 300. The terrain is still asked once, by S-JTSK
    // coordinates, and ticking then shows its 700 along with the vegetation tier for that height.
    form.QueryNatureInfo(0, kX, kY, 300.0L);
    ASSERT_EQ(terrain.calls.size(), 1u);
    EXPECT_TRUE(terrain.calls[0].byJtsk);
    EXPECT_EQ(TextOf(form.rsGraphicEdit[29]), " 300.000");
    EXPECT_TRUE(form.Label32->isHidden());
    form.CheckBox1->click();
    EXPECT_EQ(TextOf(form.rsGraphicEdit[29]), " 700.000");
    EXPECT_EQ(TextOf(form.rsGraphicEdit[19]), "smrko-bukový");
    // The tick stays for the next call from the main window.
    form.QueryNatureInfo(0, kX, kY, 300.0L);
    EXPECT_EQ(TextOf(form.rsGraphicEdit[29]), " 700.000");
    form.CheckBox1->click();
    EXPECT_EQ(TextOf(form.rsGraphicEdit[29]), " 300.000");
    // From a map the grid height is taken and the tick shows it.
    form.QueryNatureInfo(1, kX, kY, 0.0L);
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_FALSE(form.CheckBox1->isEnabled());
    EXPECT_EQ(TextOf(form.rsGraphicEdit[29]), " 700.000");
}

TEST_F(OnlineWindows, EntriesReachTheWindowsOfTheProgram)
{
    // Form37 is still null here, so the entry has no window to open.
    EXPECT_FALSE(OpenCadastralInfo(false, kX, kY)) << "no window yet";
    TForm37 form37;
    TForm42 form42;
    Form37 = &form37;
    Form42 = &form42;
    EXPECT_TRUE(OpenCadastralInfo(false, kX, kY));
    EXPECT_TRUE(form37.isVisible());
    EXPECT_TRUE(OpenNatureInfo(1, kX, kY, 0.0L));
    EXPECT_TRUE(form42.isVisible());
    EXPECT_EQ(TextOf(form42.rsGraphicEdit[5]), "Pražská plošina celek");
    // Button1 hides the window and clears cadastralInfo.InfoKUOpen.
    form37.Button1->click();
    EXPECT_FALSE(form37.isVisible());
    EXPECT_FALSE(cadastralInfo.InfoKUOpen);
    Form37 = nullptr;
    Form42 = nullptr;
}

} // namespace
} // namespace zx
