/*
 * Reads and writes the one-line text form of LiveState. Parsing splits the text on spaces, checks
 * the version field and both switch strings, and then enforces the mute and solo rules before any
 * assignment.
 */
#include "LiveState.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace kit
{
namespace
{

// Only the space character separates the fields of this text.
std::vector<std::string_view> spaceSeparatedFields (std::string_view text)
{
    // Runs of spaces collapse, and leading or trailing spaces produce no empty fields. Tabs and
    // other blanks stay inside a field.
    std::vector<std::string_view> fields;
    std::size_t position = 0;
    while (position < text.size())
    {
        if (text[position] == ' ')
        {
            ++position;
            continue;
        }
        // When no space remains, find returns npos, and std::min turns that into the end of the
        // text.
        const auto end = std::min (text.find (' ', position), text.size());
        fields.push_back (text.substr (position, end - position));
        position = end;
    }
    return fields;
}

bool readSwitches (std::string_view field, std::array<bool, kVoiceCount>& out)
{
    // A switch field must be exactly eight characters, each one x or ., so "x......" with seven
    // characters fails.
    if (field.size() != kVoiceCount)
        return false;
    for (int v = 0; v < kVoiceCount; ++v)
    {
        if (field[v] != 'x' && field[v] != '.')
            return false;
        out[v] = field[v] == 'x';
    }
    return true;
}

} // namespace

std::string LiveState::bits (const std::array<bool, kVoiceCount>& switches)
{
    std::string text;
    for (const bool on : switches)
        text += on ? 'x' : '.';
    return text;
}

std::string LiveState::serialize() const
{
    return "1 " + bits (mutes) + " " + bits (solos);
}

bool LiveState::deserialize (const std::string& text)
{
    const auto fields = spaceSeparatedFields (text);
    // Parsing goes into a local copy, so *this is unchanged whenever any check fails.
    LiveState read;
    if (fields.size() != 3 || fields[0] != "1" || ! readSwitches (fields[1], read.mutes)
        || ! readSwitches (fields[2], read.solos))
        return false;
    int soloCount = 0;
    for (int v = 0; v < kVoiceCount; ++v)
    {
        // For example, "1 x....... x......." fails because voice 0 would be both muted and soloed.
        if (read.mutes[v] && read.solos[v])
            return false;
        soloCount += read.solos[v] ? 1 : 0;
    }
    if (soloCount > 1)
        return false;
    *this = read;
    return true;
}

} // namespace kit
