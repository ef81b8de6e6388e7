#pragma once

// Reading the XML answers of the map services with pugixml.  A marker of
// the form Name="KEY"> names the elements that carry the attribute
// name="KEY" (any element, either spelling of the attribute); their text is
// the value.  Texts come back in Windows-1250.

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace zx {

// False when the answer is not well-formed XML.
bool ParseXmlAnswer(std::string_view answer, pugi::xml_document& document);

// The element's name without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node);

// The value of the element's "name" or "Name" attribute, in Windows-1250.
std::string NameAttribute(const pugi::xml_node& node);

// The element's own text (its first text child), in Windows-1250.
std::string ElementText(const pugi::xml_node& node);

// Calls visit(element) for every element below root in document order.
template <class Visit>
void ForEachElement(const pugi::xml_node& root, Visit&& visit)
{
    for (pugi::xml_node node = root.first_child(); node; ) {
        if (node.type() == pugi::node_element)
            visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != root && !node.next_sibling())
            node = node.parent();
        if (!node || node == root)
            break;
        node = node.next_sibling();
    }
}

// The first element below root, in document order, of that local name; an
// empty node when there is none.
pugi::xml_node FirstBelow(const pugi::xml_node& root, std::string_view localName);

} // namespace zx
