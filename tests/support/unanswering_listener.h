#pragma once

// A listening socket on 127.0.0.1 whose queue is full: the system drops
// connection requests unanswered, as a busy server or a lossy link does, so a
// client waits for its connection.  Once opened it takes the next connection
// (a dropped request is sent again after about a second) and answers its
// request.

#include <netinet/in.h>

#include <string>
#include <thread>

namespace zx::test {

class UnansweringListener {
public:
    static constexpr const char* kAnswerBody = "arrived";

    UnansweringListener();
    ~UnansweringListener();
    UnansweringListener(const UnansweringListener&) = delete;
    UnansweringListener& operator=(const UnansweringListener&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT", no trailing slash.
    std::string baseUrl() const;
    std::string url() const { return baseUrl() + "/x"; }

    void Open();

private:
    void CloseFillers();

    sockaddr_in address_{};
    int listener_ = -1;
    int fillers_[2] = {-1, -1};
    int port_ = 0;
    std::thread server_;
};

} // namespace zx::test
