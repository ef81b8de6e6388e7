#pragma once

// A loopback HTTP server for the tests of every web service: it listens on
// 127.0.0.1 at a free port for the lifetime of the object, answers each path
// with a prepared answer and logs every request exactly as it arrived.
// Each connection carries one request and is closed after the answer.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zx::test {

struct StandInAnswer {
    enum class Delivery {
        Whole,         // the answer at once
        Drip,          // the answer in chunks with a pause between them
        Stall,         // nothing until the stand-in stops (a silent server)
        DropAtOnce,    // close the connection without answering
        DropInBody,    // the head and half the body, then close
    };
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    Delivery delivery = Delivery::Whole;
    std::size_t dripChunkBytes = 64;  // Drip: bytes per chunk
    int dripPauseMs = 2;              // Drip: pause after each chunk, at most 20
};

struct LoggedRequest {
    std::string head;    // request line and header lines, byte for byte, up to the blank line
    std::string method;
    std::string target;  // path with query, as sent
    // The lines of head without their CR LF, the request line first.
    std::vector<std::string> Lines() const;
};

// What a query-dependent answer is chosen by: the path, the target as sent
// and the query parameters decoded (a later repeat of a name wins).
struct StandInQuery {
    std::string path;
    std::string target;
    std::map<std::string, std::string> params;
    std::string Param(const std::string& name) const;  // "" when absent
};

using StandInResponder = std::function<StandInAnswer(const StandInQuery&)>;
using StandInMatch = std::function<bool(const StandInQuery&)>;

class HttpStandIn {
public:
    HttpStandIn();
    ~HttpStandIn();
    HttpStandIn(const HttpStandIn&) = delete;
    HttpStandIn& operator=(const HttpStandIn&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT", no trailing slash.
    std::string baseUrl() const;

    // Answer for a path (without the query); other paths get 404.
    void Serve(const std::string& path, StandInAnswer answer);
    void Serve(const std::string& path, const std::string& body);
    // Answer for a path chosen per request (per BBOX, per page, per
    // parameter); called on the server's thread.
    void Serve(const std::string& path, StandInResponder responder);

    std::vector<LoggedRequest> requests() const;

    // The first later request that match picks is held unanswered (a server
    // slow to answer) until Release() or the end of the stand-in, at most ten
    // seconds; whenHeld runs on the server's thread once it is held.
    void Hold(StandInMatch match, std::function<void()> whenHeld = {});
    void Release();

    class Server;

private:
    std::unique_ptr<Server> server_;
    std::thread thread_;
    int port_ = 0;
};

} // namespace zx::test
