/*
 * Moves voices between the live `KitState` and the kit and voice documents. The kit form copies
 * every slot both ways, with its label, source and dirty flag. The voice form moves a single
 * slot's patch, volume, name and macro defaults, and gives out only the name for a slot number
 * outside the voice range.
 */
#include "PresetDocuments.h"

namespace kit
{
namespace
{

void setMacroDefaults (KitState& state, int slot, const std::array<float, kMacroCount>& defaults)
{
    for (int macro = 0; macro < kMacroCount; ++macro)
        state.setVoiceDefault (slot, macro, defaults[macro]);
}

} // namespace

KitDocument kitDocumentFromState (const KitState& state)
{
    KitDocument kit;
    // Each slot records its label, patch, macro defaults, source, dirty flag and volume.
    for (int slot = 0; slot < kVoiceCount; ++slot)
    {
        auto& instrument = kit.instruments[slot];
        instrument.voice.name = state.getPresetLabel (slot);
        instrument.voice.patch = state.getEnginePatch (slot);
        for (int macro = 0; macro < kMacroCount; ++macro)
            instrument.voice.macroDefaults[macro] = state.getVoiceDefault (slot, macro);
        instrument.source = state.getPresetSource (slot);
        instrument.dirty = state.isPresetDirty (slot);
        kit.vols[slot] = state.getVol (slot);
    }
    return kit;
}

VoiceDocument voiceDocumentFromSlot (const KitState& state, int slot, std::string name)
{
    VoiceDocument voice;
    voice.name = std::move (name);
    // An invalid slot yields the name with every other field at its default.
    if (! isVoiceIndex (slot))
        return voice;
    voice.patch = state.getEnginePatch (slot);
    voice.vol = state.getVol (slot);
    for (int macro = 0; macro < kMacroCount; ++macro)
        voice.macroDefaults[macro] = state.getVoiceDefault (slot, macro);
    return voice;
}

void applyKitDocument (KitState& state, const KitDocument& kit)
{
    for (int slot = 0; slot < kVoiceCount; ++slot)
    {
        const auto& instrument = kit.instruments[slot];
        state.setVol (slot, kit.vols[slot]);
        state.setEnginePatch (slot, instrument.voice.patch);
        state.setPresetLabel (slot, instrument.voice.name);
        setMacroDefaults (state, slot, instrument.voice.macroDefaults);
        // The clean mark comes after the first patch, label and defaults are set.
        state.markPresetClean (slot, instrument.source);
        // For an instrument saved as dirty, the patch is set once more after the clean mark, so
        // the last call on the slot is a patch change rather than the clean mark.
        if (instrument.dirty)
            state.setEnginePatch (slot, instrument.voice.patch);
    }
}

void applyVoiceDocument (KitState& state, int slot, const VoiceDocument& voice)
{
    // An invalid slot leaves the state untouched.
    if (! isVoiceIndex (slot))
        return;
    state.setEnginePatch (slot, voice.patch);
    state.setVol (slot, voice.vol);
    state.setPresetLabel (slot, voice.name);
    setMacroDefaults (state, slot, voice.macroDefaults);
    // Unlike the kit form, a single voice also clears the slot's voice locks, and it leaves source
    // and dirty state alone.
    state.clearVoiceLocks (slot);
}

} // namespace kit
