/*
 * Parses the answers of the map services with pugixml and reads element names, name attributes and
 * texts, turning values from UTF-8 into Windows-1250. FirstBelow walks the tree through
 * ForEachElement.
 */
#include "online/xml_answer.h"

#include "core/text_conversion.h"

namespace zx {

bool ParseXmlAnswer(std::string_view answer, pugi::xml_document& document)
{
    // Entities of a DOCTYPE are never expanded by pugixml; parse_default
    // keeps the escapes of the texts decoded.
    const pugi::xml_parse_result result =
        document.load_buffer(answer.data(), answer.size(), pugi::parse_default, pugi::encoding_utf8);
    // The parse result converts to true only when pugixml reports success.
    return static_cast<bool>(result);
}

std::string_view LocalName(const pugi::xml_node& node)
{
    const std::string_view name = node.name();
    const std::size_t colon = name.rfind(':');
    // The last colon counts, so "gml:name" gives "name", and a name without a colon comes back
    // whole.
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string NameAttribute(const pugi::xml_node& node)
{
    pugi::xml_attribute attribute = node.attribute("name");
    // "Name" is tried only when "name" is absent; with neither, the result is empty.
    if (!attribute)
        attribute = node.attribute("Name");
    return attribute ? Utf8ToCp1250(attribute.value()) : std::string();
}

std::string ElementText(const pugi::xml_node& node) { return Utf8ToCp1250(node.text().get()); }

pugi::xml_node FirstBelow(const pugi::xml_node& root, std::string_view localName)
{
    pugi::xml_node found;
    ForEachElement(root, [&](const pugi::xml_node& node) {
        // ForEachElement visits the whole tree, so the !found test keeps the first match in
        // document order and ignores later ones.
        if (!found && LocalName(node) == localName)
            found = node;
    });
    return found;
}

} // namespace zx
