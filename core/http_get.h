#pragma once

// One HTTP GET on libcurl, blocking the caller until it ends.  The three
// request styles are the three ways the program asks a web service; the
// callers in web_access.h choose one.

#include <cstddef>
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

// Why an exchange failed, for the message the caller shows.
enum class HttpFailure {
    None,
    Unreachable,  // no such host, or the connection was refused or not made in time
    TimedOut,     // connected, but the answer did not come whole in time
    TooLarge,     // the answer grew beyond what its kind may be
    Aborted,      // stopped by the caller's hook
    RefusedRedirect,  // the server sent the query on to an address that is not on the web
    Broken,       // any other failure: a dropped connection, a refused address
    NotSent,      // never sent: another abortable GET was in progress
};

struct HttpGetResult {
    // The server answered and the whole answer arrived; an HTTP error status
    // still counts, its body being the answer.
    bool exchanged = false;
    // The HTTP status of the answer; 0 when none came.
    long status = 0;
    HttpFailure failure = HttpFailure::None;
    std::string body;
};

// How long a GET may wait; the defaults are the program's.
struct HttpLimits {
    // Longest single wait: for the connection, the name lookup included (a
    // busy server or a lossy link may take its time to answer; a network that
    // is gone refuses at once), and for the server, where a connection that
    // stays below the floor this long, a silent one included, is given up.
    long WaitTimeoutMs = 90000;
    // A connection slower than this for a whole wait is given up: a server
    // dribbling a byte now and then ends like a silent one, while a slow
    // field connection (a few kB/s) runs as long as its answer needs.  With
    // the size cap of the answer it bounds a transfer; the whole exchange has
    // no time limit of its own.
    long LowSpeedFloorBytesPerS = 100;
    bool operator==(const HttpLimits&) const = default;
};

// Called at every socket event of the transfer and, while the name lookup or
// the connection keeps it waiting, every few hundredths of a second; true
// stops it at once.
using SocketEventHook = std::function<bool()>;

// The request header lines (without CR LF) that a style sends for a URL, in
// their order; empty when the URL cannot be parsed.
std::vector<std::string> RequestHeaderLines(const std::string& url, HttpStyle style);

// Only http and https addresses are fetched, redirects included; any other
// scheme is a failure, and so is a redirect to one (RefusedRedirect), also in
// the styles that follow no redirect.  Gives up as limits say (a connection
// not made in time is Unreachable, a server too slow TimedOut) and when the
// answer grows beyond maxBytes (the transfer stops there).
HttpGetResult HttpGet(const std::string& url, HttpStyle style, std::size_t maxBytes, const HttpLimits& limits,
                      const SocketEventHook& onSocketEvent = {});

} // namespace zx
