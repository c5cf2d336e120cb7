#pragma once

#include <string>
#include <string_view>

namespace kit
{

// Walks a text line by line, splitting at line feeds. One carriage return
// at the end of a line is dropped, so a file saved with CR LF line ends
// reads exactly like one with LF line ends. A final line feed does not
// start another (empty) line.
class TextLines
{
public:
    explicit TextLines (std::string_view text) : text (text) {}

    bool next (std::string_view& line)
    {
        if (position >= text.size())
            return false;
        const auto end = text.find ('\n', position);
        const auto stop = end == std::string_view::npos ? text.size() : end;
        line = text.substr (position, stop - position);
        if (! line.empty() && line.back() == '\r')
            line.remove_suffix (1);
        position = end == std::string_view::npos ? text.size() : end + 1;
        return true;
    }

private:
    std::string_view text;
    std::string_view::size_type position = 0;
};

// The text with every line feed preceded by a carriage return, as the files
// are stored. A line feed that already has one is left as it is.
std::string withCrLfLineEnds (std::string_view text);

} // namespace kit
