/*
 * Exercises the program's HTTP GET paths against a local test server. These are the low-level
 * HttpGet with its header styles and wait limits, and the callers built on it that write into the
 * TempMap folder, a file, a string or a stream the user can stop. The fixture resets the shared
 * environment, flags and webAccess values around each test and points ProgramDir at a temporary
 * folder. As a result TempMap files land there, and caps, limits or a stop left by one test never
 * reach the next. The tests check what is sent, when a GET gives up, how failures reach WebOutcome
 * and WebFailureText, and that a failed GET leaves no stale answer.
 */
#include "core/web_access.h"

#include "core/http_get.h"
#include "core/settings.h"
#include "core/temp_map.h"
#include "tests/support/fake_platform.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unanswering_listener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>

namespace zx {
namespace {

using test::HttpStandIn;
using test::StandInAnswer;
using test::UnansweringListener;

// Elapsed time on the steady clock, which a change of wall-clock time cannot move, so the timing
// bounds below stay meaningful.
long long MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

class WebAccessTest : public ::testing::Test {
protected:
    // environment, flags and webAccess are read by every function under test. Each is replaced by
    // a fresh value here and again in TearDown, so a cap, limit, stop flag or busy mark set by one
    // test cannot leak into the next.
    void SetUp() override
    {
        environment = Environment{};
        // ProgramDir decides where the TempMap folder is created; a test below reads its file from
        // folder/TempMap/Feature.txt.
        environment.ProgramDir = folder.path().string();
        flags = SharedFlags{};
        webAccess = WebAccess{};
    }
    void TearDown() override
    {
        environment = Environment{};
        flags = SharedFlags{};
        webAccess = WebAccess{};
    }

    // A new temporary folder for each test, holding every file the test writes.
    test::TempDir folder;
    HttpStandIn server;
};

TEST_F(WebAccessTest, BrowserHeaderSetIsSentByteForByte)
{
    server.Serve("/identify", "ok");
    std::filesystem::path answer = folder.file("answer.txt");
    ASSERT_TRUE(WebHttpClient(server.baseUrl() + "/identify?f=json&x=-744123", answer));
    EXPECT_EQ(test::ReadFileBytes(answer), "ok");

    // The whole request head is compared, so any change to header order, spelling or line ends
    // breaks this test. The query string goes out exactly as given, including the minus sign in
    // -744123.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // A plain-http host never gets the session cookie.
    const std::string expected =
        "GET /identify?f=json&x=-744123 HTTP/1.1\r\n"
        "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n"
        "Cache-Control: no-cache\r\n"
        "Pragma: no-cache\r\n"
        "Connection: keep-alive\r\n"
        "Accept-Language: cs-CZ,cs;q=0.8\r\n"
        "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"
        "User-Agent: Mozilla/5.0 (Windows NT 5.1; rv:31.0) Gecko/20100101 Firefox/31.0\r\n"
        "\r\n";
    EXPECT_EQ(requests[0].head, expected);
}

TEST_F(WebAccessTest, StandInAnswersPerQueryParameter)
{
    std::atomic<int> calls{0};
    server.Serve("/wms", [&calls](const test::StandInQuery& query) {
        ++calls;
        StandInAnswer answer;
        answer.body = "bbox " + query.Param("BBOX") + " page " + query.Param("page");
        return answer;
    });
    std::filesystem::path answer = folder.file("answer.txt");
    ASSERT_TRUE(WebHttpClient(server.baseUrl() + "/wms?BBOX=-744000.0%2C-1044000.0&page=2", answer));
    EXPECT_EQ(test::ReadFileBytes(answer), "bbox -744000.0,-1044000.0 page 2");
    ASSERT_TRUE(WebHttpClient(server.baseUrl() + "/wms?page=3", answer));
    // %2C arrives decoded as a comma, and a missing parameter reads as empty, hence the two spaces
    // in the second answer.
    EXPECT_EQ(test::ReadFileBytes(answer), "bbox  page 3");
    EXPECT_EQ(calls, 2);  // once per request
}

TEST_F(WebAccessTest, HostLineCarriesThePortUnlessItIs80)
{
    struct Case {
        const char* url;
        const char* host;
    };
    // RequestHeaderLines returns the headers without the request line, Host first. Port 80,
    // whether written or implied, is left out of the Host line, while 8080 and the implied 443 of
    // https are written. An address it cannot read yields no lines at all.
    const Case cases[] = {
        {"http://ags.cuzk.cz/arcgis/rest", "Host: ags.cuzk.cz"},
        {"http://ags.cuzk.cz:80/arcgis/rest", "Host: ags.cuzk.cz"},
        {"http://geoportal.example:8080/wms?x=1", "Host: geoportal.example:8080"},
        {"https://geoportal.example/wms", "Host: geoportal.example:443"},
    };
    for (const Case& c : cases) {
        const auto lines = RequestHeaderLines(c.url, HttpStyle::BrowserHeaders);
        ASSERT_EQ(lines.size(), 7u) << c.url;
        EXPECT_EQ(lines[0], c.host) << c.url;
    }
    EXPECT_TRUE(RequestHeaderLines("no address at all", HttpStyle::BrowserHeaders).empty());
}

TEST_F(WebAccessTest, SessionCookieGoesOnlyToItsPortalOverHttps)
{
    const std::string cookie =
        "Cookie:COOKIE_SUPPORT=true; JSESSIONID=4F0A9B27C3D15E86A0B7C2D9E4F61A3B; GUEST_LANGUAGE_ID=cs_CZ; "
        "ROUTEID=.ms1; PHPSESSID=k3vq8m2hd7rfp0s9tl4wc6jn1x; gtag=.23325";
    struct Case {
        const char* url;
        bool cookie;
    };
    // The cookie goes to one portal host only, its name matched case-insensitively, over https on
    // port 443 whether written or implied. Plain http, port 8443, another host and a name extended
    // with further labels all get none. When it is sent, it is the second of eight lines, right
    // after Host.
    const Case cases[] = {
        {"https://geoportal.cuzk.cz/Geoprohlizec_proxy/qshandler.ashx?request=getquery", true},
        {"https://GEOPORTAL.cuzk.cz:443/x", true},
        {"http://geoportal.cuzk.cz/Geoprohlizec_proxy/qshandler.ashx", false},  // plain http
        {"https://geoportal.cuzk.cz:8443/x", false},
        {"https://ags.cuzk.cz/arcgis/rest", false},
        {"https://geoportal.cuzk.cz.example/x", false},
    };
    for (const Case& c : cases) {
        const auto lines = RequestHeaderLines(c.url, HttpStyle::BrowserHeaders);
        ASSERT_FALSE(lines.empty()) << c.url;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), cookie), c.cookie ? 1 : 0) << c.url;
        if (c.cookie) {
            ASSERT_EQ(lines.size(), 8u);
            EXPECT_EQ(lines[1], cookie);  // its place in the header set
        }
    }
}

TEST_F(WebAccessTest, LibraryDefaultsSpeakHttp10WithTheLibraryIdentification)
{
    server.Serve("/height", "235.4");
    std::string body;
    ASSERT_TRUE(LibraryHttpGet(server.baseUrl() + "/height?lat=50", body));
    EXPECT_EQ(body, "235.4");
    // The library style sends HTTP/1.0 with the library's own User-Agent rather than the browser
    // header set, and LibraryHttpGet hands the body back as a string.
    const auto lines = server.requests().at(0).Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "GET /height?lat=50 HTTP/1.0");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "User-Agent: Mozilla/4.0 (compatible; Synapse)"), lines.end());
}

TEST_F(WebAccessTest, ErrorStatusIsAnAnswerNotAFailure)
{
    StandInAnswer error;
    error.status = 500;
    error.body = "<html>Service unavailable</html>";
    server.Serve("/wms", error);

    // A 500 with a body still counts as an exchange. Each of the three callers returns true and
    // delivers the error page as the answer, leaving the status for the caller to judge.
    ASSERT_TRUE(TempMapDownload(server.baseUrl() + "/wms?REQUEST=GetMap", kBaseMapPngFile));
    EXPECT_EQ(test::ReadFileBytes(TempMapFile(kBaseMapPngFile)), error.body);

    std::filesystem::path file = folder.file("feature.txt");
    EXPECT_TRUE(WebHttpClient(server.baseUrl() + "/wms", file));
    EXPECT_EQ(test::ReadFileBytes(file), error.body);

    std::string stream;
    bool aborted = true;
    EXPECT_TRUE(GetUrlToStreamAbortable(server.baseUrl() + "/wms", stream, aborted));
    EXPECT_FALSE(aborted);
    EXPECT_EQ(stream, error.body);
}

TEST_F(WebAccessTest, TempMapDownloadCreatesTheFolderAndReplacesTheOlderAnswer)
{
    // No folder exists before the first download, which creates it. The shorter second answer must
    // replace the 5000-byte first one whole; a write that kept the old length would leave "short"
    // followed by 4995 x's.
    ASSERT_FALSE(std::filesystem::exists(TempMapFolder()));
    server.Serve("/a", std::string(5000, 'x'));
    server.Serve("/b", "short");
    ASSERT_TRUE(TempMapDownload(server.baseUrl() + "/a", kFeatureInfoFile));
    ASSERT_TRUE(TempMapDownload(server.baseUrl() + "/b", kFeatureInfoFile));
    EXPECT_EQ(test::ReadFileBytes(folder.path() / "TempMap" / "Feature.txt"), "short");
}

TEST_F(WebAccessTest, TempMapDownloadFollowsRedirectsTheHeaderClientDoesNot)
{
    StandInAnswer moved;
    moved.status = 302;
    moved.headers = {{"Location", "/new"}};
    moved.body = "moved";
    server.Serve("/old", moved);
    server.Serve("/new", "the answer");
    // TempMapDownload follows the 302 to /new, while WebHttpClient stores the 302's own body.
    ASSERT_TRUE(TempMapDownload(server.baseUrl() + "/old", kFeatureInfoFile));
    EXPECT_EQ(test::ReadFileBytes(TempMapFile(kFeatureInfoFile)), "the answer");

    const auto file = folder.file("answer.txt");
    ASSERT_TRUE(WebHttpClient(server.baseUrl() + "/old", file));
    EXPECT_EQ(test::ReadFileBytes(file), "moved");
}

TEST_F(WebAccessTest, OnlyWebAddressesAreFetchedEvenThroughARedirect)
{
    const auto secret = folder.file("secret.txt");
    test::WriteFileBytes(secret, "local file");
    const std::string fileUrl = "file://" + secret.string();
    StandInAnswer toFile;
    toFile.status = 302;
    toFile.headers = {{"Location", fileUrl}};
    toFile.body = "moved";
    server.Serve("/to-file", toFile);

    EXPECT_FALSE(HttpGet(fileUrl, HttpStyle::UrlService, 1000, HttpLimits{}).exchanged);
    EXPECT_FALSE(HttpGet(fileUrl, HttpStyle::BrowserHeaders, 1000, HttpLimits{}).exchanged);
    std::string body = "before";
    EXPECT_FALSE(LibraryHttpGet(fileUrl, body));
    EXPECT_EQ(body, "before");
    EXPECT_FALSE(TempMapDownload(fileUrl, kFeatureInfoFile));
    EXPECT_FALSE(std::filesystem::exists(TempMapFile(kFeatureInfoFile)));

    // The URL service follows redirects, but not off the web; the clients
    // that follow none do not take the redirect's body for the answer.  Each
    // caller learns that the service sent it to an address it may not go to.
    const std::string redirect = server.baseUrl() + "/to-file";
    const std::string refused = "služba přesměrovala dotaz na nepovolenou adresu";
    // Each style refuses a Location that leaves the web, including the URL service, which follows
    // other redirects. Each reports RefusedRedirect and returns no body, not even the redirect's
    // own.
    for (const HttpStyle style : {HttpStyle::UrlService, HttpStyle::BrowserHeaders, HttpStyle::LibraryDefaults}) {
        const HttpGetResult result = HttpGet(redirect, style, 1000, HttpLimits{});
        EXPECT_FALSE(result.exchanged);
        EXPECT_EQ(result.failure, HttpFailure::RefusedRedirect);
        EXPECT_EQ(result.body, "");
    }
    WebOutcome outcome;
    EXPECT_FALSE(TempMapDownload(redirect, kFeatureInfoFile, &outcome));
    EXPECT_FALSE(std::filesystem::exists(TempMapFile(kFeatureInfoFile)));
    EXPECT_EQ(WebFailureText(outcome), refused);
    outcome = {};
    EXPECT_FALSE(LibraryHttpGet(redirect, body, &outcome));
    EXPECT_EQ(body, "before");
    EXPECT_EQ(WebFailureText(outcome), refused);
    outcome = {};
    const auto file = folder.file("answer.txt");
    EXPECT_FALSE(WebHttpClient(redirect, file, &outcome));
    // WebHttpClient leaves its target file holding nothing rather than the redirect's body.
    EXPECT_EQ(test::ReadFileBytes(file), "");
    EXPECT_EQ(WebFailureText(outcome), refused);
    outcome = {};
    bool aborted = true;
    std::string stream = "before";
    EXPECT_FALSE(GetUrlToStreamAbortable(redirect, stream, aborted, &outcome));
    EXPECT_FALSE(aborted);
    EXPECT_EQ(stream, "before");
    EXPECT_EQ(WebFailureText(outcome), refused);

    // A redirect to another web address is still only followed by the URL service.
    StandInAnswer moved;
    moved.status = 301;
    moved.headers = {{"Location", "HTTPS://example.invalid/x"}};
    server.Serve("/moved", moved);
    outcome = {};
    // The uppercase HTTPS scheme still counts as a web address. The library style, which follows
    // no redirect, returns the 301 as an answer with no failure.
    EXPECT_TRUE(LibraryHttpGet(server.baseUrl() + "/moved", body, &outcome));
    EXPECT_EQ(outcome.failure, HttpFailure::None);
}

TEST_F(WebAccessTest, FailuresLeaveNoStaleAnswerBehind)
{
    StandInAnswer dropped;
    dropped.delivery = StandInAnswer::Delivery::DropInBody;
    dropped.body = std::string(4000, 'p');
    server.Serve("/dropped", dropped);
    StandInAnswer silent;
    silent.delivery = StandInAnswer::Delivery::DropAtOnce;
    server.Serve("/silent", silent);
    server.Serve("/old", "older answer");

    // A drop in the middle of the body deletes the TempMap file that the earlier success left. A
    // connection dropped at once leaves WebHttpClient's file empty, and LibraryHttpGet keeps the
    // caller's string.
    ASSERT_TRUE(TempMapDownload(server.baseUrl() + "/old", kTileJpgFile));
    EXPECT_FALSE(TempMapDownload(server.baseUrl() + "/dropped", kTileJpgFile));
    EXPECT_FALSE(std::filesystem::exists(TempMapFile(kTileJpgFile)));

    const std::filesystem::path file = folder.file("answer.txt");
    test::WriteFileBytes(file, "older answer");
    EXPECT_FALSE(WebHttpClient(server.baseUrl() + "/silent", file));
    EXPECT_EQ(test::ReadFileBytes(file), "");

    std::string body = "kept";
    EXPECT_FALSE(LibraryHttpGet(server.baseUrl() + "/dropped", body));
    EXPECT_EQ(body, "kept");
}

// No network ends a query at once, whatever the program's waits.
TEST_F(WebAccessTest, RefusedConnectionEndsAtOnceAsOutOfReach)
{
    int closedPort = 0;
    {
        // A server opened and destroyed at once frees a port on which nothing then listens, so the
        // connection is refused rather than waited for.
        HttpStandIn gone;
        closedPort = gone.port();
    }
    std::string body;
    WebOutcome outcome;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(LibraryHttpGet("http://127.0.0.1:" + std::to_string(closedPort) + "/x", body, &outcome));
    // The refusal ends well under a second, against a 90 s wait. It reports Unreachable with
    // status 0, since no HTTP answer came.
    EXPECT_LT(MillisecondsSince(start), 1000);
    EXPECT_EQ(outcome.failure, HttpFailure::Unreachable);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(WebFailureText(outcome), "služba není dostupná (bez spojení)");
}

TEST_F(WebAccessTest, AnswerBeyondItsKindsCapStopsTheTransferAndLeavesNoFile)
{
    // Caps per kind of answer: 20000 bytes exceeds the text cap of 10000 but not the picture cap
    // of 30000. The dripped copy comes in 4000-byte pieces, so its running total passes 10000
    // during the third piece (8000 → 12000).
    webAccess.TextAnswerMaxBytes = 10000;
    webAccess.PictureAnswerMaxBytes = 30000;
    server.Serve("/big", std::string(20000, 'b'));
    StandInAnswer unannounced;  // arriving in pieces
    unannounced.delivery = StandInAnswer::Delivery::Drip;
    unannounced.body = std::string(20000, 'u');
    unannounced.dripChunkBytes = 4000;
    unannounced.dripPauseMs = 0;
    server.Serve("/dripped", unannounced);

    for (const char* path : {"/big", "/dripped"}) {
        WebOutcome outcome;
        EXPECT_FALSE(TempMapDownload(server.baseUrl() + path, kFeatureInfoFile, &outcome)) << path;
        EXPECT_EQ(outcome.failure, HttpFailure::TooLarge) << path;
        EXPECT_FALSE(std::filesystem::exists(TempMapFile(kFeatureInfoFile))) << path;
        std::string body = "kept";
        EXPECT_FALSE(LibraryHttpGet(server.baseUrl() + path, body)) << path;
        EXPECT_EQ(body, "kept");
    }
    // A picture may be larger than a text answer.
    EXPECT_TRUE(TempMapDownload(server.baseUrl() + "/big", kBaseMapPngFile));
    EXPECT_EQ(std::filesystem::file_size(TempMapFile(kBaseMapPngFile)), 20000u);
}

// The program waits a minute and a half for the connection and for each
// answer; a field connection's picture (120 kB at 3 kB/s, 40 s) is slow
// enough, a byte every 20 s is not.
TEST(HttpLimitsTest, ProgramDefaults)
{
    // Read from a default WebAccess, so these checks concern the built-in values and not anything
    // a test set.
    const HttpLimits limits = WebAccess{}.Limits;
    EXPECT_EQ(limits.WaitTimeoutMs, 90000);
    EXPECT_LT(limits.LowSpeedFloorBytesPerS, 3000);
    EXPECT_GT(limits.LowSpeedFloorBytesPerS, 1.0 / 20);
}

// The program's limits with the wait scaled down from 90 s to 2 s: the
// library takes the speed once a second, so a wait of one second could end
// before the first bytes were counted.
HttpLimits ScaledLimits()
{
    // Only the wait changes. The speed floor keeps its default, so the trickle tests below measure
    // the program's own floor.
    HttpLimits limits;
    limits.WaitTimeoutMs = 2000;
    return limits;
}

// Slow but steady, an answer arrives however many waits it outlasts.
TEST_F(WebAccessTest, SteadyTrickleArrivesWhole)
{
    StandInAnswer steady;  // 2,000 bytes a second for 3.5 s
    steady.delivery = StandInAnswer::Delivery::Drip;
    steady.body = std::string(7000, 's');
    steady.dripChunkBytes = 40;
    steady.dripPauseMs = 20;
    server.Serve("/mapa.png", steady);
    const HttpLimits limits = ScaledLimits();
    const auto start = std::chrono::steady_clock::now();
    const HttpGetResult answer = HttpGet(server.baseUrl() + "/mapa.png", HttpStyle::UrlService, 1u << 20, limits);
    EXPECT_TRUE(answer.exchanged);
    EXPECT_EQ(answer.body, steady.body);
    // Finishing after more than 3000 ms, one and a half waits, shows that the wait bounds each
    // silence, not the whole transfer.
    EXPECT_GT(MillisecondsSince(start), limits.WaitTimeoutMs * 3 / 2);
}

// A server that sends a byte now and then, each well within a wait, stays
// below the floor and is given up after about one wait, before its answer
// could grow.
TEST_F(WebAccessTest, HostileTrickleEndsAfterAboutOneWait)
{
    StandInAnswer trickle;  // 50 bytes a second: 80 s for the whole body
    trickle.delivery = StandInAnswer::Delivery::Drip;
    trickle.body = std::string(4000, 't');
    trickle.dripChunkBytes = 1;
    trickle.dripPauseMs = 20;
    server.Serve("/trickle", trickle);
    const HttpLimits limits = ScaledLimits();
    const auto start = std::chrono::steady_clock::now();
    const HttpGetResult answer = HttpGet(server.baseUrl() + "/trickle", HttpStyle::LibraryDefaults, 1u << 20, limits);
    EXPECT_FALSE(answer.exchanged);
    EXPECT_EQ(answer.failure, HttpFailure::TimedOut);
    EXPECT_TRUE(answer.body.empty());
    // The trickle ends as TimedOut with no partial body, in under 6000 ms. Each byte comes only 20
    // ms after the last, so the speed floor ends it rather than a silence.
    EXPECT_LT(MillisecondsSince(start), 3 * limits.WaitTimeoutMs);

    // Through the program's own limits too, scaled the same way.
    webAccess.Limits = limits;
    WebOutcome outcome;
    std::string body = "kept";
    EXPECT_FALSE(LibraryHttpGet(server.baseUrl() + "/trickle", body, &outcome));
    EXPECT_EQ(WebFailureText(outcome), "služba neodpověděla včas");
    EXPECT_EQ(body, "kept");
}

// The connection is one of the waits: a server that takes it late is waited
// for, one that never does is given up after one wait, as out of reach.
TEST_F(WebAccessTest, ConnectionIsWaitedForAsLongAsAnyWait)
{
    const HttpLimits limits = ScaledLimits();
    {
        UnansweringListener late;
        ASSERT_NE(late.port(), 0);
        // Opened once the client waits: its repeated request gets in after
        // about a second, half the wait.
        const auto start = std::chrono::steady_clock::now();
        // The callback runs while the client waits to connect. Opening the listener from it lets a
        // later attempt get in, and returning false lets the wait go on, since the GET still
        // succeeds.
        const HttpGetResult answer = HttpGet(late.url(), HttpStyle::BrowserHeaders, 1u << 20, limits, [&late] {
            late.Open();
            return false;
        });
        EXPECT_TRUE(answer.exchanged);
        EXPECT_EQ(answer.body, UnansweringListener::kAnswerBody);
        EXPECT_GT(MillisecondsSince(start), 500);
    }
    UnansweringListener never;
    ASSERT_NE(never.port(), 0);
    const auto start = std::chrono::steady_clock::now();
    const HttpGetResult answer = HttpGet(never.url(), HttpStyle::BrowserHeaders, 1u << 20, limits);
    const long long elapsed = MillisecondsSince(start);
    // A listener that never accepts is waited on for the full 2000 ms, allowing 100 ms of timer
    // slack, and given up before 4000 ms. It reports Unreachable, with the same text as a refused
    // connection.
    EXPECT_GE(elapsed, limits.WaitTimeoutMs - 100);
    EXPECT_LT(elapsed, 2 * limits.WaitTimeoutMs);
    EXPECT_FALSE(answer.exchanged);
    EXPECT_EQ(answer.failure, HttpFailure::Unreachable);
    // The outcome is assembled from the raw result as {ok, failure, status}.
    EXPECT_EQ(WebFailureText({false, answer.failure, answer.status}), "služba není dostupná (bez spojení)");
}

// While the connection is awaited the window keeps getting its events, and
// its stop button ends the wait at once, long before the program's limit.
TEST_F(WebAccessTest, StopButtonActsDuringTheConnectionWait)
{
    // FakePlatform's event pump calls onPass on each pass the GET makes while waiting, standing in
    // for the user's event loop.
    test::FakePlatform platform;
    UnansweringListener listener;
    ASSERT_NE(listener.port(), 0);
    const auto start = std::chrono::steady_clock::now();
    long long lastPass = 0, longestGap = 0;
    // The stop flag is set on the first pass at or after 600 ms. The GET must end within 200 ms of
    // that pass, and no two passes may be 500 ms apart, so the window keeps getting its events.
    platform.eventPump.onPass = [&] {
        const long long now = MillisecondsSince(start);
        longestGap = std::max(longestGap, now - lastPass);
        lastPass = now;
        if (now >= 600)
            flags.DownloadAbort = true;
    };
    std::string stream = "previous";
    bool aborted = false;
    WebOutcome outcome;
    EXPECT_FALSE(GetUrlToStreamAbortable(listener.url(), stream, aborted, &outcome));
    EXPECT_TRUE(aborted);
    EXPECT_EQ(outcome.failure, HttpFailure::Aborted);
    // An aborted GET leaves the caller's stream as it was.
    EXPECT_EQ(stream, "previous");
    EXPECT_LT(MillisecondsSince(start) - lastPass, 200);
    EXPECT_LT(longestGap, 500);
}

// A server that took the request and keeps its answer back: the stop button
// ends that wait as well, long before the program's limit.
TEST_F(WebAccessTest, StopButtonActsWhileTheAnswerIsAwaited)
{
    test::FakePlatform platform;
    server.Serve("/wms", "late");
    std::atomic<bool> held = false;
    // Hold keeps back the answer to every query and sets held once a request is being held. The
    // stop is pressed only then, so it lands while the answer is awaited rather than during the
    // connection.
    server.Hold([](const test::StandInQuery&) { return true; }, [&held] { held = true; });
    platform.eventPump.onPass = [&held] {
        if (held)
            flags.DownloadAbort = true;
    };
    const auto start = std::chrono::steady_clock::now();
    std::string stream = "previous";
    bool aborted = false;
    EXPECT_FALSE(GetUrlToStreamAbortable(server.baseUrl() + "/wms", stream, aborted));
    // The server's held request is released only after the GET has returned.
    server.Release();
    EXPECT_TRUE(aborted);
    EXPECT_EQ(stream, "previous");
    // Under 2 s, against the 90 s default wait.
    EXPECT_LT(MillisecondsSince(start), 2000);
}

// A second abortable GET started from the events of the first one's wait is
// not sent, and it says so: no failure of the service, whose text would be
// shown, and the first one's stop flag stays as it was.  The first one then
// ends with its own answer.
TEST_F(WebAccessTest, AbortableGetDuringAnotherIsNotSentAndNoFailure)
{
    test::FakePlatform platform;
    server.Serve("/first", "first answer");
    server.Serve("/second", "second answer");
    std::atomic<bool> held = false;
    server.Hold([](const test::StandInQuery& q) { return q.path == "/first"; }, [&held] { held = true; });
    struct Case {
        const char* name;
        std::function<bool(bool& aborted, WebOutcome& outcome)> get;
    };
    // Two nested callers, one into a string and one into a file, each started from an event pass
    // of the first GET while its answer is held.
    const Case cases[] = {
        {"into memory",
         [this](bool& aborted, WebOutcome& outcome) {
             std::string stream = "kept";
             const bool ok = GetUrlToStreamAbortable(server.baseUrl() + "/second", stream, aborted, &outcome);
             EXPECT_EQ(stream, "kept");
             return ok;
         }},
        {"into a file",
         [this](bool& aborted, WebOutcome& outcome) {
             return WebHttpClientAbortable(server.baseUrl() + "/second", folder.file("second.txt"), aborted, &outcome);
         }},
    };
    bool tried = false;
    platform.eventPump.onPass = [&] {
        if (!held || tried)
            return;
        tried = true;
        flags.DownloadAbort = true;  // as a stop pressed now would leave it
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            bool aborted = true;
            // outcome starts as a success, so the checks show it was overwritten with NotSent.
            WebOutcome outcome{true, HttpFailure::None, 200};
            EXPECT_FALSE(c.get(aborted, outcome));
            EXPECT_FALSE(aborted);
            EXPECT_FALSE(outcome.ok);
            EXPECT_EQ(outcome.failure, HttpFailure::NotSent);
            // NotSent maps to empty text, so the user is shown no service failure.
            EXPECT_EQ(WebFailureText(outcome), "");
            EXPECT_TRUE(flags.DownloadAbort);
        }
        // Clearing the stop before releasing the server lets the first GET finish normally instead
        // of aborting.
        flags.DownloadAbort = false;
        server.Release();
    };
    std::string stream;
    bool aborted = false;
    EXPECT_TRUE(GetUrlToStreamAbortable(server.baseUrl() + "/first", stream, aborted));
    EXPECT_TRUE(tried);
    EXPECT_FALSE(aborted);
    EXPECT_EQ(stream, "first answer");
    // Only /first reached the server; neither nested GET sent anything.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/first");
}

TEST_F(WebAccessTest, HttpStatusReachesTheCaller)
{
    StandInAnswer error;
    error.status = 503;
    error.body = "busy";
    server.Serve("/wms", error);
    WebOutcome outcome;
    // A 503 is delivered as an answer: ok, status 503 and no failure, leaving the HTTP error to
    // the caller.
    EXPECT_TRUE(TempMapDownload(server.baseUrl() + "/wms", kFeatureInfoFile, &outcome));
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.status, 503);
    EXPECT_EQ(outcome.failure, HttpFailure::None);
}

// The user learns whether the service was out of reach or answered with an
// error; an answer without an HTTP error has no failure to tell.
TEST_F(WebAccessTest, FailureTextSeparatesUnreachableFromAnErrorAnswer)
{
    StandInAnswer error;
    error.status = 502;
    server.Serve("/error", error);
    server.Serve("/fine", "ok");
    int closedPort = 0;
    {
        HttpStandIn gone;
        closedPort = gone.port();
    }
    // A refused connection, a 502 and a 200 give three texts: the unreachable one, one naming the
    // status, and none.
    const struct {
        std::string url, text;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", "služba není dostupná (bez spojení)"},
        {server.baseUrl() + "/error", "služba odpověděla chybou HTTP 502"},
        {server.baseUrl() + "/fine", ""},
    };
    for (const auto& c : cases) {
        std::string body;
        WebOutcome outcome;
        // The return value is ignored; only the text the outcome yields is checked.
        LibraryHttpGet(c.url, body, &outcome);
        EXPECT_EQ(WebFailureText(outcome), c.text) << c.url;
    }
    WebOutcome late;
    // TimedOut has its own text, set here directly without any request.
    late.failure = HttpFailure::TimedOut;
    EXPECT_EQ(WebFailureText(late), "služba neodpověděla včas");
}

TEST_F(WebAccessTest, SilentServerTimesOut)
{
    // With a 1 s wait, a server that never answers makes LibraryHttpGet fail.
    webAccess.Limits.WaitTimeoutMs = 1000;
    StandInAnswer silent;
    silent.delivery = StandInAnswer::Delivery::Stall;
    server.Serve("/slow", silent);
    std::string body;
    EXPECT_FALSE(LibraryHttpGet(server.baseUrl() + "/slow", body));
}

TEST_F(WebAccessTest, AbortableGetReplacesALongerOlderContentWhole)
{
    test::FakePlatform platform;
    server.Serve("/contours", "12");
    // A 100-byte old value replaced by a 2-byte answer must come back as exactly "12", not the new
    // answer written over the old prefix.
    std::string stream(100, 'o');
    bool aborted = true;
    ASSERT_TRUE(GetUrlToStreamAbortable(server.baseUrl() + "/contours", stream, aborted));
    EXPECT_FALSE(aborted);
    EXPECT_EQ(stream, "12");
    // At least one event pass shows that the abortable GET pumps events even for a quick answer.
    EXPECT_GT(platform.eventPump.passes, 0);
}

TEST_F(WebAccessTest, StopButtonAbortsWithinOneSocketEvent)
{
    test::FakePlatform platform;
    StandInAnswer slow;
    slow.delivery = StandInAnswer::Delivery::Drip;
    slow.body = std::string(20000, 'd');
    slow.dripChunkBytes = 100;
    slow.dripPauseMs = 5;
    server.Serve("/contours", slow);

    flags.DownloadAbort = true;  // left set by an earlier stop: the GET clears it
    int passesAtStop = 0;
    // The stop is set on the third pass, and no pass may follow it, so the GET checks the flag
    // after every socket event.
    platform.eventPump.onPass = [&] {
        if (platform.eventPump.passes == 3) {
            flags.DownloadAbort = true;
            passesAtStop = platform.eventPump.passes;
        }
    };
    std::string stream = "previous";
    bool aborted = false;
    EXPECT_FALSE(GetUrlToStreamAbortable(server.baseUrl() + "/contours", stream, aborted));
    EXPECT_TRUE(aborted);
    EXPECT_EQ(stream, "previous");
    EXPECT_EQ(platform.eventPump.passes, passesAtStop);
    EXPECT_TRUE(flags.DownloadAbort);  // stays set until the next abortable GET
    // The busy mark is cleared after an abort; otherwise the next abortable GET would be refused
    // like a nested one.
    EXPECT_FALSE(webAccess.AbortableGetBusy);

    server.Serve("/contours", "fresh");
    EXPECT_TRUE(GetUrlToStreamAbortable(server.baseUrl() + "/contours", stream, aborted));
    EXPECT_FALSE(aborted);
    EXPECT_FALSE(flags.DownloadAbort);
    EXPECT_EQ(stream, "fresh");
}

// The browser-like GET into a file stops like the stop button's GET: at
// once while the server keeps silent, the file then empty.  Unstopped, it
// sends the browser's header set and the file holds the answer.
TEST_F(WebAccessTest, AbortableClientIntoAFileStopsDuringTheWait)
{
    test::FakePlatform platform;
    StandInAnswer silent;
    silent.delivery = StandInAnswer::Delivery::Stall;
    server.Serve("/silent", silent);
    server.Serve("/identify", "{\"value\" : \"312,5\"}");
    const std::filesystem::path file = folder.file("DRM.txt");
    test::WriteFileBytes(file, "older answer");
    // The stop is pressed once the server has recorded the request, so it lands while the silent
    // server keeps the client waiting.
    platform.eventPump.onPass = [&] {
        if (!server.requests().empty())
            flags.DownloadAbort = true;
    };
    const auto start = std::chrono::steady_clock::now();
    bool aborted = false;
    WebOutcome outcome;
    EXPECT_FALSE(WebHttpClientAbortable(server.baseUrl() + "/silent", file, aborted, &outcome));
    EXPECT_LT(MillisecondsSince(start), 1000);
    EXPECT_TRUE(aborted);
    EXPECT_EQ(outcome.failure, HttpFailure::Aborted);
    // The older content is gone: the file is left empty rather than holding the previous answer.
    EXPECT_EQ(test::ReadFileBytes(file), "");
    EXPECT_FALSE(webAccess.AbortableGetBusy);

    // With onPass cleared, the stop flag is left to the GET, which clears it at the start.
    platform.eventPump.onPass = {};
    EXPECT_TRUE(WebHttpClientAbortable(server.baseUrl() + "/identify", file, aborted));
    EXPECT_FALSE(aborted);
    EXPECT_FALSE(flags.DownloadAbort);
    EXPECT_EQ(test::ReadFileBytes(file), "{\"value\" : \"312,5\"}");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The second request carries the browser header set's User-Agent line.
    EXPECT_NE(requests[1].head.find("User-Agent: Mozilla/5.0 (Windows NT 5.1; rv:31.0)"), std::string::npos);
}

TEST_F(WebAccessTest, DroppedConnectionFailsWithoutAbort)
{
    test::FakePlatform platform;
    StandInAnswer dropped;
    dropped.delivery = StandInAnswer::Delivery::DropInBody;
    dropped.body = std::string(4000, 'p');
    server.Serve("/contours", dropped);
    std::string stream = "previous";
    bool aborted = true;
    // A drop mid-body is a failure but not an abort: aborted is cleared and the stream is kept.
    EXPECT_FALSE(GetUrlToStreamAbortable(server.baseUrl() + "/contours", stream, aborted));
    EXPECT_FALSE(aborted);
    EXPECT_EQ(stream, "previous");
}

TEST_F(WebAccessTest, SecondAbortableGetIsRefusedWhileOneRuns)
{
    test::FakePlatform platform;
    StandInAnswer slow;
    slow.delivery = StandInAnswer::Delivery::Drip;
    slow.body = std::string(3000, 'a');
    // 3000 bytes in 500-byte pieces keep the first GET running across several event passes.
    slow.dripChunkBytes = 500;
    server.Serve("/first", slow);
    server.Serve("/second", "second");

    // The user presses the start button again while the first one downloads.
    int nested = 0;
    bool nestedResult = true, nestedAborted = true;
    std::string nestedStream = "untouched";
    // Only the first pass starts the nested GET; later passes just count.
    platform.eventPump.onPass = [&] {
        if (nested++ == 0)
            nestedResult = GetUrlToStreamAbortable(server.baseUrl() + "/second", nestedStream, nestedAborted);
    };
    std::string stream;
    bool aborted = true;
    EXPECT_TRUE(GetUrlToStreamAbortable(server.baseUrl() + "/first", stream, aborted));
    EXPECT_EQ(stream, slow.body);
    EXPECT_FALSE(nestedResult);
    // The refused nested call clears its aborted flag and leaves its stream untouched.
    EXPECT_FALSE(nestedAborted);
    EXPECT_EQ(nestedStream, "untouched");
    // The server never saw /second, so the refusal comes before any request is sent.
    for (const auto& request : server.requests())
        EXPECT_NE(request.target, "/second");
}

} // namespace
} // namespace zx
