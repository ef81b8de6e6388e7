#pragma once

// Opens a web page or a file with the program the desktop associates with it
// (browser, spreadsheet, video player).  Addresses and paths are UTF-8.  The
// two are kept apart: an address that came from a web answer must never
// start a local program or open a local file.

#include "platform/services.h"

#include <string>

namespace zx::platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Only http and https addresses; anything else is refused unopened.
    virtual bool Open(const std::string& url) = 0;
    // Only a file that exists on this machine, given by its path.
    virtual bool OpenFile(const std::string& path) = 0;
};

inline bool OpenUrl(const std::string& url) { return services.urlOpener ? services.urlOpener->Open(url) : false; }

inline bool OpenFile(const std::string& path)
{
    return services.urlOpener ? services.urlOpener->OpenFile(path) : false;
}

} // namespace zx::platform
