#include "online/search_fetch.h"

#include "core/number_text.h"
#include "core/temp_map.h"
#include "core/web_access.h"
#include "core/whole_file.h"
#include "online/web_query.h"

#include <algorithm>

namespace zx {

bool FetchSearchPage(const std::string& url, bool fresh, std::string& answer)
{
    answer.clear();
    if (!fresh)
        return DownloadAnswer(url, answer);
    if (!EnsureTempMap() || !WebHttpClient(url, TempMapFile(kFeatureInfoFile)))
        return false;
    ReadWholeFile(TempMapFile(kFeatureInfoFile), answer);
    return true;
}

bool StopRequested(const SearchRun& run)
{
    if (!run.Stopped && run.KeepGoing && !run.KeepGoing())
        run.Stopped = true;
    return run.Stopped;
}

int PagesOf(int total, int pageSize)
{
    if (total <= 0 || pageSize <= 0)
        return 0;
    return total / pageSize + (total % pageSize != 0 ? 1 : 0);
}

int PagesToRead(int total, int pageSize, int capacity) { return PagesOf(std::min(total, capacity), pageSize); }

bool ReadServiceNumber(std::string_view text, long double& value)
{
    return !text.empty() && TextToReal(text, value);
}

} // namespace zx
