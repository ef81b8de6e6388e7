#pragma once

// A probe of the machine whose answers a test sets; it installs itself into
// the platform services for its lifetime and records what was asked.

#include "platform/environment_probe.h"

#include <string>
#include <vector>

namespace zx::test {

class FakeEnvironmentProbe : public platform::EnvironmentProbe {
public:
    FakeEnvironmentProbe();
    ~FakeEnvironmentProbe() override;
    FakeEnvironmentProbe(const FakeEnvironmentProbe&) = delete;
    FakeEnvironmentProbe& operator=(const FakeEnvironmentProbe&) = delete;

    bool ConnectedState() override { return connected; }
    bool Ping(const std::string& host) override;
    int PrinterCount() override { return printers; }
    bool SpreadsheetVersionText(std::string& text) override;
    int RaiseWindowsWithTitle(const std::string& titlePart) override;

    bool connected = false;
    bool pingAnswered = false;
    int printers = 0;
    bool spreadsheetAnswers = false;
    std::string spreadsheetVersion;
    std::vector<std::string> windowTitles;  // top-level windows of other programs

    std::vector<std::string> pinged;
    std::vector<std::string> raised;

private:
    platform::EnvironmentProbe* previous_;
};

} // namespace zx::test
