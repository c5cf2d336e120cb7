/*
 * Reads and writes kit, voice and groove preset files by pairing the whole-file text helpers with
 * the document parsers and writers, and every writer hands the complete text to
 * replaceFileWithText. Reading a kit takes a second step after parsing: each factory instrument is
 * refreshed through readFactoryVoice, which finds its file with presetFileIn, so an instrument
 * name cannot reach outside the factory folder.
 */
#include "PresetFiles.h"

#include "DocumentFolders.h"
#include "PlainFileNames.h"
#include "PresetDocumentText.h"
#include "PresetLibrary.h"
#include "TextFiles.h"
#include "Zt16Import.h"

namespace kit::files
{

juce::File presetFileIn (const juce::File& folder, std::string_view name, std::string_view extension)
{
    // Name and extension are joined before the check, so the check covers the whole file name; an
    // empty folder gives no file.
    const std::string fileName = std::string (name) + std::string (extension);
    if (folder == juce::File() || ! isPlainFileName (fileName))
        return {};
    const auto file = folder.getChildFile (juce::String::fromUTF8 (fileName.data(), static_cast<int> (fileName.size())));
    // A second guard: a child that getChildFile resolves anywhere but directly inside the folder
    // is turned into no file.
    return file.getParentDirectory() == folder ? file : juce::File();
}

bool readFactoryVoice (const juce::File& factoryFolder, const std::string& name, VoiceDocument& voice)
{
    // An empty instrument name names no file, so it fails before the folder is looked at.
    if (name.empty())
        return false;
    const auto file = presetFileIn (factoryFolder, name, kVoiceFileExtension);
    std::string text;
    return file != juce::File() && loadTextFile (file, text) && readVoiceDocument (text, voice, false);
}

bool readKitFile (const juce::File& file, KitDocument& kit)
{
    return readKitFile (file, kit, library::factoryVoiceDirectory());
}

bool readKitFile (const juce::File& file, KitDocument& kit, const juce::File& factoryFolder)
{
    std::string text;
    KitDocument read;
    if (! loadTextFile (file, text) || ! readKitDocument (text, read))
        return false;
    // Parsing into a local kit first means a failed read leaves the caller's kit untouched; the
    // refresh does not decide the return value.
    refreshFactoryInstruments (read, [&factoryFolder] (const std::string& name, VoiceDocument& voice) {
        return readFactoryVoice (factoryFolder, name, voice);
    });
    kit = read;
    return true;
}

bool readVoicePresetFile (int slot, const juce::File& file, VoiceDocument& voice)
{
    std::string text;
    if (! isVoiceIndex (slot) || ! loadTextFile (file, text))
        return false;
    const auto extension = file.getFileExtension().toStdString();
    if (library::equalsIgnoreCase (extension, kZt16FileExtension))
    {
        // The legacy voice starts from the slot's init document so the fields a ZT16 patch lacks
        // keep those defaults; its patch is reset to a default engine patch before the legacy text
        // fills it.
        VoiceDocument legacy = makeInitVoiceDocument (slot);
        legacy.patch = EnginePatch();
        if (! readZt16Patch (text, legacy.patch))
            return false;
        legacy.name = file.getFileNameWithoutExtension().toStdString();
        voice = legacy;
        return true;
    }
    return readVoiceDocument (text, voice, false);
}

bool writeKitFile (const juce::File& file, const KitState& state)
{
    return replaceFileWithText (file, writeKitDocument (state));
}

bool writeVoicePresetFile (const juce::File& file, const VoiceDocument& voice, PresetSource source)
{
    if (source != PresetSource::None && source != PresetSource::KitFactory && source != PresetSource::KitUser)
        return false;
    return replaceFileWithText (file, writeVoiceDocument (voice, false));
}

bool readGrooveFile (const juce::File& file, GrooveDocument& groove)
{
    std::string text;
    return loadTextFile (file, text) && readGrooveDocument (text, groove);
}

bool writeGrooveFile (const juce::File& file, const GrooveDocument& groove)
{
    return replaceFileWithText (file, writeGrooveDocument (groove));
}

} // namespace kit::files
