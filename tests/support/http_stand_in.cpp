/*
 * A loopback HTTP server built on httplib, with its own per-connection stream so that the raw
 * request bytes can be logged and the answer's delivery can be shaped. For each connection, the
 * Server reads the request through a LoggingStream, logs its head, and chooses the answer once.
 * That answer goes to a thread_local, read by the catch-all GET handler, and to the stream, which
 * applies its delivery mode when httplib writes. Answers, responders, the hold, the log and the
 * stop flag are shared under one mutex. A single condition variable wakes stalled, dripping and
 * held requests on Release or Shut.
 */
#include "tests/support/http_stand_in.h"

#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <map>
#include <optional>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace zx::test {

namespace {

// A read that sees no data for 2 s fails with -1.
constexpr int kReadWaitMs = 2000;
// Upper bound on any Stall or Hold wait, so that a missing Release or Shut cannot hang a test for
// long.
constexpr auto kLongestStall = std::chrono::seconds(10);
constexpr int kLongestDripPauseMs = 20;
// With the default 64-byte chunks, at most 256000 bytes can be dripped; a longer write fails.
constexpr std::size_t kMostDripChunks = 4000;

// Only IPv4 addresses are read. If the socket call fails, ip and port keep their old values.
void AddressOf(int sock, bool peer, std::string& ip, int& port)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    const int rc = peer ? getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                        : getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    if (rc != 0)
        return;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
    ip = text;
    port = ntohs(address.sin_port);
}

// Loops over partial sends. MSG_NOSIGNAL makes a peer that has closed produce an error return
// instead of SIGPIPE.
bool SendAll(int sock, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = send(sock, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

// Stops at the first empty line or when no CR LF is left. For "GET / HTTP/1.1\r\nHost: x\r\n\r\n",
// the ends found are 14 and 23, and the third search finds 25 == start, which gives two lines.
std::vector<std::string> LoggedRequest::Lines() const
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = head.find("\r\n"); end != std::string::npos && end != start;
         end = head.find("\r\n", start)) {
        lines.push_back(head.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

namespace {
// The answer for the request that this worker thread is serving.
thread_local std::optional<StandInAnswer> chosenAnswer;
} // namespace

// httplib server whose accept loop hands each socket to process_and_close_socket below.
class HttpStandIn::Server : public httplib::Server {
public:
    Server()
    {
        // The single ".*" route serves GET requests for every path; the 404 for unknown paths
        // comes from AnswerFor, not from routing.
        Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // The answer was chosen once when the request arrived, so that a
            // responder sees each request once.
            const StandInAnswer answer = chosenAnswer ? *chosenAnswer : AnswerFor(request);
            response.status = answer.status;
            for (const auto& [name, value] : answer.headers)
                response.set_header(name, value);
            response.set_content(answer.body, answer.contentType);
        });
    }

    static StandInQuery QueryOf(const httplib::Request& request)
    {
        StandInQuery query{request.path, request.target, {}};
        // The multimap's repeated names collapse into the map by assignment.
        for (const auto& [name, value] : request.params)
            query.params[name] = value;
        return query;
    }

    // The responder is copied under the lock and called after it is released, so the test's code
    // never runs while mutex_ is held. Because SetAnswer and SetResponder each erase the other
    // kind, a path has at most one of the two.
    StandInAnswer AnswerFor(const httplib::Request& request)
    {
        StandInResponder responder;
        {
            std::lock_guard lock(mutex_);
            const auto chosen = responders_.find(request.path);
            if (chosen != responders_.end())
                responder = chosen->second;
        }
        if (responder)
            return responder(QueryOf(request));
        std::lock_guard lock(mutex_);
        const auto found = answers_.find(request.path);
        if (found != answers_.end())
            return found->second;
        // A path with neither kind gets status 404 with the text/plain default.
        StandInAnswer missing;
        missing.status = 404;
        missing.body = "Not Found";
        return missing;
    }

    void SetAnswer(const std::string& path, StandInAnswer answer)
    {
        std::lock_guard lock(mutex_);
        responders_.erase(path);
        answers_[path] = std::move(answer);
    }

    void SetResponder(const std::string& path, StandInResponder responder)
    {
        std::lock_guard lock(mutex_);
        answers_.erase(path);
        responders_[path] = std::move(responder);
    }

    // Returns a copy, so the caller can read it while requests keep arriving.
    std::vector<LoggedRequest> Log()
    {
        std::lock_guard lock(mutex_);
        return log_;
    }

    // Replaces any hold that has not yet caught a request.
    void SetHold(StandInMatch match, std::function<void()> whenHeld)
    {
        std::lock_guard lock(mutex_);
        holdMatch_ = std::move(match);
        whenHeld_ = std::move(whenHeld);
    }

    // Bumping releases_ is what wakes a held request: it waits for the count to differ from the
    // value it saw.
    void Release()
    {
        {
            std::lock_guard lock(mutex_);
            holdMatch_ = nullptr;
            whenHeld_ = nullptr;
            ++releases_;
        }
        stopped_.notify_all();
    }

    // The request waits here before its answer when it is the one to hold.
    void HoldIfAsked(const httplib::Request& request)
    {
        // The match is copied out and run outside the lock, like a responder.
        StandInMatch match;
        std::function<void()> whenHeld;
        {
            std::lock_guard lock(mutex_);
            match = holdMatch_;
            whenHeld = whenHeld_;
        }
        if (!match || !match(QueryOf(request)))
            return;
        std::unique_lock lock(mutex_);
        // Checked again under the lock, because another worker may have taken the hold since the
        // copy was made.
        if (holdMatch_ == nullptr)
            return;
        holdMatch_ = nullptr;  // only the first such request
        // Taken before whenHeld runs, so a Release called from within whenHeld also frees this
        // request.
        const int releases = releases_;
        lock.unlock();
        if (whenHeld)
            whenHeld();
        lock.lock();
        stopped_.wait_for(lock, kLongestStall, [&] { return stopping_ || releases_ != releases; });
    }

    // stopping_ is set and the waiters are woken before stop(), so that Stall, Drip and Hold
    // return and the listen thread can be joined.
    void Shut()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_all();
        stop();
    }

private:
    // The socket as httplib reads and writes it, keeping every byte read and
    // carrying out the delivery of the answer chosen for the request.
    class LoggingStream : public httplib::Stream {
    public:
        // Lives for one connection; received_ gathers every byte read on it.
        LoggingStream(int sock, Server& server) : sock_(sock), server_(server) {}

        bool is_readable() const override
        {
            pollfd poller{sock_, POLLIN, 0};
            return poll(&poller, 1, kReadWaitMs) > 0;
        }
        bool is_writable() const override { return true; }

        // Waits up to kReadWaitMs for data; on a timeout it returns -1 without calling recv.
        ssize_t read(char* ptr, size_t size) override
        {
            if (!is_readable())
                return -1;
            const ssize_t got = recv(sock_, ptr, size, 0);
            if (got > 0)
                received_.append(ptr, static_cast<std::size_t>(got));
            return got;
        }

        // writes_ counts httplib's writes for this connection so that DropInBody can tell the head
        // from the body.
        ssize_t write(const char* ptr, size_t size) override
        {
            ++writes_;
            switch (delivery_.delivery) {
            case StandInAnswer::Delivery::Whole:
                return SendAll(sock_, ptr, size) ? static_cast<ssize_t>(size) : -1;
            case StandInAnswer::Delivery::Drip:
                return Drip(ptr, size);
            case StandInAnswer::Delivery::Stall:
                // Blocks until Shut or kLongestStall, then fails, so the client receives nothing.
                server_.WaitForStop();
                return -1;
            case StandInAnswer::Delivery::DropAtOnce:
                return -1;
            case StandInAnswer::Delivery::DropInBody:
                // The first write is the head, the next the body.
                if (writes_ == 1)
                    return SendAll(sock_, ptr, size) ? static_cast<ssize_t>(size) : -1;
                // For a 100-byte body, 50 bytes go out before the write fails and the socket is
                // closed.
                SendAll(sock_, ptr, size / 2);
                return -1;
            }
            return -1;
        }

        void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(sock_, true, ip, port); }
        void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(sock_, false, ip, port); }
        socket_t socket() const override { return sock_; }

        void Deliver(const StandInAnswer& answer) { delivery_ = answer; }
        const std::string& received() const { return received_; }

    private:
        // A chunk size of 0 is raised to 1, and the pause is clamped to 0..20 ms. For 150 bytes in
        // 64-byte chunks, pieces of 64, 64 and 22 bytes are sent, each followed by a pause. The
        // write fails if Shut arrives during a pause or if kMostDripChunks runs out first.
        ssize_t Drip(const char* ptr, size_t size)
        {
            const std::size_t chunk = std::max<std::size_t>(1, delivery_.dripChunkBytes);
            const int pause = std::clamp(delivery_.dripPauseMs, 0, kLongestDripPauseMs);
            std::size_t offset = 0;
            for (std::size_t pass = 0; offset < size && pass < kMostDripChunks; ++pass) {
                const std::size_t piece = std::min(chunk, size - offset);
                if (!SendAll(sock_, ptr + offset, piece))
                    return -1;
                offset += piece;
                if (server_.PauseUnlessStopping(pause))
                    return -1;
            }
            return offset == size ? static_cast<ssize_t>(size) : -1;
        }

        int sock_;
        Server& server_;
        std::string received_;
        StandInAnswer delivery_;
        int writes_ = 0;
    };

    // The true argument makes httplib close after one request. The callback runs after parsing and
    // before routing, which is where logging, choosing the answer and holding must happen.
    bool process_and_close_socket(socket_t sock) override
    {
        LoggingStream stream(sock, *this);
        bool closed = false;
        process_request(stream, true, closed, [&](httplib::Request& request) {
            const std::string& bytes = stream.received();
            const std::size_t end = bytes.find("\r\n\r\n");
            LoggedRequest logged;
            // Without a blank line, everything received is logged.
            logged.head = end == std::string::npos ? bytes : bytes.substr(0, end + 4);
            logged.method = request.method;
            logged.target = request.target;
            {
                std::lock_guard lock(mutex_);
                log_.push_back(std::move(logged));
            }
            // Chosen before the hold, so that a held request still answers with what was set when
            // it arrived.
            chosenAnswer = AnswerFor(request);
            stream.Deliver(*chosenAnswer);
            HoldIfAsked(request);
        });
        // Cleared because the thread_local outlives the connection and the worker thread serves
        // later ones.
        chosenAnswer.reset();
        shutdown(sock, SHUT_RDWR);
        close(sock);
        return true;
    }

    void WaitForStop()
    {
        std::unique_lock lock(mutex_);
        stopped_.wait_for(lock, kLongestStall, [this] { return stopping_; });
    }

    // True when the stand-in is stopping.
    bool PauseUnlessStopping(int milliseconds)
    {
        std::unique_lock lock(mutex_);
        return stopped_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping_; });
    }

    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, StandInAnswer> answers_;
    std::map<std::string, StandInResponder> responders_;
    StandInMatch holdMatch_;
    std::function<void()> whenHeld_;
    // Counts Release calls; held requests compare against the value they saw.
    int releases_ = 0;
    std::vector<LoggedRequest> log_;
};

// Binding before the thread starts makes port_ valid as soon as the constructor returns; a bind
// failure throws.
HttpStandIn::HttpStandIn() : server_(std::make_unique<Server>())
{
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("the stand-in server found no free port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

// The running check is bounded at 5 s so that a listen thread that never started still lets the
// destructor reach join.
HttpStandIn::~HttpStandIn()
{
    // stop() only acts once the accept loop runs; it starts at once, the
    // bound keeps a failed start from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    server_->Shut();
    thread_.join();
}

std::string HttpStandIn::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

void HttpStandIn::Serve(const std::string& path, StandInAnswer answer)
{
    server_->SetAnswer(path, std::move(answer));
}

// Keeps status 200 and text/plain from StandInAnswer's defaults.
void HttpStandIn::Serve(const std::string& path, const std::string& body)
{
    StandInAnswer answer;
    answer.body = body;
    Serve(path, std::move(answer));
}

std::vector<LoggedRequest> HttpStandIn::requests() const
{
    return server_->Log();
}

void HttpStandIn::Serve(const std::string& path, StandInResponder responder)
{
    server_->SetResponder(path, std::move(responder));
}

void HttpStandIn::Hold(StandInMatch match, std::function<void()> whenHeld)
{
    server_->SetHold(std::move(match), std::move(whenHeld));
}

void HttpStandIn::Release()
{
    server_->Release();
}

std::string StandInQuery::Param(const std::string& name) const
{
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

} // namespace zx::test
