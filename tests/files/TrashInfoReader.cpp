/*
 * Reads a trash info file for the tests. The file must start with a [Trash Info] line, after which
 * its Path= and DeletionDate= lines are decoded into a TrashInfo. The path is percent-decoded and
 * the date is parsed as local time. A field stays empty when its text does not have the expected
 * form, while the other field is still filled.
 */
#include "TrashInfoReader.h"

#include "ScratchHome.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace kit::testing
{
namespace
{

// A percent-encoded URL path decoded, or nothing when a byte that must be
// encoded appears as it is or a %XX is malformed.
std::optional<std::string> decodedPath (const std::string& encoded)
{
    // Bytes allowed unencoded; any other byte, such as a space, makes the whole path invalid
    // instead of being passed through.
    static constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()/";
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i)
    {
        if (encoded[i] == '%')
        {
            // substr stops at the end of the text, so a % with fewer than two characters after it
            // gives a short hex string and is rejected.
            const auto hex = encoded.substr (i + 1, 2);
            if (hex.size() != 2 || ! std::isxdigit (static_cast<unsigned char> (hex[0]))
                || ! std::isxdigit (static_cast<unsigned char> (hex[1])))
                return std::nullopt;
            decoded += static_cast<char> (std::stoi (hex, nullptr, 16));
            // Skips the two hex digits; the loop's own increment then moves past the last one.
            i += 2;
        }
        else if (plain.find (encoded[i]) != std::string_view::npos)
        {
            decoded += encoded[i];
        }
        else
        {
            return std::nullopt;
        }
    }
    return decoded;
}

// Seconds since the epoch of a local time written exactly as
// YYYY-MM-DDThh:mm:ss, or nothing for any other text.
std::optional<std::time_t> localTimestamp (const std::string& text)
{
    // Each d must be a digit and every other character must match exactly, with the same length of
    // 19 characters.
    static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? ! std::isdigit (static_cast<unsigned char> (text[i])) : text[i] != shape[i])
            return std::nullopt;
    const auto number = [&text] (std::size_t at, std::size_t length) { return std::stoi (text.substr (at, length)); };
    std::tm fields {};
    fields.tm_year = number (0, 4) - 1900;
    fields.tm_mon = number (5, 2) - 1;
    fields.tm_mday = number (8, 2);
    fields.tm_hour = number (11, 2);
    fields.tm_min = number (14, 2);
    fields.tm_sec = number (17, 2);
    // A value of -1 lets mktime decide whether daylight saving applies at that local time.
    fields.tm_isdst = -1;
    // A month over 12, a day of 0 or over 31, an hour over 23, a minute over 59 or a second over
    // 60 is refused, because mktime would otherwise carry it into a neighbouring date.
    if (fields.tm_mon > 11 || fields.tm_mday < 1 || fields.tm_mday > 31 || fields.tm_hour > 23 || fields.tm_min > 59
        || fields.tm_sec > 60)
        return std::nullopt;
    return std::mktime (&fields);
}

} // namespace

std::optional<TrashInfo> readTrashInfo (const juce::File& file)
{
    const auto text = ScratchHome::readBytes (file);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line is taken only up to a newline, so text after the last newline is not read.
    for (std::size_t end = text.find ('\n'); end != std::string::npos; end = text.find ('\n', start))
    {
        lines.push_back (text.substr (start, end - start));
        start = end + 1;
    }
    // An empty file, or one whose first line is not exactly the header, gives nothing.
    if (lines.empty() || lines.front() != "[Trash Info]")
        return std::nullopt;
    TrashInfo info;
    for (const auto& line : lines)
    {
        // Keys are matched at the start of a line. A repeated key is overwritten by the later
        // line, and a malformed value leaves that field as nullopt.
        if (line.rfind ("Path=", 0) == 0)
            info.path = decodedPath (line.substr (5));
        else if (line.rfind ("DeletionDate=", 0) == 0)
            info.deletedAt = localTimestamp (line.substr (13));
    }
    return info;
}

} // namespace kit::testing
