#pragma once

#include "GrooveDocument.h"
#include "KitState.h"
#include "PresetDocuments.h"

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>

// Kit and voice preset files on disk. Readers replace the caller's document
// only on success; writers leave an existing file untouched when they fail.
namespace kit::files
{

// The file named name + extension directly inside the folder, or no file (an
// empty juce::File) when the name could reach anywhere else: a separator,
// "..", an absolute path, a control byte or malformed UTF-8.
juce::File presetFileIn (const juce::File& folder, std::string_view name, std::string_view extension);

// Reads the voice file named after an instrument from the factory voice
// folder; false when the name does not stay in that folder or no such file
// reads.
bool readFactoryVoice (const juce::File& factoryFolder, const std::string& name, VoiceDocument& voice);

// Reads a kit file and refreshes its unchanged factory instruments from the
// factory voice folder (by default the library's).
bool readKitFile (const juce::File& file, KitDocument& kit);
bool readKitFile (const juce::File& file, KitDocument& kit, const juce::File& factoryFolder);

// Reads a voice file, or a ZANTORIK-16 preset when the extension is ".zt16"
// in any letter case. A legacy preset is named after its file and takes the
// slot's macro defaults and volume 1. False for a slot outside 0..7.
bool readVoicePresetFile (int slot, const juce::File& file, VoiceDocument& voice);

// Writes the kit's eight voices as a kit file.
bool writeKitFile (const juce::File& file, const KitState& state);

// Writes a voice file. Only the sources None, KitFactory and KitUser may be
// written: the sibling product's libraries are read-only, so any other
// source is refused before the disk is touched.
bool writeVoicePresetFile (const juce::File& file, const VoiceDocument& voice, PresetSource source);

// Reads a groove file: its header, tempo, swing and the whole session, or
// nothing. A file over the document size limit is refused unread.
bool readGrooveFile (const juce::File& file, GrooveDocument& groove);

// Writes a groove file whole, through a temporary file.
bool writeGrooveFile (const juce::File& file, const GrooveDocument& groove);

} // namespace kit::files
