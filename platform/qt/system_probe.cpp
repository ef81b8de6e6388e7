#include "platform/qt/system_probe.h"

#include <QPrinterInfo>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace zx::platform {
namespace {

// One non-blocking connect, waited for at most timeoutMs.
bool ConnectWithin(const addrinfo& address, int timeoutMs)
{
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0)
        return false;
    bool connected = false;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        if (::poll(&waiting, 1, timeoutMs) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return connected;
}

} // namespace

bool SystemProbe::ConnectedState()
{
    // Any network interface but the loopback that the kernel reports up.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", error)) {
        if (entry.path().filename() == "lo")
            continue;
        std::ifstream state(entry.path() / "operstate");
        std::string word;
        if (state >> word && word == "up")
            return true;
    }
    return false;
}

bool SystemProbe::Ping(const std::string& host)
{
    // The name look-up runs asynchronously so that a machine without a
    // resolver does not hold up the start for the resolver's own time-outs.
    // The request lives on the heap: a look-up that cannot be cancelled
    // still writes into it later, so it is then left to the resolver.
    struct Request {
        std::string name;
        std::string service;
        addrinfo hints{};
        gaicb control{};
    };
    auto* request = new Request;
    request->name = host;
    request->service = std::to_string(Port);
    request->hints.ai_family = AF_UNSPEC;
    request->hints.ai_socktype = SOCK_STREAM;
    request->control.ar_name = request->name.c_str();
    request->control.ar_service = request->service.c_str();
    request->control.ar_request = &request->hints;
    gaicb* list[] = {&request->control};
    if (::getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
        delete request;
        return false;
    }
    const timespec timeout{TimeoutMs / 1000, (TimeoutMs % 1000) * 1000000L};
    const gaicb* waitList[] = {&request->control};
    ::gai_suspend(waitList, 1, &timeout);
    const int status = ::gai_error(&request->control);
    if (status == EAI_INPROGRESS) {
        if (::gai_cancel(&request->control) != EAI_CANCELED)
            return false;  // still running: the resolver owns the request now
        delete request;
        return false;
    }
    bool answered = false;
    if (status == 0) {
        for (const addrinfo* a = request->control.ar_result; a && !answered; a = a->ai_next)
            answered = ConnectWithin(*a, TimeoutMs);
        ::freeaddrinfo(request->control.ar_result);
    }
    delete request;
    return answered;
}

int SystemProbe::PrinterCount()
{
    // Qt's PDF output stands in the print dialog's list beside the installed
    // printers, so that a protocol can be printed to a file on any desktop.
    return static_cast<int>(QPrinterInfo::availablePrinterNames().size()) + 1;
}

bool SystemProbe::SpreadsheetVersionText(std::string& text)
{
    text.clear();
    return false;
}

int SystemProbe::RaiseWindowsWithTitle(const std::string& /*titlePart*/)
{
    // Windows of other programs are out of reach of a portable desktop
    // layer; the external program is then simply started.
    return 0;
}

} // namespace zx::platform
