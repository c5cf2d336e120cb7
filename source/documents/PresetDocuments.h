#pragma once

#include "EnginePatch.h"
#include "KitState.h"
#include "KitTypes.h"

#include <array>
#include <functional>
#include <string>

// The in-memory forms of the voice and kit preset files, the built-in "Init"
// and "Empty" documents, and their transfer into and out of a kit.
namespace kit
{

// One voice preset.
struct VoiceDocument
{
    std::string name;                       // UTF-8; becomes the voice's preset label
    EnginePatch patch;
    std::array<float, kMacroCount> macroDefaults {}; // TUNE, DECAY, VEL, each 0..1
    float vol = 1.0f;                       // 0..2
};

// One instrument of a kit: a voice and where its sound came from. The voice's
// own vol is not used inside a kit; the kit keeps the volumes.
struct KitInstrumentDocument
{
    VoiceDocument voice;
    PresetSource source = PresetSource::None;
    bool dirty = false; // edited after it was loaded
};

// A whole kit: eight instruments (index = voice slot) and their volumes.
struct KitDocument
{
    std::array<KitInstrumentDocument, kVoiceCount> instruments {};
    std::array<float, kVoiceCount> vols { 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f };
};

// "Empty": the silent patch, macro defaults 0.5, 0.5 and the slot's VEL
// default (slot 0's for a slot outside 0..7), volume 1.
VoiceDocument makeEmptyVoiceDocument (int slot);
// "Init": the init patch and the slot's macro defaults, volume 1.
VoiceDocument makeInitVoiceDocument (int slot);
// Slot 0 "Init", slots 1..7 "Empty", every volume 1, sources None, clean.
KitDocument makeInitKitDocument();

// True when the instrument is the unchanged "Empty" voice of the slot, which
// a kit file leaves out. Patch and macro defaults compare as the file writes
// them: a slot that went through a file or a session keeps six significant
// digits of the built-in values and must still count as empty, or every
// re-save would write seven needless blocks. A NaN never matches. For a slot
// outside 0..7 the macro defaults are not compared. The volume is ignored.
bool isEmptyInstrument (const KitInstrumentDocument& instrument, int slot);

// Reads the current factory voice of a given name; true when it filled the
// document.
using FactoryVoiceReader = std::function<bool (const std::string& name, VoiceDocument& voice)>;

// Instruments that came unchanged from the factory library (source
// KitFactory, not dirty) take the patch and macro defaults of the factory
// voice file of the same name, when the reader finds one whose name matches
// byte for byte. Returns how many instruments were refreshed.
int refreshFactoryInstruments (KitDocument& kit, const FactoryVoiceReader& readFactoryVoice);

// The kit document of a kit's eight voices: labels, patches, macro defaults,
// preset sources and modified flags, and the volumes.
KitDocument kitDocumentFromState (const KitState& state);

// The voice document of one slot under a new name (a saved voice is named
// after its file): the slot's patch, volume and macro defaults. A slot
// outside 0..7 gives a default document with that name.
VoiceDocument voiceDocumentFromSlot (const KitState& state, int slot, std::string name);

// Replaces the sounds, labels, macro defaults, preset marks and volumes of
// all eight voices. Patterns, locks, routing, pan, clamp and the switches
// stay. An instrument marked dirty is loaded and then marked modified, so
// its recorded fingerprint stays that of the loaded sound.
void applyKitDocument (KitState& state, const KitDocument& kit);

// Replaces one voice's patch, volume, label and macro defaults and clears its
// macro and engine locks in every pattern (pan locks stay). The preset source
// is not changed and the voice counts as modified: the caller marks it clean
// when the loaded sound is to count as unmodified. A slot outside 0..7 is
// ignored.
void applyVoiceDocument (KitState& state, int slot, const VoiceDocument& voice);

} // namespace kit
