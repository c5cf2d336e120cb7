#include "VoiceLfo.h"

#include "EnginePatch.h"

#include <cmath>

namespace kit
{
namespace
{

// Scrambles a cycle number into a generator seed, so neighbouring cycles get
// unrelated values.
juce::int64 seedForCycle (std::int64_t cycle) noexcept
{
    auto z = static_cast<std::uint64_t> (cycle) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<juce::int64> (z ^ (z >> 31));
}

} // namespace

void VoiceLfo::setShape (float newRate, int newWave, bool newSync, bool newRetrigger) noexcept
{
    if (newRate != rate || newSync != sync)
        incrementStale = true;
    rate = newRate;
    wave = newWave;
    sync = newSync;
    retrigger = newRetrigger;
}

void VoiceLfo::updateIncrement() noexcept
{
    incrementStale = false;
    increment = sync ? (1.0 / divisionBeats()) * tempo / (60.0 * sampleRate)
                     : static_cast<double> (rate) / sampleRate;
}

double VoiceLfo::divisionBeats() noexcept
{
    if (rate != divisionRate)
    {
        divisionRate = rate;
        beatsPerCycle = kLfoDivisions[nearestLfoDivision (static_cast<double> (rate))].beats;
    }
    return beatsPerCycle;
}

void VoiceLfo::advanceLocked (double beatPosition) noexcept
{
    // Locked to the song position: the same position always gives the same
    // phase, and sample-and-hold draws once per cycle of the song, from a
    // generator seeded by the cycle number, so a looped passage holds the
    // same values on every pass.
    const double position = beatPosition / divisionBeats();
    const double cycles = std::isfinite (position) ? position : 0.0;
    const double cycleFloor = std::floor (cycles);
    phase = cycles - cycleFloor;
    const auto cycle = static_cast<std::int64_t> (cycleFloor);
    if (wave == kLfoSampleHold && (! lastCycleValid || cycle != lastCycle))
    {
        random = juce::Random (seedForCycle (cycle));
        drawHeldValue();
    }
    lastCycle = cycle;
    lastCycleValid = true;
    refreshOutput();
}

void VoiceLfo::wrapCycle() noexcept
{
    phase -= std::floor (phase);
    if (wave == kLfoSampleHold)
        drawHeldValue();
}

void VoiceLfo::advanceBy (int samples, double lastBeatPosition) noexcept
{
    if (samples <= 0)
        return;
    if (sync && ! retrigger)
    {
        // Only the last position matters: the held value is seeded by the
        // cycle number, so skipped cycles leave nothing behind.
        advance (lastBeatPosition);
        return;
    }

    phase += phaseIncrement() * samples;
    if (phase >= 1.0)
    {
        const double wraps = std::floor (phase);
        phase -= wraps;
        // Each wrap draws one held value, so the generator stays where the
        // single steps would have left it.
        if (wave == kLfoSampleHold)
            for (double w = 0.0; w < wraps; w += 1.0)
                drawHeldValue();
    }
    lastCycleValid = false;
    refreshOutput();
}

void VoiceLfo::restart() noexcept
{
    phase = 0.0;
    if (wave == kLfoSampleHold)
        drawHeldValue();
    refreshOutput();
}

} // namespace kit
