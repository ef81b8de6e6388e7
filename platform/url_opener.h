#pragma once

// Opens a web address or a file with the program the desktop associates with
// it (browser, spreadsheet, video player).  Paths and addresses are UTF-8.

#include "platform/services.h"

#include <string>

namespace zx::platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool Open(const std::string& urlOrPath) = 0;
};

inline bool OpenUrl(const std::string& urlOrPath)
{
    return services.urlOpener ? services.urlOpener->Open(urlOrPath) : false;
}

} // namespace zx::platform
