#pragma once

// The probe of the real machine.  The reachability test is a TCP connection
// to the web port with a short time-out for the name look-up and for the
// connection each: it needs no privileges (unlike an ICMP echo) and gives up
// quickly where there is no network.  No spreadsheet automation exists here,
// so the spreadsheet answers never.

#include "platform/environment_probe.h"

namespace zx::platform {

class SystemProbe : public EnvironmentProbe {
public:
    bool ConnectedState() override;
    bool Ping(const std::string& host) override;
    int PrinterCount() override;
    bool SpreadsheetVersionText(std::string& text) override;
    int RaiseWindowsWithTitle(const std::string& titlePart) override;

    int TimeoutMs = 1500;  // for the look-up and for the connection each
    int Port = 80;
};

} // namespace zx::platform
