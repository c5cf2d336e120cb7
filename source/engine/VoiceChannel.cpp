/*
 * Renders and resets one voice's channel, one sample at a time. renderVoiceChannel advances the
 * runtime's ramps, sets the voice's smoothed levels and drives, takes its frame, modulates cutoff
 * and resonance from it, drives and filters the main signal and any captured tail, then passes the
 * mix to applyVolumeAndChoke. resetVoiceChannel prepares all three objects for a sample rate and
 * rebuilds the runtime from defaults.
 */
#include "VoiceChannel.h"

#include "ChannelDrive.h"
#include "FastMath.h"

#include <cmath>

namespace kit
{

float renderVoiceChannel (KitVoice& voice, MoogLadderFilter& filter, VoiceRuntime& runtime) noexcept
{
    const float vco1Level = runtime.vco1Level.getNextValue();
    const float vco2Level = runtime.vco2Level.getNextValue();
    const float preDrive = std::clamp (runtime.preDrive.getNextValue(), 1.0f, 10.0f);
    const float postDrive = std::clamp (runtime.postDrive.getNextValue(), 1.0f, 10.0f);
    // Set before processFrame, so the frame is built from this sample's ramp values.
    voice.setChannelControls (vco1Level, vco2Level, preDrive, postDrive);
    const float baseCutoff = runtime.cutoff.getNextValue();
    const float baseResonance = runtime.resonance.getNextValue();
    const float gain = runtime.gain.getNextValue();

    const VoiceFrame frame = voice.processFrame();

    float cutoff = baseCutoff;
    if (frame.lfoCutoffOffset != 0.0f)
        cutoff = std::clamp (cutoff * fastExp2 (2.0f * frame.lfoCutoffOffset), 20.0f, 20000.0f);
    // Squaring keeps the sign: 0.5 gives 0.25 and -0.5 gives -0.25. A negative amount can pull the
    // cutoff down by at most cutoff - 20: cutoff 1000, amount -1 and envelope 1 give a term of
    // -980, so 20 Hz.
    const float envelopeAmount = frame.filterEnvelopeAmount * std::abs (frame.filterEnvelopeAmount);
    const float envelopeTerm = envelopeAmount * frame.filterEnvelope * (envelopeAmount >= 0.0f ? 8500.0f : cutoff - 20.0f);
    // Noise modulation 0.5 with white noise 1 multiplies the cutoff by 2^2 = 4.
    const float noiseTerm = frame.noiseModulation > 0.0f ? cutoff * fastExp2 (4.0f * frame.noiseModulation * frame.whiteNoise) : cutoff;
    cutoff = std::clamp (noiseTerm + envelopeTerm, 20.0f, 20000.0f);
    // The filter is updated only when the value changes.
    if (cutoff != runtime.lastCutoff)
    {
        runtime.lastCutoff = cutoff;
        filter.setCutoff (cutoff);
    }

    float resonance = baseResonance;
    if (frame.lfoResonanceOffset != 0.0f)
        resonance = std::clamp (resonance + 0.5f * frame.lfoResonanceOffset, 0.0f, 1.0f);
    if (resonance != runtime.lastResonance)
    {
        runtime.lastResonance = resonance;
        filter.setResonance (resonance);
    }

    runtime.previousPreDriveProduct = runtime.preDriveProduct;
    runtime.preDriveProduct = runtime.preTrim * frame.preDrive;
    const float driven = drive (frame.main, runtime.preDriveProduct, runtime.preDriveNormalisedFor, runtime.preDriveNormalisation);
    const float filtered = filter.process (driven);

    float tail = 0.0f;
    if (frame.tailGain > 0.0f)
    {
        // The tail is driven with the pre-drive product from one sample earlier.
        const float tailDriven = drive (frame.tail, runtime.previousPreDriveProduct, runtime.tailDriveNormalisedFor, runtime.tailDriveNormalisation);
        tail = runtime.tailFilter.process (tailDriven) * frame.tailGain;
    }

    // Clearing primed once resonance is 0.9 or below, or the filter is high-pass, lets a later hit
    // prime again.
    if (runtime.primed && (resonance <= 0.9f || filter.isHighPass()))
        runtime.primed = false;

    float sample = (filtered + frame.noiseBypass) * frame.amplitude + frame.clickBypass + tail;
    sample *= gain;
    if (frame.postDrive > 1.01f)
        sample = drive (sample, frame.postDrive, runtime.postDriveNormalisedFor, runtime.postDriveNormalisation);

    return applyVolumeAndChoke (runtime, sample);
}

void resetVoiceChannel (KitVoice& voice, MoogLadderFilter& filter, VoiceRuntime& runtime, double sampleRate) noexcept
{
    voice.prepare (sampleRate);
    filter.reset (sampleRate);

    runtime = VoiceRuntime {};
    runtime.tailFilter.reset (sampleRate);
    runtime.lastCutoff = static_cast<float> (std::min (1000.0, 0.425 * sampleRate));
    runtime.cutoff.setCurrentAndTargetValue (runtime.lastCutoff);

    // Ramps last 10 ms: 480 steps at 48000 Hz.
    const auto rampSteps = static_cast<int> (std::floor (0.01 * sampleRate));
    for (auto* ramp : { &runtime.gain, &runtime.cutoff, &runtime.resonance, &runtime.vco1Level,
                        &runtime.vco2Level, &runtime.preDrive, &runtime.postDrive })
        ramp->reset (rampSteps);

    // Over 5.6 ms the choke level falls by exp(-2.1462), about 0.117. The volume follows a
    // one-pole glide with a 10 ms time constant, about 0.00208 per sample at 48000 Hz.
    runtime.chokeCoefficient = static_cast<float> (std::exp (-2.1462 / (0.0056 * sampleRate)));
    runtime.volumeCoefficient = static_cast<float> (1.0 - std::exp (-1.0 / (0.01 * sampleRate)));
}

} // namespace kit
