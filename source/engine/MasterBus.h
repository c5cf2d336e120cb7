#pragma once

#include "ThreeBandGlueCompressor.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace kit
{

inline constexpr float kDefaultGlue = 0.0f;
inline constexpr float kDefaultDrive = 0.0f;
inline constexpr float kDefaultOutput = 0.7f;
inline constexpr float kDefaultSwing = 0.0f;

// Two glue stages in series driven by one knob (0..100): stage A does the
// work up to 50, stage B joins above it.
class TwoStageGlueCompressor
{
public:
    TwoStageGlueCompressor() = default;

    static float stageAAmount (float glue) noexcept;
    static float stageBAmount (float glue) noexcept;

    void prepare (double sampleRate, float glue);
    void reset (float glue);
    void setGlueTarget (float glue);
    // In place; right may be null for a mono bus.
    void processBlock (float* left, float* right, int samples) noexcept;
    void processSample (float& left, float* right) noexcept { processBlock (&left, right, 1); }
    void snapToZero() noexcept;
    // A block of silence in one step when both stages are settled; false
    // (and nothing changed) when the block has to be run sample by sample.
    bool processSilence (int samples) noexcept;

    const ThreeBandGlueCompressor& stageA() const noexcept { return a; }
    const ThreeBandGlueCompressor& stageB() const noexcept { return b; }

private:
    static constexpr int kChunk = 64;

    ThreeBandGlueCompressor a, b;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> glueRamp;
};

// The main bus after the voices are mixed: glue, then an optional tanh drive
// normalised so full scale stays full scale, then the output gain.
class MasterBus
{
public:
    // Raw knob values; a missing host parameter is passed as its fallback.
    struct Knobs
    {
        float glue = 0.0f;
        float drive = 0.0f;
        float outputGain = 1.05f; // 1.5 x the output knob
    };

    void prepare (double sampleRate, const Knobs& knobs);
    void resetGlue (float glue);
    void setTargets (const Knobs& knobs);
    // In place; right may be null for a mono bus.
    void processBlock (float* left, float* right, int samples) noexcept;
    void processSample (float& left, float* right) noexcept { processBlock (&left, right, 1); }
    // A block whose input is silence in one step, when the glue has settled;
    // false (and nothing changed) when it must be run sample by sample.
    bool processSilence (int samples) noexcept;
    // Once at the end of every block.
    void endBlock() noexcept { compressor.snapToZero(); }

    const TwoStageGlueCompressor& glue() const noexcept { return compressor; }

private:
    static constexpr int kChunk = 64;
    // The drive of count samples in place, V samples to a lane tanh
    // (lanes::Float4, or lanes::Float8 where the processor has 256-bit
    // vectors; the same bits); gains and normalisations hold a whole last
    // vector.
    template <typename V>
    static void driveSamples (float* x, int count, const float* gains, const float* normalisations) noexcept;

    static float driveGainFor (float drive) noexcept { return 1.0f + 7.0f * drive; }
    static float driveNormalisationFor (float drive) noexcept;

    TwoStageGlueCompressor compressor;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> driveGain, driveNormalisation, outputGain;
    bool driveEngaged = false;
    bool wideLanes = lanes::wideLanesAvailable();
};

template <>
void MasterBus::driveSamples<lanes::Float4> (float* x, int count, const float* gains, const float* normalisations) noexcept;
#if KIT_WIDE_LANES
template <>
void MasterBus::driveSamples<lanes::Float8> (float* x, int count, const float* gains, const float* normalisations) noexcept;
#endif

} // namespace kit
