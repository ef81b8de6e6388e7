// The geology identify answer is JSON; this is the one reader of it.

#include "core/text_conversion.h"
#include "online/nature_readers.h"

#include <nlohmann/json.hpp>

namespace zx {
namespace {

using nlohmann::json;

// A value given as a string or a number, as text; anything else is empty.
std::string ValueText(const json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end())
        return {};
    if (found->is_string())
        return Utf8ToCp1250(found->get<std::string>());
    if (found->is_number_integer())
        return std::to_string(found->get<long long>());
    return {};
}

// The first object, depth first, that holds the legend key.
const json* UnitObject(const json& value, int depth = 0)
{
    // The identify answer is shallow; a deeper nesting is no answer of it.
    if (depth > 32)
        return nullptr;
    if (value.is_object()) {
        if (value.contains("mslink"))
            return &value;
        for (const auto& item : value.items())
            if (const json* found = UnitObject(item.value(), depth + 1))
                return found;
    } else if (value.is_array()) {
        for (const auto& item : value)
            if (const json* found = UnitObject(item, depth + 1))
                return found;
    }
    return nullptr;
}

} // namespace

std::string ReadGeologyAnswer(std::string_view answer, NatureInfo::Geology& out)
{
    const json document = json::parse(answer.begin(), answer.end(), nullptr, false);
    if (document.is_discarded())
        return {};
    const json* unit = UnitObject(document);
    if (!unit)
        return {};
    out.Bedrock = ValueText(*unit, "Hornina");
    out.Region = ValueText(*unit, "Region");
    out.System = ValueText(*unit, "Soustava");
    out.Unit = ValueText(*unit, "Jednotka");
    out.Area = ValueText(*unit, "Oblast");
    return ValueText(*unit, "mslink");
}

} // namespace zx
