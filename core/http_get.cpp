#include "core/http_get.h"

#include "core/web_access.h"

#include <curl/curl.h>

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

size_t AppendBody(char* data, size_t size, size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

int OnTransferInfo(void* hook, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto& onSocketEvent = *static_cast<const SocketEventHook*>(hook);
    return onSocketEvent() ? 1 : 0;
}

} // namespace

std::vector<std::string> RequestHeaderLines(const std::string& url, HttpStyle style)
{
    const std::string host = HostLine(url);
    if (host.empty())
        return {};
    switch (style) {
    case HttpStyle::BrowserHeaders:
        return {host,
                kSessionCookie,
                "Cache-Control: no-cache",
                "Pragma: no-cache",
                "Connection: keep-alive",
                "Accept-Language: cs-CZ,cs;q=0.8",
                "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
                std::string("User-Agent: ") + kBrowserUserAgent};
    case HttpStyle::LibraryDefaults:
        return {host, std::string("User-Agent: ") + kLibraryUserAgent, "Connection: keep-alive"};
    case HttpStyle::UrlService:
        // The library writes the Host line itself, for each host of a redirect.
        return {std::string("User-Agent: ") + kBrowserUserAgent};
    }
    return {};
}

HttpGetResult HttpGet(const std::string& url, HttpStyle style, const SocketEventHook& onSocketEvent)
{
    HttpGetResult result;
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
    // local file or another protocol, neither directly nor by a redirect.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // No proxy, whatever the environment says; no stored cookies.
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);

    // Every single wait is bounded, not the whole transfer: a large picture
    // that keeps arriving is not cut off.
    const long waitMs = webAccess.WaitTimeoutMs > 0 ? webAccess.WaitTimeoutMs : 1;
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, waitMs);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, (waitMs + 999) / 1000);

    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &result.body);
    if (onSocketEvent) {
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnTransferInfo);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &onSocketEvent);
    }

    result.exchanged = curl_easy_perform(handle) == CURLE_OK;
    if (!result.exchanged)
        result.body.clear();
    return result;
}

} // namespace zx
