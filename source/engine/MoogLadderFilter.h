#pragma once

#include "LadderMath.h"

#include <juce_core/juce_core.h>

namespace kit
{
struct LadderLanes;
}

// A four-pole transistor-ladder low-pass, run at 4x the sample rate with a
// soft saturator in the feedback path, plus a state-variable high-pass mode.
// Coefficients are set by the owner from cutoff and resonance; process() does
// only the per-sample work.
class MoogLadderFilter
{
public:
    MoogLadderFilter();

    // Sample rate, cleared state, low-pass, and the coefficients of a 1 kHz
    // (at most 0.425 x sample rate) cutoff without resonance.
    void reset (double newSampleRate) noexcept;

    void setCutoff (float hertz) noexcept;
    void setResonance (float resonance) noexcept;
    void setHighPass (bool highPass) noexcept { highPassMode = highPass; }
    bool isHighPass() const noexcept { return highPassMode; }

    // Clears the signal state and keeps the coefficients.
    void clearState() noexcept;

    float process (float input) noexcept;

    // The input with the noise a nearly self-oscillating low-pass gets, at
    // the given amount (the bank keeps the amount in its lanes).
    float injectNoise (float input, float amount) noexcept
    {
        return input + amount * (2.0f * random.nextFloat() - 1.0f);
    }

private:
    // Runs the low-pass ladders of a bank of filters side by side.
    friend struct kit::LadderLanes;

    float processLowPass (float input) noexcept;
    float processHighPass (float input) noexcept;
    void updateLadderGains() noexcept;

    float sampleRate = 44100.0f;
    float samplePeriod = 1.0f / 44100.0f;
    float g = 0.0f;
    float k = 0.0f;
    float feedbackCompensation = 1.0f;
    static constexpr float kInputCompensation = 0.5f;
    float previousInput = 0.0f;
    float svfCoefficient = 0.0f;
    float svfLow = 0.0f;
    float svfBand = 0.0f;
    bool highPassMode = false;
    float noiseInjection = 0.0f;
    // The injected noise starts from the same value whenever a render starts
    // (reset), so a bounce repeats bit for bit.
    static constexpr juce::int64 kNoiseSeed = 0x4d4f4f47;
    juce::Random random { kNoiseSeed };
    float stageInputs[4] {};
    float stages[4] {};

    // Derived once per coefficient change.
    kit::ladder::StageGains<float> gains { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f };
};
