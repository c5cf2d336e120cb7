#pragma once

#include <cstdint>
#include <type_traits>

namespace kit
{

// One voice's complete synthesis settings. The field order is part of the
// voice-file format (the patch line writes them in this order), so never
// reorder or insert fields.
struct EnginePatch
{
    float vco1Decay = 0.05f;
    float vco2Decay = 0.05f;
    float vcaDecay = 0.05f;
    float vcfDecay = 0.15f;
    float vco1Freq = 261.62558f;
    float vco2Freq = 391.99542f;
    float vco1Level = 0.9f;
    float vco2Level = 0.0f;
    std::int32_t vco1Wave = 3;
    std::int32_t vco2Wave = 3;
    float vco1PitchEg = 0.0f;
    float vco2PitchEg = 0.0f;
    std::int32_t vcoEgShape = 0;
    float fmAmount = 0.0f;
    bool hardSync = false;
    float noiseLevel = 0.0f;
    float noiseColor = 0.0f;
    float noiseDecay = 0.1f;
    bool noiseVcfBypass = false;
    float clickTune = 1500.0f;
    float clickDecay = 0.01f;
    float clickLevel = 0.0f;
    bool clickVcfBypass = true;
    float vcfCutoff = 4000.0f;
    float vcfResonance = 0.15f;
    bool vcfMode = false;
    float vcfEgAmount = 0.0f;
    float velVcfDecaySens = 0.3f;
    float vcfNoiseMod = 0.0f;
    float vcaEgAmount = 0.5f;
    float envelopeShape = 0.0f;
    float preTrim = 0.84f;
    float preDrive = 1.0f;
    float postDrive = 1.0f;
    float lfoRate = 1.0f;
    std::int32_t lfoWave = 0;
    std::int32_t lfoDest = 0;
    float lfoAmount = 0.5f;
    bool lfoSync = false;
    bool lfoRetrig = false;
    std::int32_t retrigPulses = 1;
    float retrigSpacing = 0.01325f;
    float retrigFalloff = 0.78f;
    float gain = 1.0f;
};

static_assert (std::is_trivially_copyable_v<EnginePatch>);

// Oscillator wave indices stored in vco1Wave / vco2Wave.
enum OscWave : std::int32_t { kWaveSquare = 0, kWaveTriangle = 1, kWaveMetal = 2, kWaveSine = 3 };
// EG shape indices stored in vcoEgShape.
enum EgShape : std::int32_t { kEgExp = 0, kEgLin = 1, kEgLog = 2 };
// LFO wave indices stored in lfoWave.
enum LfoWave : std::int32_t { kLfoTri = 0, kLfoSaw = 1, kLfoSquare = 2, kLfoSampleHold = 3 };

// LFO destinations, in the order of the "Dest" choice list.
enum LfoDest : std::int32_t
{
    kLfoOff = 0, kLfoCutoff, kLfoRes, kLfoVcfEg, kLfoNoiseVcf, kLfoFmAmount, kLfoVco1Pitch, kLfoVco2Pitch,
    kLfoNoise, kLfoNoiseColour, kLfoClickLevel, kLfoVco1Decay, kLfoVco2Decay, kLfoVcfDecay, kLfoVcaDecay,
    kLfoVcaEg, kLfoPreDrive, kLfoPostDrive, kLfoUntz, kLfoClickTune, kLfoNoiseDecay, kLfoClickDecay,
    kLfoRetrig, kLfoVelocity, kLfoPan, kLfoTune, kLfoVco1Level, kLfoVco2Level, kLfoVco1PitchEg,
    kLfoVco2PitchEg, kLfoDestCount
};

// The default sound of a new voice; also the default of every engine host parameter.
EnginePatch makeZantorik16InitPatch();
// The init patch with every source level at 0: a voice that makes no sound.
EnginePatch makeEmptyVoicePatch();
// Brings any patch into range in place (non-finite floats fall back to the
// field defaults first). Idempotent.
void sanitiseEnginePatch (EnginePatch& patch);

// Performance knob positions 0..1 mapped to semitones (-12..+12) and to a
// decay factor (x0.25..x4). Non-finite positions count as mid travel.
float tuneSemitones (float position);
float decayMultiplier (float position);

// Tempo divisions of a synced LFO, longest first.
struct LfoDivision
{
    const char* label;
    double beats;
};
inline constexpr int kLfoDivisionCount = 8;
extern const LfoDivision kLfoDivisions[kLfoDivisionCount];

// Index of the division whose rate (cycles per beat) best matches the given
// rate; ties keep the longer division, a rate <= 0 picks division 0.
int nearestLfoDivision (double cyclesPerBeat);

} // namespace kit
