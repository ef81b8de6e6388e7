/*
 * Serves a local HTTP endpoint whose TCP connections first go unanswered, then are answered once
 * on demand. The constructor binds to an ephemeral loopback port with a backlog of 0 and at once
 * fills the accept queue with two non-blocking connects. Open closes those fillers, drains
 * whatever the queue already holds, and starts one thread that accepts the next connection and
 * answers a single request with kAnswerBody. The destructor shuts the listener down before joining
 * that thread, then closes the fillers and the listener.
 */
#include "tests/support/unanswering_listener.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zx::test {

UnansweringListener::UnansweringListener()
{
    // address_ starts value-initialised, so sin_port is 0 and bind picks a free port; getsockname
    // then writes the chosen port back into address_ and length.
    socklen_t length = sizeof(address_);
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // On any failure the constructor returns early, leaving port_ at 0 and no filler sockets open.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address_), length) != 0 || listen(listener_, 0) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address_), &length) != 0)
        return;
    port_ = ntohs(address_.sin_port);
    // The fillers connect to the listener's own address, and what connect returns is not checked.
    for (int& filler : fillers_) {
        filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(filler, reinterpret_cast<sockaddr*>(&address_), length);
    }
}

UnansweringListener::~UnansweringListener()
{
    shutdown(listener_, SHUT_RDWR);  // wakes a server still waiting for its connection
    if (server_.joinable())
        server_.join();
    CloseFillers();
    close(listener_);
}

std::string UnansweringListener::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

void UnansweringListener::Open()
{
    // The thread stays joinable until the destructor joins it, so each listener serves at most one
    // connection.
    if (server_.joinable())
        return;
    CloseFillers();
    pollfd queued{listener_, POLLIN, 0};
    // The zero timeout makes poll return at once, so this loop only drains connections that are
    // already queued and never waits.
    while (poll(&queued, 1, 0) == 1 && (queued.revents & POLLIN))
        close(accept(listener_, nullptr, nullptr));
    server_ = std::thread([this] {
        const int connection = accept(listener_, nullptr, nullptr);
        // A failed accept, such as after the destructor's shutdown, ends the thread without
        // writing anything.
        if (connection < 0)
            return;
        std::string request;
        char buffer[1024];
        ssize_t got = 0;
        // Reading stops at the blank line ending the headers, at end of stream or on a read error;
        // any request body is left unread.
        while (request.find("\r\n\r\n") == std::string::npos && (got = read(connection, buffer, sizeof buffer)) > 0)
            request.append(buffer, static_cast<std::size_t>(got));
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(std::strlen(kAnswerBody)) +
                                   "\r\nConnection: close\r\n\r\n" + kAnswerBody;
        // ADD_FAILURE records a non-fatal failure, so the test still goes on.
        if (write(connection, answer.data(), answer.size()) < 0)
            ADD_FAILURE() << "the answer was not sent";
        close(connection);
    });
}

void UnansweringListener::CloseFillers()
{
    for (int& filler : fillers_) {
        if (filler >= 0)
            close(filler);
        filler = -1;
    }
}

} // namespace zx::test
