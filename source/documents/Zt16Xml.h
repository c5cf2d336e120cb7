#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small XML subset a ZANTORIK-16 preset is written in: elements with
// attributes, comments, processing instructions and declarations, nothing
// else. Used only by the ".zt16" import.
namespace kit::zt16
{

struct XmlAttribute
{
    std::string name;
    std::string value; // exactly as written between the quotes; no entities decoded
};

struct XmlElement
{
    std::string name;
    std::vector<XmlAttribute> attributes; // in the order written, names unique
    std::int32_t depth = 0;               // open elements when the tag was read: 0 for the root
};

// Elements never nest deeper than this.
inline constexpr int kMaxXmlDepth = 32;

// Reads the whole text into a flat list of elements in document order.
// Refuses text content, character data sections, unbalanced or mismatched
// tags, malformed attributes and a second root; on false the list is of no
// use.
bool parseXmlDocument (std::string_view text, std::vector<XmlElement>& elements);

// The value of the element's attribute of exactly that name.
std::optional<std::string_view> attributeOf (const XmlElement& element, std::string_view name);

} // namespace kit::zt16
