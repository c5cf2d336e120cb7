/*
 * Parses the restricted XML into XmlElement records with a single forward-moving XmlScanner. scan
 * skips white space, requires '<' and dispatches on the kind of markup. Comments, processing
 * instructions and declarations are skipped by searching for their terminator. Start tags append
 * an element and, unless self-closed, push their name onto the open stack; end tags must match the
 * top of that stack. Any other non-space character outside markup fails, which is how text content
 * is refused.
 */
#include "Zt16Xml.h"

#include <unordered_set>

namespace kit::zt16
{
namespace
{

bool isWhiteSpace (char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLetter (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool startsName (char c)
{
    return isLetter (c) || c == '_' || c == ':';
}

bool continuesName (char c)
{
    return startsName (c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// One pass over the text with a position. No recursion: the names of the
// open elements are kept on a stack.
class XmlScanner
{
public:
    XmlScanner (std::string_view text, std::vector<XmlElement>& elements) : text (text), elements (elements) {}

    bool scan()
    {
        // Empty text fails; text of only white space fails at the end check because no root was
        // read.
        if (text.empty())
            return false;
        while (true)
        {
            skipWhiteSpace();
            // Success needs a root and every opened element closed. A self-closing root such as
            // "<a/>" counts.
            if (position >= text.size())
                return rootRead && open.empty();
            if (text[position] != '<' || ! readMarkup())
                return false;
        }
    }

private:
    // substr is cut short at the end of the text, so near the end the comparison simply fails.
    bool at (std::string_view word) const { return text.substr (position, word.size()) == word; }

    void skipWhiteSpace()
    {
        while (position < text.size() && isWhiteSpace (text[position]))
            ++position;
    }

    std::string_view readName()
    {
        const auto start = position;
        if (position < text.size() && startsName (text[position]))
            while (++position < text.size() && continuesName (text[position])) {}
        return text.substr (start, position - start);
    }

    // Moves past the terminator searched for from the given offset.
    bool skipPast (std::string_view terminator, std::size_t from)
    {
        // The search starts after the opener so it cannot reuse the opener's characters. In
        // "<!-->" the "-->" found from position itself would be the comment's own start; from
        // position + 4 nothing is found and the scan fails.
        const auto end = text.find (terminator, from);
        if (end == std::string_view::npos)
            return false;
        position = end + terminator.size();
        return true;
    }

    bool readMarkup()
    {
        if (at ("<!--"))
            return skipPast ("-->", position + 4);
        if (at ("<?"))
            return skipPast ("?>", position + 2);
        // This must come before the general "<!" case, which would otherwise skip a CDATA section
        // up to its first '>'.
        if (at ("<![CDATA["))
            return false;
        if (at ("<!"))
            return skipPast (">", position + 2);
        if (at ("</"))
            return readEndTag();
        return readStartTag();
    }

    bool readEndTag()
    {
        position += 2;
        const auto name = readName();
        skipWhiteSpace();
        // White space is allowed before '>' but not before the name: "</ a>" gives an empty name
        // and fails.
        if (name.empty() || position >= text.size() || text[position] != '>' || open.empty() || open.back() != name)
            return false;
        open.pop_back();
        ++position;
        return true;
    }

    bool readStartTag()
    {
        ++position;
        XmlElement element;
        const auto name = readName();
        // A start tag with nothing open after the root was read would be a second root.
        if (name.empty() || (open.empty() && rootRead))
            return false;
        rootRead = true;
        element.name = name;
        // The depth is taken before this element is pushed, so the root is at 0 and its children
        // at 1.
        element.depth = static_cast<std::int32_t> (open.size());
        std::unordered_set<std::string_view> attributeNames;
        while (true)
        {
            // If an attribute follows without any white space before it, position equals before
            // and the tag fails. So "<a b='1'c='2'>" is refused.
            const auto before = position;
            skipWhiteSpace();
            if (position >= text.size())
                return false;
            if (text[position] == '>')
            {
                open.push_back (name);
                // At most kMaxXmlDepth elements may be open at once. A self-closing element is
                // never pushed, so it may sit one level deeper.
                if (open.size() > kMaxXmlDepth)
                    return false;
                ++position;
                elements.push_back (std::move (element));
                return true;
            }
            if (text[position] == '/')
            {
                if (! at ("/>"))
                    return false;
                // A self-closing element is recorded but not pushed, so it needs no end tag.
                position += 2;
                elements.push_back (std::move (element));
                return true;
            }
            if (position == before || ! readAttribute (element, attributeNames))
                return false;
        }
    }

    bool readAttribute (XmlElement& element, std::unordered_set<std::string_view>& names)
    {
        const auto name = readName();
        if (name.empty())
            return false;
        skipWhiteSpace();
        if (position >= text.size() || text[position] != '=')
            return false;
        ++position;
        skipWhiteSpace();
        if (position >= text.size() || (text[position] != '"' && text[position] != '\''))
            return false;
        const char quote = text[position];
        // The value ends at the next quote of the same kind, so 'say "hi"' keeps the double
        // quotes.
        const auto close = text.find (quote, position + 1);
        if (close == std::string_view::npos)
            return false;
        const auto value = text.substr (position + 1, close - position - 1);
        // '<' is refused inside a value, and a repeated attribute name on one element fails
        // through the set insertion.
        if (value.find ('<') != std::string_view::npos || ! names.insert (name).second)
            return false;
        element.attributes.push_back ({ std::string (name), std::string (value) });
        position = close + 1;
        return true;
    }

    std::string_view text;
    std::vector<XmlElement>& elements;
    std::size_t position = 0;
    std::vector<std::string_view> open;
    bool rootRead = false;
};

} // namespace

bool parseXmlDocument (std::string_view text, std::vector<XmlElement>& elements)
{
    // The list is cleared first so elements from an earlier call do not mix with this parse.
    elements.clear();
    return XmlScanner (text, elements).scan();
}

std::optional<std::string_view> attributeOf (const XmlElement& element, std::string_view name)
{
    // Returns a view into the element's stored string; it stays valid only while that element is
    // alive and unchanged.
    for (const auto& attribute : element.attributes)
        if (attribute.name == name)
            return attribute.value;
    return std::nullopt;
}

} // namespace kit::zt16
