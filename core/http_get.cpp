#include "core/http_get.h"

#include "core/service_catalogue.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace zx {
namespace {

constexpr const char* kBrowserUserAgent = "Mozilla/5.0 (Windows NT 5.1; rv:31.0) Gecko/20100101 Firefox/31.0";
constexpr const char* kLibraryUserAgent = "Mozilla/4.0 (compatible; Synapse)";
constexpr const char* kSessionCookie =
    "Cookie:COOKIE_SUPPORT=true; JSESSIONID=4F0A9B27C3D15E86A0B7C2D9E4F61A3B; GUEST_LANGUAGE_ID=cs_CZ; "
    "ROUTEID=.ms1; PHPSESSID=k3vq8m2hd7rfp0s9tl4wc6jn1x; gtag=.23325";

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// How often the hook runs at the latest while nothing happens on the socket:
// the window behind it repaints and its stop button acts within this.
constexpr int kQuietHookIntervalMs = 50;

std::string UrlPart(CURLU* url, CURLUPart part, unsigned flags)
{
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || !text)
        return {};
    std::string result(text);
    curl_free(text);
    return result;
}

// The port is written whenever it is not 80, also the implied 443 of https,
// as the servers of the program have always been asked.
std::string HostLine(const std::string& address)
{
    std::unique_ptr<CURLU, CurlUrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return {};
    const std::string host = UrlPart(url.get(), CURLUPART_HOST, 0);
    const std::string port = UrlPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (host.empty())
        return {};
    return "Host: " + host + (port == "80" || port.empty() ? std::string() : ":" + port);
}

struct BodySink {
    std::string& body;
    std::size_t maxBytes;
    bool overflowed = false;
};

// Returning less than was handed over stops the transfer: an answer is never
// taken whole into memory beyond what its kind may be.
size_t AppendBody(char* data, size_t size, size_t count, void* target)
{
    auto& sink = *static_cast<BodySink*>(target);
    const std::size_t bytes = size * count;
    if (bytes > sink.maxBytes - std::min(sink.maxBytes, sink.body.size())) {
        sink.overflowed = true;
        return 0;
    }
    sink.body.append(data, bytes);
    return bytes;
}

bool IsWebScheme(const std::string& address)
{
    std::unique_ptr<CURLU, CurlUrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return false;
    std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME, 0);
    for (char& c : scheme)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return scheme == "http" || scheme == "https";
}

// A redirect off the web: refused where it was to be followed, and not taken
// for the answer where it is not followed (its body is no answer to the query).
bool IsRefusedRedirect(CURL* handle, CURLcode code, long status)
{
    if (status < 300 || status > 399)
        return false;
    if (code == CURLE_UNSUPPORTED_PROTOCOL)
        return true;
    char* target = nullptr;
    return code == CURLE_OK && curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &target) == CURLE_OK && target &&
           !IsWebScheme(target);
}

HttpFailure FailureOf(CURLcode code, bool overflowed)
{
    switch (code) {
    case CURLE_OK: return HttpFailure::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return HttpFailure::Unreachable;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
    case CURLE_FILESIZE_EXCEEDED: return HttpFailure::TooLarge;
    case CURLE_ABORTED_BY_CALLBACK: return HttpFailure::Aborted;
    default: return overflowed ? HttpFailure::TooLarge : HttpFailure::Broken;
    }
}

// The session cookie of the header set belongs to the one portal whose
// searches run on it: it is sent there, over https only, and to nobody else.
bool TakesSessionCookie(const std::string& address)
{
    std::unique_ptr<CURLU, CurlUrlDeleter> url(curl_url()), portal(curl_url());
    if (!url || !portal || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_set(portal.get(), CURLUPART_URL, serviceCatalogue.SessionCookieHost.c_str(), 0) != CURLUE_OK)
        return false;
    const auto lower = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
        return text;
    };
    return lower(UrlPart(url.get(), CURLUPART_SCHEME, 0)) == "https" &&
           lower(UrlPart(portal.get(), CURLUPART_SCHEME, 0)) == "https" &&
           lower(UrlPart(url.get(), CURLUPART_HOST, 0)) == lower(UrlPart(portal.get(), CURLUPART_HOST, 0)) &&
           UrlPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT) ==
               UrlPart(portal.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

// The library's own loop hands over control only once a second while a
// connection is being made, so a window would freeze and its stop button lag
// during the connection wait; this loop gives the hook its turn after every
// socket event and at least every kQuietHookIntervalMs.
CURLcode Perform(CURL* handle, const SocketEventHook& onSocketEvent)
{
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    struct Detach {
        CURLM* multi;
        CURL* handle;
        ~Detach() { curl_multi_remove_handle(multi, handle); }
    } detach{multi.get(), handle};

    int running = 1;
    while (running) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (!running)
            break;
        if (onSocketEvent && onSocketEvent())
            return CURLE_ABORTED_BY_CALLBACK;
        if (curl_multi_poll(multi.get(), nullptr, 0, kQuietHookIntervalMs, nullptr) != CURLM_OK)
            return CURLE_FAILED_INIT;
    }
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
            return message->data.result;
    return CURLE_FAILED_INIT;
}

} // namespace

std::vector<std::string> RequestHeaderLines(const std::string& url, HttpStyle style)
{
    const std::string host = HostLine(url);
    if (host.empty())
        return {};
    switch (style) {
    case HttpStyle::BrowserHeaders: {
        std::vector<std::string> lines{host};
        if (TakesSessionCookie(url))
            lines.push_back(kSessionCookie);
        lines.insert(lines.end(), {"Cache-Control: no-cache", "Pragma: no-cache", "Connection: keep-alive",
                                   "Accept-Language: cs-CZ,cs;q=0.8",
                                   "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
                                   std::string("User-Agent: ") + kBrowserUserAgent});
        return lines;
    }
    case HttpStyle::LibraryDefaults:
        return {host, std::string("User-Agent: ") + kLibraryUserAgent, "Connection: keep-alive"};
    case HttpStyle::UrlService:
        // The library writes the Host line itself, for each host of a redirect.
        return {std::string("User-Agent: ") + kBrowserUserAgent};
    }
    return {};
}

HttpGetResult HttpGet(const std::string& url, HttpStyle style, std::size_t maxBytes, const HttpLimits& limits,
                      const SocketEventHook& onSocketEvent)
{
    HttpGetResult result;
    result.failure = HttpFailure::Broken;
    const std::vector<std::string> lines = RequestHeaderLines(url, style);
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (lines.empty() || !curl)
        return result;

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    for (const std::string& line : lines) {
        curl_slist* extended = curl_slist_append(headers.get(), line.c_str());
        if (!extended)
            return result;
        headers.release();
        headers.reset(extended);
    }

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION,
                     style == HttpStyle::LibraryDefaults ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, style == HttpStyle::UrlService ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    // Addresses come also from web answers: only the web is fetched, never a
    // local file or another protocol, neither directly nor by a redirect.  A
    // library that does not know the rule gets no request at all.
    if (curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") != CURLE_OK)
        return result;
    // No proxy, whatever the environment says; no stored cookies.
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);

    // The library measures the slow-server wait in whole seconds.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, limits.WaitTimeoutMs));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, limits.LowSpeedFloorBytesPerS));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, std::max(1L, (limits.WaitTimeoutMs + 999) / 1000));

    // An announced length over the cap is refused before the body comes.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    BodySink sink{result.body, maxBytes};
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    // A transfer stopped during a name lookup ends at once instead of
    // waiting for the system's lookup to give up; the lookup finishes on its
    // own behind it.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);

    const CURLcode code = Perform(handle, onSocketEvent);
    result.exchanged = code == CURLE_OK;
    result.failure = FailureOf(code, sink.overflowed);
    // A connection not made in time is a service out of reach, not a slow one.
    curl_off_t connectedAfter = 0;
    if (code == CURLE_OPERATION_TIMEDOUT &&
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connectedAfter) == CURLE_OK && connectedAfter == 0)
        result.failure = HttpFailure::Unreachable;
    long status = 0;
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
        result.status = status;
    if (IsRefusedRedirect(handle, code, result.status)) {
        result.exchanged = false;
        result.failure = HttpFailure::RefusedRedirect;
    }
    if (!result.exchanged) {
        result.body.clear();
        result.body.shrink_to_fit();
    }
    return result;
}

} // namespace zx
