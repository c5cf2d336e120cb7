#pragma once

#include "EnginePatch.h"

#include <juce_core/juce_core.h>

#include <cmath>
#include <cstdint>

namespace kit
{

// A voice's low-frequency oscillator: free-running in hertz, or locked to the
// host tempo in one of the eight note divisions, either following the song
// position or restarted by each hit. It only produces the -1..1 output; which
// voice parameter it moves is the voice's business.
class VoiceLfo
{
public:
    void setSampleRate (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        incrementStale = true;
    }
    void setTempo (double bpm) noexcept
    {
        const double newTempo = std::max (bpm, 1.0);
        if (newTempo != tempo)
        {
            tempo = newTempo;
            incrementStale = true;
        }
    }
    void setShape (float newRate, int newWave, bool newSync, bool newRetrigger) noexcept;

    // One sample forward; beatPosition is this sample's song position in
    // beats. Inline: every voice takes this step on every sample.
    void advance (double beatPosition) noexcept
    {
        if (sync && ! retrigger)
        {
            advanceLocked (beatPosition);
            return;
        }
        phase += phaseIncrement();
        if (phase >= 1.0)
            wrapCycle();
        lastCycleValid = false;
        refreshOutput();
    }
    // Many samples forward at once, ending at lastBeatPosition: the same
    // phase, held value and random sequence as that many single steps, up to
    // the rounding of one multiplication instead of a sum.
    void advanceBy (int samples, double lastBeatPosition) noexcept;
    // Phase back to 0 (a new held value for sample-and-hold).
    void restart() noexcept;

    // Worked out when asked: most voices never ask for it.
    float output() const noexcept
    {
        const auto p = static_cast<float> (phase);
        switch (outputWave)
        {
            case kLfoTri:    return 1.0f - 4.0f * std::abs (p - 0.5f);
            case kLfoSaw:    return 2.0f * p - 1.0f;
            case kLfoSquare: return p < 0.5f ? 1.0f : -1.0f;
            default:         return held;
        }
    }
    bool retriggers() const noexcept { return retrigger; }

private:
    void advanceLocked (double beatPosition) noexcept;
    void wrapCycle() noexcept;
    // The output follows the phase and held value from here on, in the
    // wave of this moment: a new shape changes it at the next step.
    void refreshOutput() noexcept { outputWave = wave; }
    void drawHeldValue() noexcept { held = 2.0f * random.nextFloat() - 1.0f; }
    double divisionBeats() noexcept;
    double phaseIncrement() noexcept
    {
        if (incrementStale)
            updateIncrement();
        return increment;
    }
    void updateIncrement() noexcept;

    double sampleRate = 44100.0;
    double tempo = 120.0;
    float rate = 1.0f;
    int wave = 0;
    bool sync = false;
    bool retrigger = false;

    double phase = 0.0;
    // No wave before the first step: the output is the held value's 0.
    int outputWave = -1;
    float held = 0.0f;
    std::int64_t lastCycle = 0;
    bool lastCycleValid = false;

    // Finding the division costs eight logarithms, so it is redone only when
    // the rate changes.
    float divisionRate = -1.0f;
    double beatsPerCycle = 1.0;

    // The free-running phase step per sample: it costs divisions, and its
    // inputs change only with the shape, the tempo and the sample rate.
    double increment = 0.0;
    bool incrementStale = true;

    juce::Random random { 0x4c464f };
};

} // namespace kit
