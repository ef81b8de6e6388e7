#pragma once

// What the program asks of the machine once at start-up: the connection
// state, a quick reachability test of a public host, the printers, the
// spreadsheet application, and the windows of other programs.  With no probe
// installed the answers are those of a machine without network, printers,
// spreadsheet or other programs.

#include "platform/services.h"

#include <string>

namespace zx::platform {

class EnvironmentProbe {
public:
    virtual ~EnvironmentProbe() = default;
    // The system says it has a network connection of any kind.
    virtual bool ConnectedState() = 0;
    // The host answered within a short time; never blocks for long.
    virtual bool Ping(const std::string& host) = 0;
    virtual int PrinterCount() = 0;
    // The "Version" text of the spreadsheet application; false when none answers.
    virtual bool SpreadsheetVersionText(std::string& text) = 0;
    // Restores and brings forward every top-level window whose title contains
    // titlePart (case-sensitive); the number of such windows.
    virtual int RaiseWindowsWithTitle(const std::string& titlePart) = 0;
};

inline bool ConnectedState()
{
    return services.environmentProbe && services.environmentProbe->ConnectedState();
}

inline bool PingHost(const std::string& host)
{
    return services.environmentProbe && services.environmentProbe->Ping(host);
}

inline int PrinterCount()
{
    return services.environmentProbe ? services.environmentProbe->PrinterCount() : 0;
}

// The hint of a print control while PrinterCount() is 0.
inline constexpr const char* kNoPrinterReason = "Nedostupné: není nainstalována žádná tiskárna.";

inline bool SpreadsheetVersionText(std::string& text)
{
    text.clear();
    return services.environmentProbe && services.environmentProbe->SpreadsheetVersionText(text);
}

inline int RaiseWindowsWithTitle(const std::string& titlePart)
{
    return services.environmentProbe ? services.environmentProbe->RaiseWindowsWithTitle(titlePart) : 0;
}

} // namespace zx::platform
