#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit
{

// The folder a freedesktop "user-dirs.dirs" text gives for a key such as
// "XDG_DOCUMENTS_DIR": a line KEY="$HOME/Folder" or KEY="/absolute/path".
// "$HOME" is replaced by the given home folder. Nothing when the key is
// missing, the value is not an absolute path in double quotes, or it names
// the home folder itself (which the format uses for "disabled").
std::optional<std::string> userDirFromConfig (std::string_view configText, std::string_view key, std::string_view home);

} // namespace kit
