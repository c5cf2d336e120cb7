#include "VoiceLfo.h"

#include "EnginePatch.h"

#include <cmath>

namespace kit
{

void VoiceLfo::setShape (float newRate, int newWave, bool newSync, bool newRetrigger) noexcept
{
    rate = newRate;
    wave = newWave;
    sync = newSync;
    retrigger = newRetrigger;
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

void VoiceLfo::advance (double beatPosition) noexcept
{
    if (sync && ! retrigger)
    {
        // Locked to the song position: the same position always gives the
        // same phase, and sample-and-hold draws once per cycle of the song.
        const double cycles = beatPosition / divisionBeats();
        const double cycleFloor = std::floor (cycles);
        phase = cycles - cycleFloor;

        const auto cycle = static_cast<std::int64_t> (cycleFloor);
        if (wave == kLfoSampleHold && (! lastCycleValid || cycle != lastCycle))
            drawHeldValue();
        lastCycle = cycle;
        lastCycleValid = true;
    }
    else
    {
        const double increment = sync ? (1.0 / divisionBeats()) * tempo / (60.0 * sampleRate)
                                      : static_cast<double> (rate) / sampleRate;
        phase += increment;
        if (phase >= 1.0)
        {
            phase -= std::floor (phase);
            if (wave == kLfoSampleHold)
                drawHeldValue();
        }
        lastCycleValid = false;
    }

    refreshOutput();
}

void VoiceLfo::restart() noexcept
{
    phase = 0.0;
    if (wave == kLfoSampleHold)
        drawHeldValue();
    refreshOutput();
}

void VoiceLfo::refreshOutput() noexcept
{
    const auto p = static_cast<float> (phase);
    switch (wave)
    {
        case kLfoTri:    value = 1.0f - 4.0f * std::abs (p - 0.5f); break;
        case kLfoSaw:    value = 2.0f * p - 1.0f; break;
        case kLfoSquare: value = p < 0.5f ? 1.0f : -1.0f; break;
        default:         value = held; break;
    }
}

} // namespace kit
