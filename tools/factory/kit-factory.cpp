// Writes the factory content into a folder: the voices into "Presets", the
// kits into "Kits" and each kit's groove into "Grooves".
//   kit-factory <folder>

#include "FactoryContent.h"

#include "GrooveDocument.h"
#include "PresetDocumentText.h"
#include "EngineControls.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace
{
namespace fs = std::filesystem;

// Preset files are stored with CR LF line ends, as the product writes them.
std::string withCrLf (const std::string& text)
{
    std::string out;
    out.reserve (text.size() + text.size() / 16);
    for (const char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

bool writeFile (const fs::path& path, const std::string& bytes)
{
    std::ofstream stream (path, std::ios::binary | std::ios::trunc);
    stream << bytes;
    if (stream.good())
        return true;
    std::cerr << "kit-factory: cannot write " << path << "\n";
    return false;
}

// The voice as a saved file gives it back: six significant digits per
// value. Kits and sessions take this copy, so their sounds and fingerprints
// are exactly those of the files.
bool voiceDocument (const factory::Voice& voice, kit::VoiceDocument& document, std::string& text)
{
    kit::VoiceDocument written;
    written.name = voice.name;
    written.patch = voice.patch;
    kit::sanitiseEnginePatch (written.patch);
    written.macroDefaults = voice.macros;
    // The voice's level goes into its gain and its volume stays at the
    // volume control's default (unity): the first hit after a load starts
    // at the volume the slot had and glides to the new one over 10 ms, so a
    // quiet voice made quiet by its volume would start with a burst.
    written.patch.gain = std::min (2.0f, written.patch.gain * static_cast<float> (kit::controls::volumeKnobGain (voice.volume)));
    written.vol = 1.0f;
    text = kit::writeVoiceDocument (written, false);
    return kit::readVoiceDocument (text, document, false);
}

bool writeVoices (const fs::path& folder, std::map<std::string, kit::VoiceDocument>& library)
{
    std::vector<factory::Voice> voices;
    for (const auto category : { factory::kickVoices, factory::snareVoices, factory::clapVoices, factory::hatVoices, factory::tomVoices,
                                 factory::percVoices, factory::tonalVoices, factory::fxVoices, factory::otherVoices })
        for (auto& voice : category())
            voices.push_back (std::move (voice));
    for (const auto& voice : voices)
    {
        kit::VoiceDocument document;
        std::string text;
        if (! voiceDocument (voice, document, text) || library.count (voice.name) != 0)
        {
            std::cerr << "kit-factory: voice \"" << voice.name << "\" is unreadable or named twice\n";
            return false;
        }
        library[voice.name] = document;
        if (! writeFile (folder / (voice.name + std::string (kit::kVoiceFileExtension)), withCrLf (text)))
            return false;
    }
    return true;
}

bool writeKit (const fs::path& root, const factory::Kit& kit, const std::map<std::string, kit::VoiceDocument>& library)
{
    kit::KitDocument document;
    for (int slot = 0; slot < kit::kVoiceCount; ++slot)
    {
        const auto found = library.find (kit.voices[slot]);
        if (found == library.end())
        {
            std::cerr << "kit-factory: kit \"" << kit.name << "\" names the unknown voice \"" << kit.voices[slot] << "\"\n";
            return false;
        }
        // As a kit saved from the product marks a voice loaded unchanged
        // from the factory library.
        auto& instrument = document.instruments[slot];
        instrument.voice = found->second;
        instrument.voice.vol = 1.0f;
        instrument.source = kit::PresetSource::KitFactory;
        instrument.dirty = false;
        document.vols[slot] = std::min (2.0f, found->second.vol * kit.balance[slot]);
    }

    if (! writeFile (root / "Kits" / (kit.name + std::string (kit::kKitFileExtension)), withCrLf (kit::writeKitDocument (document))))
        return false;

    const auto grooves = factory::grooves();
    const auto groove = std::find_if (grooves.begin(), grooves.end(), [&] (const factory::Groove& g) { return g.kit == kit.name; });
    if (groove == grooves.end())
    {
        std::cerr << "kit-factory: kit \"" << kit.name << "\" has no groove\n";
        return false;
    }
    kit::GrooveDocument written;
    written.kitName = kit.name;
    written.tempo = groove->bpm;
    written.swing = groove->swing;
    kit::applyKitDocument (written.session, document);
    factory::Score score (written.session);
    groove->score (score);
    written.session.currentPattern = 0;
    return writeFile (root / "Grooves" / (kit.name + std::string (kit::kGrooveFileExtension)), withCrLf (kit::writeGrooveDocument (written)));
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: kit-factory <folder>\n";
        return 1;
    }
    const fs::path root (argv[1]);
    std::error_code error;
    for (const char* sub : { "Presets", "Kits", "Grooves" })
        fs::create_directories (root / sub, error);

    std::map<std::string, kit::VoiceDocument> library;
    if (! writeVoices (root / "Presets", library))
        return 1;
    for (const auto& kit : factory::kits())
        if (! writeKit (root, kit, library))
            return 1;
    std::cout << "wrote " << library.size() << " voices, " << factory::kits().size() << " kits and their grooves to " << root.string() << "\n";
    return 0;
}
