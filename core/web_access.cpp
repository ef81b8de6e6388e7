#include "core/web_access.h"

#include "core/http_get.h"
#include "core/program_closing.h"
#include "core/settings.h"
#include "core/temp_map.h"
#include "platform/event_pump.h"

#include <fstream>

namespace zx {

WebAccess webAccess;

namespace {

bool WriteWholeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// Pictures may be larger than the text answers of the services.
std::size_t MaxBytesFor(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    for (const char* picture : {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".tif", ".tiff"})
        if (extension == picture)
            return webAccess.PictureAnswerMaxBytes;
    return webAccess.TextAnswerMaxBytes;
}

// Tells the caller what became of the exchange, when it asked.
void Report(const HttpGetResult& answer, bool ok, WebOutcome* outcome)
{
    webAccess.LastOutcome = {ok, answer.failure, answer.status};
    if (outcome)
        *outcome = webAccess.LastOutcome;
}

// The file holds the answer when it is taken, and nothing otherwise.
bool ReplaceFileByAnswer(const std::filesystem::path& file, const HttpGetResult& answer, bool taken,
                         WebOutcome* outcome)
{
    const bool ok = WriteWholeFile(file, taken ? answer.body : std::string()) && taken;
    Report(answer, ok, outcome);
    return ok;
}

// The GET of a window with a stop button: pending events are processed at
// every socket event and while the connection is awaited, and the transfer
// stops at once when DownloadAbort gets set.  True when the answer came whole
// and was not stopped.
bool AbortableGet(const std::string& url, HttpStyle style, std::size_t maxBytes, HttpGetResult& answer,
                  bool& aborted, WebOutcome* outcome)
{
    aborted = false;
    // The events pumped below may come from the button that starts this very
    // download; a second one would leave the stop button aborting only one.
    // Refused so, it is no failure of the service, and the caller hears so.
    if (webAccess.AbortableGetBusy) {
        answer = {};
        answer.failure = HttpFailure::NotSent;
        Report(answer, false, outcome);
        return false;
    }
    struct BusyGuard {
        BusyGuard() { webAccess.AbortableGetBusy = true; }
        ~BusyGuard() { webAccess.AbortableGetBusy = false; }
    } busy;

    // A program being closed sends nothing more, and a request under way
    // ends as if stopped: the program ends only once every wait is over.
    if (programLife.ProgramClosing) {
        aborted = true;
        return false;
    }
    flags.DownloadAbort = false;
    const SocketEventHook pumpUntilStopped = [] {
        platform::ProcessPendingEvents();
        return flags.DownloadAbort || programLife.ProgramClosing;
    };
    answer = HttpGet(url, style, maxBytes, webAccess.Limits, pumpUntilStopped);
    aborted = flags.DownloadAbort || programLife.ProgramClosing;
    Report(answer, answer.exchanged && !aborted, outcome);
    return answer.exchanged && !aborted;
}

} // namespace

bool IsWebAddress(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7F')
            return false;
    const auto startsWithNoCase = [text](std::string_view prefix) {
        if (text.size() < prefix.size())
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
            if (c != prefix[i])
                return false;
        }
        return true;
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

std::string WebFailureText(const WebOutcome& outcome)
{
    if (!outcome.ok) {
        switch (outcome.failure) {
        case HttpFailure::None:
        case HttpFailure::Unreachable: return "služba není dostupná (bez spojení)";
        case HttpFailure::TimedOut: return "služba neodpověděla včas";
        case HttpFailure::TooLarge:
        case HttpFailure::Broken: return "služba neposlala úplnou odpověď";
        case HttpFailure::Aborted: return "přerušeno";
        case HttpFailure::RefusedRedirect: return "služba přesměrovala dotaz na nepovolenou adresu";
        case HttpFailure::NotSent: return {};
        }
    }
    if (outcome.status >= 400)
        return "služba odpověděla chybou HTTP " + std::to_string(outcome.status);
    return {};
}

bool TempMapDownload(const std::string& url, const std::string& fileName, WebOutcome* outcome,
                     const SocketEventHook& onSocketEvent)
{
    EnsureTempMap();
    const std::filesystem::path file = TempMapFile(fileName);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    const HttpGetResult answer =
        HttpGet(url, HttpStyle::UrlService, MaxBytesFor(file), webAccess.Limits, onSocketEvent);
    const bool ok = answer.exchanged && WriteWholeFile(file, answer.body);
    if (!ok)
        std::filesystem::remove(file, ignored);
    Report(answer, ok, outcome);
    return ok;
}

bool WebHttpClient(const std::string& url, const std::filesystem::path& file, WebOutcome* outcome,
                   const SocketEventHook& onSocketEvent)
{
    const HttpGetResult answer =
        HttpGet(url, HttpStyle::BrowserHeaders, MaxBytesFor(file), webAccess.Limits, onSocketEvent);
    return ReplaceFileByAnswer(file, answer, answer.exchanged, outcome);
}

bool LibraryHttpGet(const std::string& url, std::string& body, WebOutcome* outcome)
{
    HttpGetResult answer = HttpGet(url, HttpStyle::LibraryDefaults, webAccess.TextAnswerMaxBytes, webAccess.Limits);
    Report(answer, answer.exchanged, outcome);
    if (!answer.exchanged)
        return false;
    body = std::move(answer.body);
    return true;
}

bool GetUrlToStreamAbortable(const std::string& url, std::string& stream, bool& aborted, WebOutcome* outcome)
{
    HttpGetResult answer;
    if (!AbortableGet(url, HttpStyle::LibraryDefaults, webAccess.TextAnswerMaxBytes, answer, aborted, outcome))
        return false;
    // The whole stream is replaced: a shorter answer must not keep the tail
    // of a longer earlier one behind it.
    stream = std::move(answer.body);
    return true;
}

bool WebHttpClientAbortable(const std::string& url, const std::filesystem::path& file, bool& aborted,
                            WebOutcome* outcome)
{
    HttpGetResult answer;
    const bool taken = AbortableGet(url, HttpStyle::BrowserHeaders, MaxBytesFor(file), answer, aborted, outcome);
    return ReplaceFileByAnswer(file, answer, taken, outcome);
}

} // namespace zx
