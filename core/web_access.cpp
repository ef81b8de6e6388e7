#include "core/web_access.h"

#include "core/http_get.h"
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

bool TempMapDownload(const std::string& url, const std::string& fileName)
{
    EnsureTempMap();
    const std::filesystem::path file = TempMapFile(fileName);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    const HttpGetResult answer = HttpGet(url, HttpStyle::UrlService);
    if (answer.exchanged && WriteWholeFile(file, answer.body))
        return true;
    std::filesystem::remove(file, ignored);
    return false;
}

bool WebHttpClient(const std::string& url, const std::filesystem::path& file)
{
    const HttpGetResult answer = HttpGet(url, HttpStyle::BrowserHeaders);
    if (!answer.exchanged) {
        WriteWholeFile(file, {});
        return false;
    }
    return WriteWholeFile(file, answer.body);
}

bool LibraryHttpGet(const std::string& url, std::string& body)
{
    HttpGetResult answer = HttpGet(url, HttpStyle::LibraryDefaults);
    if (!answer.exchanged)
        return false;
    body = std::move(answer.body);
    return true;
}

bool GetUrlToStreamAbortable(const std::string& url, std::string& stream, bool& aborted)
{
    aborted = false;
    // The events pumped below may come from the button that starts this very
    // download; a second one would leave the stop button aborting only one.
    if (webAccess.AbortableGetBusy)
        return false;
    struct BusyGuard {
        BusyGuard() { webAccess.AbortableGetBusy = true; }
        ~BusyGuard() { webAccess.AbortableGetBusy = false; }
    } busy;

    flags.DownloadAbort = false;
    HttpGetResult answer = HttpGet(url, HttpStyle::LibraryDefaults, [] {
        platform::ProcessPendingEvents();
        return flags.DownloadAbort;
    });
    if (flags.DownloadAbort) {
        aborted = true;
        return false;
    }
    if (!answer.exchanged)
        return false;
    // The whole stream is replaced: a shorter answer must not keep the tail
    // of a longer earlier one behind it.
    stream = std::move(answer.body);
    return true;
}

} // namespace zx
