/*
 * Implements a fake environment probe that puts itself into platform::services.environmentProbe on
 * construction and restores the previous probe on destruction, so nested fakes unwind in reverse
 * order; its queries return what the test set and record the pings and raised windows.
 */
#include "tests/support/fake_probe.h"

namespace zx::test {

FakeEnvironmentProbe::FakeEnvironmentProbe() : previous_(platform::services.environmentProbe)
{
    platform::services.environmentProbe = this;
}

FakeEnvironmentProbe::~FakeEnvironmentProbe()
{
    platform::services.environmentProbe = previous_;
}

bool FakeEnvironmentProbe::Ping(const std::string& host)
{
    pinged.push_back(host);
    return pingAnswered;
}

bool FakeEnvironmentProbe::SpreadsheetVersionText(std::string& text)
{
    // The text is cleared whenever the probe does not answer, so a caller never sees a stale
    // version.
    text = spreadsheetAnswers ? spreadsheetVersion : std::string();
    return spreadsheetAnswers;
}

int FakeEnvironmentProbe::RaiseWindowsWithTitle(const std::string& titlePart)
{
    int count = 0;
    for (const std::string& title : windowTitles) {
        // Only the first 200 characters of each title are searched, and every matching title
        // counts once, duplicates included.
        if (title.substr(0, 200).find(titlePart) != std::string::npos) {
            raised.push_back(title);
            ++count;
        }
    }
    return count;
}

} // namespace zx::test
