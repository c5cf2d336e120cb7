#pragma once

#include "KitState.h"

#include <string>
#include <string_view>

// A groove: a whole session (the kit's sounds, patterns A..H, the chain and
// the mix) with the tempo and swing it was written for. The session travels
// as its own text, read by the session reader, so a groove holds exactly
// what a saved project would. Swing is a host parameter and the tempo the
// host's, which is why they sit beside the session rather than inside it.
namespace kit
{

inline constexpr std::string_view kGrooveFileHeader = "ZANTORIK-KIT-GROOVE";
inline constexpr int kGrooveFileVersion = 1;
inline constexpr std::string_view kGrooveFileExtension = ".zantgroove";
inline constexpr const char* kGrooveFileWildcard = "*.zantgroove";

// The tempo range a groove may name; a written tempo outside it is refused.
inline constexpr double kGrooveSlowestTempo = 20.0;
inline constexpr double kGrooveFastestTempo = 999.0;

struct GrooveDocument
{
    KitState session;
    std::string kitName;
    double tempo = 120.0; // beats per minute
    float swing = 0.0f;   // the "swing" host value, 0..1
};

std::string writeGrooveDocument (const GrooveDocument& groove);
// Fills the groove only when the whole text reads, the session included.
bool readGrooveDocument (std::string_view text, GrooveDocument& groove);

} // namespace kit
