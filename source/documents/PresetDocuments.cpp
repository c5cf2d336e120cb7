/*
 * Builds the built-in "Init" and "Empty" voice and kit documents and tests whether an instrument
 * is still the untouched "Empty" voice of its slot. It also refreshes factory-sourced instruments
 * from the current factory voice files, through a caller-supplied reader.
 */
#include "PresetDocuments.h"

#include "Numeric.h"
#include "PatchLine.h"

namespace kit
{
namespace
{

VoiceDocument builtInVoice (const char* name, const EnginePatch& patch, int slot)
{
    VoiceDocument voice;
    voice.name = name;
    voice.patch = patch;
    // TUNE and DECAY start at 0.5; a slot outside the voice range takes slot 0's VEL default.
    voice.macroDefaults = { 0.5f, 0.5f, kVelDefaults[isVoiceIndex (slot) ? slot : 0] };
    voice.vol = 1.0f;
    return voice;
}

} // namespace

VoiceDocument makeEmptyVoiceDocument (int slot)
{
    return builtInVoice ("Empty", makeEmptyVoicePatch(), slot);
}

VoiceDocument makeInitVoiceDocument (int slot)
{
    return builtInVoice ("Init", makeZantorik16InitPatch(), slot);
}

KitDocument makeInitKitDocument()
{
    KitDocument kit;
    kit.instruments[0].voice = makeInitVoiceDocument (0);
    for (int slot = 1; slot < kVoiceCount; ++slot)
        kit.instruments[slot].voice = makeEmptyVoiceDocument (slot);
    return kit;
}

bool isEmptyInstrument (const KitInstrumentDocument& instrument, int slot)
{
    // Cheap field checks come before the patch comparison.
    if (instrument.source != PresetSource::None || instrument.dirty || instrument.voice.name != "Empty")
        return false;
    if (! samePatchAsWritten (instrument.voice.patch, makeEmptyVoicePatch()))
        return false;
    if (! isVoiceIndex (slot))
        return true;
    // Macro defaults are compared through the written form, so values that went through a file
    // still match.
    const auto expected = makeEmptyVoiceDocument (slot).macroDefaults;
    for (int macro = 0; macro < kMacroCount; ++macro)
        if (! numeric::sameAsWritten (instrument.voice.macroDefaults[macro], expected[macro]))
            return false;
    return true;
}

int refreshFactoryInstruments (KitDocument& kit, const FactoryVoiceReader& readFactoryVoice)
{
    // An empty reader function refreshes nothing.
    if (! readFactoryVoice)
        return 0;
    int refreshed = 0;
    for (auto& instrument : kit.instruments)
    {
        if (instrument.source != PresetSource::KitFactory || instrument.dirty)
            continue;
        VoiceDocument factory;
        // A factory file whose name differs, even only in letter case, leaves the instrument as it
        // is.
        if (! readFactoryVoice (instrument.voice.name, factory) || factory.name != instrument.voice.name)
            continue;
        // Only the sound is replaced; the name, source, dirty flag and voice volume stay.
        instrument.voice.patch = factory.patch;
        instrument.voice.macroDefaults = factory.macroDefaults;
        ++refreshed;
    }
    return refreshed;
}

} // namespace kit
