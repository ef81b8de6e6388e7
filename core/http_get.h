#pragma once

// One HTTP GET on libcurl, blocking the caller until it ends.  The three
// request styles are the three ways the program asks a web service; the
// callers in web_access.h choose one.

#include <functional>
#include <string>
#include <vector>

namespace zx {

enum class HttpStyle {
    // The desktop's URL download: follows redirects.
    UrlService,
    // HTTP/1.1 with the fixed browser-like header set of the program.
    BrowserHeaders,
    // HTTP/1.0 with the client library's own identification.
    LibraryDefaults,
};

struct HttpGetResult {
    // The server answered and the whole answer arrived; an HTTP error status
    // still counts, its body being the answer.
    bool exchanged = false;
    std::string body;
};

// Called at every socket event of the transfer; true stops it.
using SocketEventHook = std::function<bool()>;

// The request header lines (without CR LF) that a style sends for a URL, in
// their order; empty when the URL cannot be parsed.
std::vector<std::string> RequestHeaderLines(const std::string& url, HttpStyle style);

// Only http and https addresses are fetched, redirects included; any other
// scheme is a failure.  Gives up when the server leaves a wait (connecting, each read) unanswered
// for webAccess.WaitTimeoutMs.
HttpGetResult HttpGet(const std::string& url, HttpStyle style, const SocketEventHook& onSocketEvent = {});

} // namespace zx
