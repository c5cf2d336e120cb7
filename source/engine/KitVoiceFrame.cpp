/*
 * Produces one output frame of a voice per call. processFrame steps the amplitude, accent, attack,
 * filter and pitch envelopes, turns the pitch offsets into two oscillator frequencies, renders
 * oscillators, noise and click, and routes them into the frame's main, bypass and filter-envelope
 * fields. Once the amplitude envelope has fallen to near zero all of that is skipped, and only a
 * click that bypasses the filter can still reach the frame. The frame's amplitude glides towards
 * each new target through smoothedAmplitude, which is kept from one call to the next.
 */
#include "KitVoice.h"

#include "EnginePatch.h"
#include "FastMath.h"

#include <cmath>

namespace
{

// The "Untz" bend: a parabola that lifts (shape > 0) or sags (shape < 0) the
// middle of an envelope's fall while keeping its ends fixed.
float bendEnvelope (float x, float shape, float depth) noexcept
{
    // Both ends stay fixed: x = 0 gives 0 and x = 1 gives 1. For x = 0.5, shape 1 and depth 0.72
    // the factor is 0.72 * 4 * 0.25 + 1 = 1.72, which gives 0.86. The clamp bounds the result when
    // shape * depth is large.
    return std::clamp ((shape * depth * 4.0f * x * (1.0f - x) + 1.0f) * x, 0.0f, 1.0f);
}

float shapePitchEnvelope (float level, int egShape) noexcept
{
    // kEgExp squares the level (0.5 becomes 0.25), and kEgLog takes the square root (0.25 becomes
    // 0.5) after clamping negatives to 0. Any other shape passes the level through unchanged.
    switch (egShape)
    {
        case kit::kEgExp: return level * level;
        case kit::kEgLog: return std::sqrt (std::max (level, 0.0f));
        default:          return level;
    }
}

} // namespace

float KitVoice::advanceAttack() noexcept
{
    // A linear ramp counted in steps. The last step sets the value to the target, so accumulated
    // rounding in the increments cannot leave it short. With no steps remaining the value is held.
    if (attack.remaining > 0)
    {
        attack.value += attack.increment;
        if (--attack.remaining == 0)
            attack.value = attack.target;
    }
    return attack.value;
}

kit::VoiceFrame KitVoice::processFrame() noexcept
{
    kit::VoiceFrame frame;

    beginFrame();
    frame.filterEnvelopeAmount = effective.vcfEgAmount;
    frame.lfoCutoffOffset = effective.cutoffOffset;
    frame.lfoResonanceOffset = effective.resonanceOffset;
    frame.noiseModulation = effective.noiseModulation;
    frame.preDrive = effective.preDrive;
    frame.postDrive = effective.postDrive;

    float targetAmplitude = 0.0f;

    if (amplitudeEnvelope.level <= 0.0001f)
    {
        // Silent: only a click that bypasses the filter can still be heard.
        const float click = renderClick();
        silenceOscillators();
        frame.clickBypass = base.clickBypassesFilter ? click * accentGain : 0.0f;
        // Resetting these means that when the envelope comes back, the filter envelope smoothing
        // and the noise colour filter both start from zero.
        smoothedFilterEnvelope = 0.0f;
        colourState = 0.0f;
    }
    else
    {
        // The raw pitch envelope steps become ramp targets, so the pitch offsets change smoothly
        // rather than in jumps.
        vco1PitchEnvelopeRamp.setTargetValue (vco1PitchEnvelope.step());
        vco2PitchEnvelopeRamp.setTargetValue (vco2PitchEnvelope.step());
        float p1 = vco1PitchEnvelopeRamp.getNextValue();
        float p2 = vco2PitchEnvelopeRamp.getNextValue();

        const float shape = effective.envelopeShape;
        const bool bend = std::abs (shape) >= 0.0001f;

        float amplitude = amplitudeEnvelope.step();
        if (bend)
        {
            // The bend is applied to the amplitude as a fraction of velocity and then scaled back.
            // The max avoids dividing by zero at velocity 0. For example, velocity 0.5 and
            // amplitude 0.25 give x = 0.5, which bends to 0.86 at shape 1 and scales back to 0.43.
            const float scale = std::max (velocity, 1.0e-6f);
            amplitude = bendEnvelope (std::clamp (amplitude / scale, 0.0f, 1.0f), shape, 0.72f) * scale;
        }

        const float accentLevel = accentEnvelope.step();
        const float attackLevel = advanceAttack();

        float filterLevel = filterEnvelope.step();
        if (bend)
            filterLevel = bendEnvelope (std::clamp (filterLevel, 0.0f, 1.0f), shape, shape >= 0.0f ? 0.32f : 0.28f);
        // Rises pass through a one-pole smoother with filterAttackCoefficient, while falls are
        // followed at once.
        smoothedFilterEnvelope = filterLevel > smoothedFilterEnvelope
                                     ? smoothedFilterEnvelope + (filterLevel - smoothedFilterEnvelope) * filterAttackCoefficient
                                     : filterLevel;

        p1 = shapePitchEnvelope (p1, base.egShape);
        p2 = shapePitchEnvelope (p2, base.egShape);

        const float frequency1 = vco1FrequencyRamp.getNextValue();
        const float frequency2 = vco2FrequencyRamp.getNextValue();
        const float fm = fmRamp.getNextValue();

        // One exp2 per oscillator, both in one vector: the LFO offsets and
        // the pitch envelope are summed in semitones before the conversion.
        const float top = highestFrequency;
        // Semitones divided by 12 are octaves. A sum of 12 semitones gives a ratio of 2, and the
        // resulting frequencies are then capped at highestFrequency.
        const auto ratios = pitchRatios ((effective.commonPitch + effective.vco1Pitch + effective.vco1PitchEg * p1 * accentVelocity) * (1.0f / 12.0f),
                                         (effective.commonPitch + effective.vco2Pitch + effective.vco2PitchEg * p2 * accentVelocity) * (1.0f / 12.0f));
        const float f1 = std::min (frequency1 * ratios.first, top);
        const float f2 = std::min (frequency2 * ratios.second, top);

        const float oscillators = renderOscillators (f1, f2, frequency2, fm, effective.vco1Level, effective.vco2Level, frame);
        const float white = renderNoise();
        frame.whiteNoise = white;
        const float click = renderClick();

        float coloured = white;
        const float colour = effective.noiseColour;
        if (std::abs (colour) <= 0.001f)
        {
            // With colour near zero the state follows the white noise, so turning colour on starts
            // from the current sample instead of a stale one.
            colourState = white;
        }
        else
        {
            // For negative colour this is a one-pole lowpass: colour -1 gives a = 0.97 and the
            // output is the state. For positive colour the output is white minus that lowpass, a
            // highpass: colour 1 gives a = 0.35.
            const float a = colour < 0.0f ? -0.97f * colour : 1.0f - 0.65f * colour;
            colourState = colourState * a + (1.0f - a) * white;
            coloured = colour < 0.0f ? colourState : white - colourState;
        }

        const float noise = noiseEnvelope.step() * coloured * effective.noiseLevel;

        frame.noiseBypass = base.noiseBypassesFilter ? noise : 0.0f;
        frame.clickBypass = base.clickBypassesFilter ? click * accentGain : 0.0f;
        frame.main = oscillators + (base.noiseBypassesFilter ? 0.0f : noise) + (base.clickBypassesFilter ? 0.0f : click);
        frame.filterEnvelope = smoothedFilterEnvelope * accentVelocity;

        // A full accent level of 1 raises the target to 2.4 times the bent amplitude.
        targetAmplitude = (1.0f + 1.4f * accentLevel) * amplitude * attackLevel;
    }

    smoothedAmplitude += (targetAmplitude - smoothedAmplitude) * amplitudeCoefficient;
    // Values below 1e-6 are snapped to exact zero, so the glide towards silence ends rather than
    // shrinking forever.
    if (std::abs (smoothedAmplitude) < 1.0e-6f)
        smoothedAmplitude = 0.0f;
    frame.amplitude = smoothedAmplitude;
    return frame;
}
