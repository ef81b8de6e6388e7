/*
 * Checks that the main window's online information buttons open the cadastral and nature windows
 * filled from answers served by a local HTTP server. SetUp resets the service states, points every
 * service at that server, and hands the fixture's own TForm37 and TForm42 to the globals Form37
 * and Form42. It then installs the online tools and computes the point the answers belong to.
 * TearDown clears those globals before the fixture's window members are destroyed.
 */
#include "app/online_tools.h"

#include "online/ui/cadastral_info_window.h"
#include "online/ui/nature_info_window.h"
#include "online/ui/online_windows.h"
#include "tests/app/form1_fixture.h"
#include "tests/online/online_fixture.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace zx::test {
namespace {

// The main window's information buttons with the real windows behind them
// and every service at the stand-in.
class Form1OnlineTools : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        // Cleared before the URLs are pointed at the server, so no catalogue entry or fetched data
        // left by an earlier test is used.
        ResetStates(serviceCatalogue, cadastralInfo, natureHeights);
        PointServicesAt(server.baseUrl());
        ServeAllAnswers(server);
        Form37 = &form37;
        Form42 = &form42;
        InstallOnlineTools(form->Tools);
        environment.OnlineAvailable = true;
        // The point of the answers: Y 745000, X 1045000.
        form->RadioButton2->click();
        SetTextOf(form->FloatEdit8, "745000");
        SetTextOf(form->FloatEdit9, "1045000");
        form->Button1Click();
    }
    void TearDown() override
    {
        // Cleared first, because form37 and form42 are destroyed only after TearDown returns, and
        // the globals must not outlive them.
        Form37 = nullptr;
        Form42 = nullptr;
        ResetStates(serviceCatalogue, cadastralInfo, natureHeights);
        Form1Test::TearDown();
    }

    HttpStandIn server;
    TForm37 form37;
    TForm42 form42;
};

TEST_F(Form1OnlineTools, CadastreButtonOpensTheFilledWindow)
{
    ASSERT_TRUE(form->SpeedButton(28)->isEnabled());
    form->SpeedButton(28)->click();
    EXPECT_TRUE(form37.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window stays usable beside it";
    EXPECT_EQ(QStringToCp1250(form37.windowTitle()), "Informace o katastrálním území a parcele");
    EXPECT_EQ(QStringToCp1250(form37.ParcelEdits[0]->Text()), "2222/1");
    EXPECT_TRUE(platform.urlOpener.opened.empty()) << "a plain click opens no browser";
}

// "informace o územní příslušnosti" holds the main window until its window
// is closed, also when "Katastr" left that window open beside it.
TEST_F(Form1OnlineTools, AdministrativeUnitsButtonOpensTheUnitsOnlyModally)
{
    ASSERT_TRUE(form->SpeedButton(40)->isEnabled());
    for (const bool cadastreOpen : {false, true}) {
        SCOPED_TRACE(cadastreOpen ? "after Katastr" : "first");
        if (cadastreOpen)
            form->SpeedButton(28)->click();
        // Counted before the click, so the check below sees only the request of this pass.
        const std::size_t requests = server.requests().size();
        QWidget* modal = nullptr;
        std::string title, municipality;
        QTimer whileShown;
        whileShown.setSingleShot(true);
        // The click below runs the modal window's own event loop and returns only when that window
        // closes. This handler reads the window while it is shown, then closes it with Button1;
        // without that the click would never return.
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            modal = QApplication::activeModalWidget();
            title = QStringToCp1250(form37.windowTitle());
            municipality = QStringToCp1250(form37.TerritoryEdits[2]->Text());
            form37.Button1->click();
        });
        // Started with zero delay before the click, so it fires inside the modal loop that the
        // click enters.
        whileShown.start(0);
        form->SpeedButton(40)->click();
        EXPECT_EQ(modal, &form37);
        EXPECT_EQ(title, "Informace o správním členění");
        EXPECT_EQ(municipality, "Praha");
        EXPECT_FALSE(form37.isVisible());
        EXPECT_EQ(server.requests().size(), requests + 1);
    }
}

TEST_F(Form1OnlineTools, NatureButtonOpensTheFilledWindowWithThePointHeight)
{
    ASSERT_TRUE(form->SpeedButton(36)->isEnabled());
    // Set before the click so the window takes this height, 1100, as NaturePointHeight.
    conversion.PointHeight = 1100.0L;
    form->SpeedButton(36)->click();
    EXPECT_TRUE(form42.isVisible());
    EXPECT_EQ(form42.NaturePointHeight, 1100.0L);
    EXPECT_EQ(QStringToCp1250(form42.rsGraphicEdit[18]->Text()), "středohorský (supramontánní)");
    EXPECT_EQ(QStringToCp1250(form42.rsGraphicEdit[1]->Text()), "Hercynský systém");
}

TEST_F(Form1OnlineTools, OwnerButtonOpensTheParcelOwnersPage)
{
    // The owner button lives on the cadastral window, so that window is opened first.
    form->SpeedButton(28)->click();
    ASSERT_TRUE(form37.Button2->isEnabled());
    form37.Button2->click();
    EXPECT_EQ(platform.urlOpener.opened,
              std::vector<std::string>{server.baseUrl() + "/vdp/ruian/vlastnici?typ=parcela&id=2222"});
}

} // namespace
} // namespace zx::test
