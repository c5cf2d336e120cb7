#include "VoiceHit.h"

#include <cmath>

namespace kit
{
namespace
{

constexpr float kPrimingResonance = 0.9f;

double primingRate (double sampleRate) noexcept
{
    return sampleRate <= 1.0 ? 44100.0 : sampleRate;
}

int primingLength (double sampleRate) noexcept
{
    return std::max (1, static_cast<int> (0.5 * primingRate (sampleRate)));
}

// Rounds halves to the even neighbour, independent of the FPU rounding mode.
double roundHalfEven (double x) noexcept
{
    const double lower = std::floor (x);
    const double fraction = x - lower;
    if (fraction > 0.5)
        return lower + 1.0;
    if (fraction < 0.5)
        return lower;
    return std::fmod (lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

} // namespace

int hitPulseCount (int pulseCount, int lfoDestination, float retrigModulation) noexcept
{
    int count = std::clamp (pulseCount, 1, 8);
    if (lfoDestination == kLfoRetrig)
    {
        const double position = std::clamp (0.5 * retrigModulation + (count - 1) / 7.0, 0.0, 1.0);
        count = static_cast<int> (roundHalfEven (position * 7.0)) + 1;
    }
    return count;
}

int primingPulseLength (float cutoff, double sampleRate) noexcept
{
    const double rate = primingRate (sampleRate);
    const auto half = std::lround (rate / (2.0 * std::max (static_cast<double> (cutoff), 5.0)));
    return static_cast<int> (std::clamp (half, 1L, static_cast<long> (primingLength (sampleRate))));
}

ChannelSettings startHit (KitVoice& voice, MoogLadderFilter& filter, VoiceRuntime& runtime,
                               const EnginePatch& patch, const float* macros, bool accent, double sampleRate) noexcept
{
    const ChannelSettings settings = applyPerformanceControls (voice, patch, macros);

    voice.clearTailCaptured();
    voice.triggerSingle (60.0f, settings.velocity, accent);
    runtime.capturedLfoPan = voice.panModulation();

    const int pulses = hitPulseCount (voice.pulseCount(), voice.lfoDestination(), voice.retrigModulation());
    const int spacing = static_cast<int> (voice.pulseSpacing() * sampleRate);
    voice.startPulseTrain (std::max (pulses - 1, 0), spacing >= 2 ? spacing : 1, voice.pulseFalloff());

    // A primed, self-oscillating low-pass keeps ringing into the new hit.
    const bool resonantLowPass = settings.resonance > kPrimingResonance && ! settings.highPass;
    if (voice.tailCaptured())
    {
        runtime.tailFilter = filter;
        runtime.previousPreDriveProduct = runtime.preDriveProduct;
        if (! (resonantLowPass && runtime.primed))
            filter.clearState();
    }

    filter.setCutoff (settings.cutoff);
    filter.setResonance (settings.resonance);
    filter.setHighPass (settings.highPass);
    runtime.highPass = settings.highPass;

    // Without a kick the ladder would take seconds to build up from the
    // injected noise; half a period of the cutoff and half a second of free
    // ringing bring it to its steady oscillation before the hit is heard.
    if (resonantLowPass && ! runtime.primed)
    {
        const int length = primingLength (sampleRate);
        const int pulse = primingPulseLength (settings.cutoff, sampleRate);
        for (int i = 0; i < length; ++i)
            filter.process (i < pulse ? 1.0f : 0.0f);
        runtime.primed = true;
    }

    runtime.gain.setCurrentAndTargetValue (settings.gain);
    runtime.cutoff.setCurrentAndTargetValue (settings.cutoff);
    runtime.resonance.setCurrentAndTargetValue (settings.resonance);
    runtime.vco1Level.setCurrentAndTargetValue (settings.vco1Level);
    runtime.vco2Level.setCurrentAndTargetValue (settings.vco2Level);
    runtime.preDrive.setCurrentAndTargetValue (settings.preDrive);
    runtime.postDrive.setCurrentAndTargetValue (settings.postDrive);
    runtime.lastCutoff = settings.cutoff;
    runtime.lastResonance = settings.resonance;
    runtime.preTrim = settings.preTrim;
    runtime.chokeLevel = 1.0f;
    runtime.chokeTarget = 1.0f;
    runtime.choking = false;

    return settings;
}

void followChannelSettings (MoogLadderFilter& filter, VoiceRuntime& runtime, const ChannelSettings& settings) noexcept
{
    // A target within float tolerance of the current one is left alone, so
    // an unchanged control does not restart its ramp every block.
    const auto glideTo = [] (VoiceRuntime::Ramp& ramp, float target)
    {
        if (! juce::approximatelyEqual (ramp.getTargetValue(), target))
            ramp.setTargetValue (target);
    };
    glideTo (runtime.cutoff, settings.cutoff);
    glideTo (runtime.vco1Level, settings.vco1Level);
    glideTo (runtime.vco2Level, settings.vco2Level);
    glideTo (runtime.preDrive, settings.preDrive);
    glideTo (runtime.postDrive, settings.postDrive);
    glideTo (runtime.gain, settings.gain);
    glideTo (runtime.resonance, settings.resonance);
    filter.setHighPass (settings.highPass);
    runtime.highPass = settings.highPass;
}

} // namespace kit
