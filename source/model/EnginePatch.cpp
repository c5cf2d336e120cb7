/*
 * Builds the two starting patches a voice can hold and brings any patch back into its legal
 * ranges. Float fields are checked through a table of member pointers and bounds, so sanitising is
 * one loop over the table rather than code per field. Integer choice fields are then clamped to
 * their enum ranges, and the two retrig timing fields are overwritten with the defaults of a
 * default-constructed patch. Both factories end by sanitising, so every patch they return has
 * passed the same checks as one read from a file or a host.
 */
#include "EnginePatch.h"

#include <algorithm>
#include <cmath>

namespace kit
{
namespace
{

// The value ranges of the float fields. A NaN or infinite value falls back
// to the field's default-constructed value before it is clamped.
struct FloatRange
{
    // A pointer to member lets one loop read and write any float field of whichever patch it is
    // given.
    float EnginePatch::*field;
    float minimum;
    float maximum;
};

// Holds an entry for every float field of EnginePatch except retrigSpacing and retrigFalloff,
// which sanitising overwrites outright; bool fields have no entry and are never touched.
constexpr FloatRange kFloatRanges[] = {
    { &EnginePatch::vco1Decay, 0.01f, 2.0f },
    { &EnginePatch::vco2Decay, 0.01f, 2.0f },
    { &EnginePatch::vcaDecay, 0.01f, 2.0f },
    { &EnginePatch::vcfDecay, 0.01f, 10.0f },
    { &EnginePatch::vco1Freq, 1.0f, 8000.0f },
    { &EnginePatch::vco2Freq, 1.0f, 8000.0f },
    { &EnginePatch::vco1Level, 0.0f, 1.0f },
    { &EnginePatch::vco2Level, 0.0f, 1.0f },
    { &EnginePatch::vco1PitchEg, -60.0f, 60.0f },
    { &EnginePatch::vco2PitchEg, -60.0f, 60.0f },
    { &EnginePatch::fmAmount, 0.0f, 1.0f },
    { &EnginePatch::noiseLevel, 0.0f, 1.0f },
    { &EnginePatch::noiseColor, -1.0f, 1.0f },
    { &EnginePatch::noiseDecay, 0.005f, 2.0f },
    { &EnginePatch::clickTune, 20.0f, 8000.0f },
    { &EnginePatch::clickDecay, 0.005f, 0.2f },
    { &EnginePatch::clickLevel, 0.0f, 1.0f },
    { &EnginePatch::vcfCutoff, 20.0f, 20000.0f },
    { &EnginePatch::vcfResonance, 0.0f, 1.0f },
    { &EnginePatch::vcfEgAmount, -1.0f, 1.0f },
    { &EnginePatch::velVcfDecaySens, 0.0f, 0.98f },
    { &EnginePatch::vcfNoiseMod, 0.0f, 1.0f },
    { &EnginePatch::vcaEgAmount, 0.0f, 1.0f },
    { &EnginePatch::envelopeShape, -1.0f, 1.0f },
    { &EnginePatch::preTrim, 0.1f, 2.0f },
    { &EnginePatch::preDrive, 1.0f, 10.0f },
    { &EnginePatch::postDrive, 1.0f, 10.0f },
    { &EnginePatch::lfoRate, 0.01f, 20.0f },
    { &EnginePatch::lfoAmount, 0.0f, 1.0f },
    { &EnginePatch::gain, 0.0f, 2.0f },
};

// The fallback for non-finite values is the struct's member default, not the init patch: a NaN
// gain becomes 1.0, not 0.8.
constexpr EnginePatch kFieldDefaults {};

} // namespace

// Designated initialisers must follow the declaration order of EnginePatch, so a field added to
// the struct also has to be placed here in the same position.
EnginePatch makeZantorik16InitPatch()
{
    EnginePatch patch {
        .vco1Decay = 0.3f,
        .vco2Decay = 0.3f,
        .vcaDecay = 0.04335182f,
        .vcfDecay = 0.3f,
        .vco1Freq = 75.85f,
        .vco2Freq = 330.0f,
        .vco1Level = 0.6f,
        .vco2Level = 0.0f,
        .vco1Wave = kWaveSquare,
        .vco2Wave = kWaveSquare,
        .vco1PitchEg = 0.0f,
        .vco2PitchEg = 0.0f,
        .vcoEgShape = kEgLin,
        .fmAmount = 0.0f,
        .hardSync = false,
        .noiseLevel = 0.0f,
        .noiseColor = 0.0f,
        .noiseDecay = 0.04101524f,
        .noiseVcfBypass = false,
        .clickTune = 800.0f,
        .clickDecay = 0.015f,
        .clickLevel = 0.0f,
        .clickVcfBypass = false,
        .vcfCutoff = 5515.448f,
        .vcfResonance = 0.0f,
        .vcfMode = false,
        .vcfEgAmount = 0.0f,
        .velVcfDecaySens = 0.5f,
        .vcfNoiseMod = 0.0f,
        .vcaEgAmount = 0.0f,
        .envelopeShape = 0.0f,
        .preTrim = 0.84f,
        .preDrive = 1.0f,
        .postDrive = 1.0f,
        .lfoRate = 1.0f,
        .lfoWave = kLfoTri,
        .lfoDest = kLfoOff,
        .lfoAmount = 0.5f,
        .lfoSync = false,
        .lfoRetrig = false,
        .retrigPulses = 1,
        .retrigSpacing = 0.01325f,
        .retrigFalloff = 0.78f,
        .gain = 0.8f,
    };
    sanitiseEnginePatch (patch);
    return patch;
}

EnginePatch makeEmptyVoicePatch()
{
    // Starts from the init patch so the silent voice keeps all the init settings except the four
    // source levels.
    EnginePatch patch = makeZantorik16InitPatch();
    patch.vco1Level = 0.0f;
    patch.vco2Level = 0.0f;
    patch.noiseLevel = 0.0f;
    patch.clickLevel = 0.0f;
    sanitiseEnginePatch (patch);
    return patch;
}

// Each step maps an in-range, finite value to itself, so a second pass changes nothing.
void sanitiseEnginePatch (EnginePatch& patch)
{
    for (const FloatRange& range : kFloatRanges)
    {
        float& value = patch.*range.field;
        // The finiteness check has to come before the clamp: std::clamp compares with <, every
        // comparison with NaN is false, so a NaN would pass through unchanged. For example, an
        // infinite vco1Freq first becomes 261.62558 and stays there, while a finite 9000 is
        // clamped to 8000.
        if (! std::isfinite (value))
            value = kFieldDefaults.*range.field;
        value = std::clamp (value, range.minimum, range.maximum);
    }

    // VCO2 keeps the full wave range: a stored metal wave (2) is legal data
    // that the voice interprets, even though the VCO2 control cannot select it.
    patch.vco1Wave = std::clamp<std::int32_t> (patch.vco1Wave, kWaveSquare, kWaveSine);
    patch.vco2Wave = std::clamp<std::int32_t> (patch.vco2Wave, kWaveSquare, kWaveSine);
    patch.vcoEgShape = std::clamp<std::int32_t> (patch.vcoEgShape, kEgExp, kEgLog);
    patch.lfoWave = std::clamp<std::int32_t> (patch.lfoWave, kLfoTri, kLfoSampleHold);
    patch.lfoDest = std::clamp<std::int32_t> (patch.lfoDest, kLfoOff, kLfoDestCount - 1);
    // A pulse count of 0 or below becomes 1, and anything above 8 becomes 8.
    patch.retrigPulses = std::clamp<std::int32_t> (patch.retrigPulses, 1, 8);

    // The retrig timing is part of the click's character, not a user setting:
    // whatever a file or a host delivered is replaced by the fixed values.
    patch.retrigSpacing = kFieldDefaults.retrigSpacing;
    patch.retrigFalloff = kFieldDefaults.retrigFalloff;
}

} // namespace kit
