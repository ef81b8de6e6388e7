// Closing the main window while a handler waits and takes events (a web
// request, a progress window, a pause): the wait ends within a second, no
// further request goes out, nobody is told of a stop the user did not ask
// for, and the working folder goes only after the message loop has returned.

#include "tests/app/form1_fixture.h"

#include "core/delay.h"
#include "platform/clock.h"
#include "core/service_catalogue.h"
#include "core/temp_map.h"
#include "core/web_access.h"
#include "online/search_stores.h"
#include "online/ui/search_window.h"
#include "terrain/progress_state.h"
#include "terrain/ui/progress_window.h"
#include "tests/support/http_stand_in.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace zx::test {
namespace {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

class ProgramCloseTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        searchState = {};
        progress = {};
        webAccess = {};
        // A failing wait ends by itself after this, not after the services' 90 s.
        webAccess.Limits.WaitTimeoutMs = 4000;
        serviceCatalogue.GeographicNames = server.baseUrl();
        serviceCatalogue.CadastralDataPages = server.baseUrl();
        platform.eventPump.onPass = [] { QCoreApplication::processEvents(); };
    }
    void TearDown() override
    {
        searchState = {};
        progress = {};
        webAccess = {};
        serviceCatalogue = {};
        Form1Test::TearDown();
    }

    // A service that takes the request and never answers.
    void Silent(const std::string& path)
    {
        StandInAnswer never;
        never.delivery = StandInAnswer::Delivery::Stall;
        server.Serve(path, never);
    }

public:
    HttpStandIn server;
};

struct WaitCase {
    const char* name;
    // Sets up the service the wait asks; empty for a wait without one.
    const char* silentPath;
    // Runs the wait as the program runs it; returns when the wait is over.
    std::function<void(ProgramCloseTest& test)> wait;
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

// The names search of "Plzen" by its window: a page of many.
void SearchNames(TForm44& form)
{
    form.RadioButtons[2]->click();
    form.Edit1->setText(u"Plzen"_s);
    form.Button3->click();
}

void SearchCadastralAreas(TForm44& form)
{
    form.RadioButtons[4]->click();
    form.Edit4->setText(u"Lhota"_s);
    form.Button3->click();
}

const WaitCase kWaits[] = {
    {"search page asked afresh", "/iqs3/iqs.aspx",
     [](ProgramCloseTest&) {
         TForm44 form;
         form.show();
         SearchNames(form);
     }},
    {"search answer by the URL download", "/vdp/ruian/katastralniuzemi/vyhledej",
     [](ProgramCloseTest&) {
         TForm44 form;
         form.show();
         SearchCadastralAreas(form);
     }},
    {"abortable GET into memory (contour analysis)", "/contours",
     [](ProgramCloseTest& t) {
         std::string answer;
         bool aborted = false;
         EXPECT_FALSE(GetUrlToStreamAbortable(t.server.baseUrl() + "/contours", answer, aborted));
         EXPECT_TRUE(aborted);
     }},
    {"abortable GET into a file (3D heights)", "/heights",
     [](ProgramCloseTest& t) {
         bool aborted = false;
         EXPECT_FALSE(WebHttpClientAbortable(t.server.baseUrl() + "/heights", TempMapFile("DRM.txt"), aborted));
         EXPECT_TRUE(aborted);
     }},
    {"progress window of a computation", nullptr,
     [](ProgramCloseTest&) {
         TForm61 progressWindow;
         progressWindow.Begin(u"Generuje se horizont - načítání výškových údajů"_s);
         const auto start = Clock::now();
         while (progressWindow.Step(50) && Clock::now() - start < std::chrono::seconds(4)) {
         }
         EXPECT_TRUE(progress.ProgressCancel) << "the computation reads it as a cancel";
         progressWindow.End();
     }},
    {"pause of the comparison's Auto", nullptr,
     [](ProgramCloseTest&) {
         // On the real clock, as the pause waits in the program.
         platform::Clock* fake = std::exchange(platform::services.clock, nullptr);
         EXPECT_FALSE(DelayWithMessages(4000));
         platform::services.clock = fake;
     }},
};

class WaitsOnProgramClose : public ProgramCloseTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitsOnProgramClose, EndWithinASecondAndTheWorkingFolderGoesLast)
{
    const WaitCase& c = GetParam();
    if (c.silentPath)
        Silent(c.silentPath);
    ASSERT_TRUE(EnsureTempMap());
    WriteFileBytes(TempMapFile("mapa.png"), "x");
    form->show();

    Clock::time_point waitStart{}, closed{}, ended{};
    std::optional<bool> folderWhenEnded;
    // As the window system delivers Alt+F4 while the handler waits: at least
    // 300 ms into the wait, and where the wait asks a service, once the
    // request has arrived (a loaded machine may take longer to send it).
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, form.get(), [&] {
        const auto waited = Clock::now() - waitStart;
        if (waited < std::chrono::milliseconds(300) ||
            (c.silentPath && server.requests().empty() && waited < std::chrono::seconds(10)))
            return;
        closer.stop();
        closed = Clock::now();
        form->close();
    });
    QTimer::singleShot(0, form.get(), [&] {
        waitStart = Clock::now();
        closer.start();
        c.wait(*this);
        ended = Clock::now();
        folderWhenEnded = std::filesystem::exists(TempMapFolder());
    });
    const auto loopStart = Clock::now();
    form->RunMessageLoop();

    ASSERT_NE(closed, Clock::time_point{}) << "the close came while the handler waited";
    ASSERT_TRUE(folderWhenEnded.has_value());
    EXPECT_LT(ended - closed, std::chrono::seconds(1));
    EXPECT_LT(Clock::now() - loopStart, std::chrono::seconds(2)) << "the program ended at once";
    EXPECT_TRUE(*folderWhenEnded) << "nothing is removed under a handler that may still write into it";
    EXPECT_FALSE(std::filesystem::exists(TempMapFolder())) << "removed once everything has ended";
    if (c.silentPath) {
        EXPECT_EQ(server.requests().size(), 1u) << "nothing more is asked";
    }
    EXPECT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitsOnProgramClose, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::to_string(info.index); });

// A GET asked for once the program is closing goes out no more.
TEST_F(ProgramCloseTest, NoAbortableRequestIsSentOnceTheMainWindowIsClosed)
{
    Silent("/contours");
    form->show();
    form->close();
    std::string answer;
    bool aborted = false;
    EXPECT_FALSE(GetUrlToStreamAbortable(server.baseUrl() + "/contours", answer, aborted));
    EXPECT_TRUE(aborted);
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace zx::test
