#pragma once

#include "EnginePatch.h"

#include <array>
#include <cstdint>

namespace kit
{

// A 64-bit FNV-1a hash of the voice as its text would hold it: the patch
// line, a space, and the three macro defaults printed with six significant
// digits. Sounds that differ only beyond what the text keeps share a
// fingerprint, so a voice restored from a session or file still matches the
// fingerprint recorded before it was saved.
std::uint64_t voiceFingerprint (const EnginePatch& patch, const std::array<float, 3>& macroDefaults);

} // namespace kit
