/*
 * Resolves a user-dirs key to a folder path. Each line is trimmed of spaces and tabs, and lines
 * that are empty, start with '#' or lack '=' are skipped. Every line whose trimmed key matches
 * replaces the previous result, so a later malformed match clears an earlier good one.
 */
#include "UserDirsConfig.h"

#include "TextLines.h"

namespace kit
{
namespace
{

std::string_view trimmed (std::string_view text)
{
    const auto first = text.find_first_not_of (" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of (" \t");
    return text.substr (first, last - first + 1);
}

std::optional<std::string> expandedPath (std::string_view quoted, std::string_view home)
{
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return std::nullopt;
    auto value = quoted.substr (1, quoted.size() - 2);
    auto homeFolder = std::string (home);
    // Trailing slashes come off the home folder so "/home/u/" and "/home/u" compare equal at the
    // end; a lone "/" is kept.
    while (homeFolder.size() > 1 && homeFolder.back() == '/')
        homeFolder.pop_back();
    std::string path;
    if (value == "$HOME" || value.substr (0, 6) == "$HOME/")
    {
        path = homeFolder;
        // Only "$HOME" is dropped and its slash kept: "$HOME/Docs" with home "/home/u" gives
        // "/home/u/Docs".
        value.remove_prefix (5);
    }
    path += value;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // "$HOME" and "$HOME/" collapse to the home folder and are refused here. A value like "$HOMEX"
    // is not expanded, so it fails the leading-slash test.
    if (path.empty() || path.front() != '/' || path == homeFolder)
        return std::nullopt;
    return path;
}

} // namespace

std::optional<std::string> userDirFromConfig (std::string_view configText, std::string_view key, std::string_view home)
{
    TextLines lines (configText);
    std::string_view line;
    std::optional<std::string> found;
    while (lines.next (line))
    {
        line = trimmed (line);
        const auto equals = line.find ('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos || trimmed (line.substr (0, equals)) != key)
            continue;
        found = expandedPath (trimmed (line.substr (equals + 1)), home);
    }
    return found;
}

} // namespace kit
