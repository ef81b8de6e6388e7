/*
 * Builds the viewer address from the negated, swapped S-JTSK pair; for example Y 700000 and X
 * 1100000 give x=-700000&y=-1100000.
 */
#include "core/cadastral_viewer.h"

#include "core/service_catalogue.h"
#include "platform/url_opener.h"

namespace zx {

std::string CadastralViewerUrl(long long y, long long x)
{
    return serviceCatalogue.CadastralViewer + "/MapaIdentifikace.aspx?l=KN&x=" + std::to_string(-y) +
           "&y=" + std::to_string(-x);
}

bool OpenCadastralViewer(long long y, long long x)
{
    return platform::OpenUrl(CadastralViewerUrl(y, x));
}

} // namespace zx
