/*
 * Runs a shell command through popen and appends everything it writes to standard output, read in
 * 4096-byte chunks until fread returns 0; the unique_ptr deleter calls pclose on every return.
 */
#include "tests/support/command_output.h"

#include <cstdio>
#include <memory>

namespace zx::test {

std::string CommandOutput(const std::string& command)
{
    std::string out;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        out.append(buffer, n);
    return out;
}

} // namespace zx::test
