#include "online/web_query.h"

#include "core/number_text.h"
#include "core/temp_map.h"
#include "core/text_conversion.h"
#include "core/web_access.h"
#include "online/answer_text.h"

#include <fstream>
#include <iterator>

namespace zx {

std::string QueryUrl(const std::string& base, const std::string& path, const QueryParams& params)
{
    std::string url = base + path;
    char separator = '?';
    for (const auto& [name, value] : params) {
        url += separator;
        url += name + "=" + UrlEncodeCzech(value);
        separator = '&';
    }
    return url;
}

std::string PointBox(long double x, long double y, int decimals)
{
    const auto number = [decimals](long double value) { return Trimmed(FormatFixed(value, 10, decimals)); };
    return number(-y) + "," + number(-x) + "," + number(1.0L - y) + "," + number(1.0L - x);
}

bool DownloadAnswer(const std::string& url, std::string& answer)
{
    answer.clear();
    if (!TempMapDownload(url, kFeatureInfoFile))
        return false;
    std::ifstream in(TempMapFile(kFeatureInfoFile), std::ios::binary);
    answer.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace zx
