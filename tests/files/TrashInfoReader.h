#pragma once

#include <juce_core/juce_core.h>

#include <ctime>
#include <optional>
#include <string>

namespace kit::testing
{

// What a Trash record says, each key only when it is well formed: the
// original path percent-decoded, and the deletion time read as local time.
struct TrashInfo
{
    std::optional<std::string> path;
    std::optional<std::time_t> deletedAt;
};

// Reads a ".trashinfo" record as a file manager does: the "[Trash Info]"
// header first, then its keys; nothing when the header is missing.
std::optional<TrashInfo> readTrashInfo (const juce::File& file);

} // namespace kit::testing
