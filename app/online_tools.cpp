#include "app/online_tools.h"

#include "app/form1_tools.h"
#include "core/conversion_state.h"
#include "online/nature_info.h"
#include "online/ui/online_windows.h"

namespace zx {

void InstallOnlineTools(Form1Tools& tools)
{
    // "informace o územní příslušnosti" waits for its window; "Katastr" leaves
    // its window open beside the main window.
    tools.ShowCadastralInfo = [](bool administrativeOnly, long double x, long double y) {
        return administrativeOnly ? OpenCadastralInfoModally(true, x, y) : OpenCadastralInfo(false, x, y);
    };
    tools.QueryNatureInfo = [](long double x, long double y) { OpenNatureInfo(0, x, y, conversion.PointHeight); };
}

} // namespace zx
