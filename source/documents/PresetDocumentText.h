#pragma once

#include "PresetDocuments.h"

#include <cstddef>
#include <string>
#include <string_view>

// The text forms of the voice file (".zantvoice") and the kit file
// (".zantkit"). The writers end every line with a single line feed; the file
// layer stores them with CR LF. The readers take either line end, fill a
// local document and replace the caller's only when the whole text was
// accepted.
namespace kit
{

inline constexpr std::string_view kVoiceFileHeader = "ZANTORIK-VOICE-FILE";
inline constexpr int kVoiceFileVersion = 3;
inline constexpr std::string_view kKitFileHeader = "ZANTORIK-KIT-FILE";
inline constexpr int kKitFileVersion = 4;

inline constexpr std::string_view kVoiceFileExtension = ".zantvoice";
inline constexpr std::string_view kKitFileExtension = ".zantkit";
inline constexpr std::string_view kZt16FileExtension = ".zt16";
inline constexpr const char* kVoiceFileWildcard = "*.zantvoice";
inline constexpr const char* kKitFileWildcard = "*.zantkit";
inline constexpr const char* kVoiceLoadWildcard = "*.zantvoice;*.zt16";

// The largest preset or catalog text any reader accepts. A kit file of eight
// voices is under 4 KB and a voice file under 1 KB; a megabyte leaves room
// for any real file while a stray multi-gigabyte file is refused before it
// is loaded into memory.
inline constexpr std::size_t kMaxDocumentBytes = 1 << 20;

// insideKit: the text is an instrument block of a kit file, which has no
// "VOL" line; a standalone voice file must have one.
std::string writeVoiceDocument (const VoiceDocument& voice, bool insideKit);
bool readVoiceDocument (std::string_view text, VoiceDocument& voice, bool insideKit);

// Unchanged "Empty" instruments are left out of the text.
std::string writeKitDocument (const KitDocument& kit);
std::string writeKitDocument (const KitState& state);
// Slots the text leaves out read as "Empty".
bool readKitDocument (std::string_view text, KitDocument& kit);

} // namespace kit
