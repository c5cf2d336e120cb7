/*
 * Renders the bank's eight voices side by side in vector lanes. load and store move one KitVoice's
 * evolving state (envelope levels, attack, smoothing, ramps, noise) into and out of its lane.
 * gather refreshes the values the voice's LFO and controls move, through gatherAll or
 * gatherDestination. In each frame, beginFrame decays the envelopes and works out the frequencies,
 * amplitude, accent and attack. The voices then fill the white noise and click into the Frame, and
 * finishFrame colours the noise, fills the Outputs and smooths the amplitude. Lanes outside the
 * masks keep their state unchanged.
 */
#include "FrameLanes.h"

#include "EnginePatch.h"
#include "LaneMath.h"

#include <cmath>

namespace kit
{

namespace
{

// Eight lanes: the loops below take two passes with Float4 and one with Float8.
constexpr int kLanes = FrameLanes::kLanes;

// bendEnvelope of the voice, lane by lane.
template <typename V>
KIT_LANE_INLINE V bendEnvelope (V x, V shape, V depth) noexcept
{
    // Computes x * (1 + shape * depth * 4x(1 - x)), clamped to 0..1. The bend is widest at x = 0.5
    // and leaves 0 and 1 in place. For example, x = 0.5, shape = 1 and depth = 0.72 give (0.72 +
    // 1) * 0.5 = 0.86, while a negative shape pulls the middle down.
    return lanes::clamp ((shape * depth * 4.0f * x * (1.0f - x) + 1.0f) * x, lanes::broadcast<V> (0.0f), lanes::broadcast<V> (1.0f));
}

// std::max (a, b) lane by lane (b only when a is strictly smaller).
template <typename V>
KIT_LANE_INLINE V larger (V a, V b) noexcept
{
    return lanes::select (a < b, b, a);
}

} // namespace

void FrameLanes::load (const KitVoice& voice, int lane) noexcept
{
    const DecayEnvelope* envelopes[kEnvelopes] = { &voice.vco1PitchEnvelope, &voice.vco2PitchEnvelope, &voice.amplitudeEnvelope,
                                                   &voice.filterEnvelope, &voice.noiseEnvelope, &voice.accentEnvelope };
    for (int e = 0; e < kEnvelopes; ++e)
        level[e][lane] = envelopes[e]->level;
    attackValue[lane] = voice.attack.value;
    attackTarget[lane] = voice.attack.target;
    attackIncrement[lane] = voice.attack.increment;
    attackRemaining[lane] = voice.attack.remaining;
    smoothedFilterEnvelope[lane] = voice.smoothedFilterEnvelope;
    smoothedAmplitude[lane] = voice.smoothedAmplitude;
    colourState[lane] = voice.colourState;
    pitchRamp1.load (voice.vco1PitchEnvelopeRamp, lane);
    pitchRamp2.load (voice.vco2PitchEnvelopeRamp, lane);
    fmRamp.load (voice.fmRamp, lane);
    frequencyRamp1.load (voice.vco1FrequencyRamp, lane);
    frequencyRamp2.load (voice.vco2FrequencyRamp, lane);
    noise.load (voice.noise, lane);

    velocity[lane] = voice.velocity;
    accentVelocity[lane] = voice.accentVelocity;
    accentGain[lane] = voice.accentGain;
    amplitudeCoefficient[lane] = voice.amplitudeCoefficient;
    filterAttackCoefficient[lane] = voice.filterAttackCoefficient;
    highestFrequency[lane] = voice.highestFrequency;
    egShape[lane] = voice.base.egShape;
    // True is stored as -1, all bits set, so the array loads directly as a lane mask through
    // loadMask.
    noiseBypass[lane] = voice.base.noiseBypassesFilter ? -1 : 0;
    clickBypass[lane] = voice.base.clickBypassesFilter ? -1 : 0;
    handedVco1Level[lane] = voice.base.vco1Level;
    handedVco2Level[lane] = voice.base.vco2Level;
    handedPreDrive[lane] = voice.base.preDrive;
    handedPostDrive[lane] = voice.base.postDrive;
    // The gathered values in this lane still belong to whatever voice used it before, so the next
    // gather must run gatherAll whatever the serials say.
    gatherDue |= 1u << lane;
}

// Only the state the lanes evolve goes back to the voice. The hit values and the gathered values
// are read from the voice, so they are already there.
void FrameLanes::store (KitVoice& voice, int lane) const noexcept
{
    DecayEnvelope* envelopes[kEnvelopes] = { &voice.vco1PitchEnvelope, &voice.vco2PitchEnvelope, &voice.amplitudeEnvelope,
                                             &voice.filterEnvelope, &voice.noiseEnvelope, &voice.accentEnvelope };
    for (int e = 0; e < kEnvelopes; ++e)
        envelopes[e]->level = level[e][lane];
    voice.attack.value = attackValue[lane];
    voice.attack.target = attackTarget[lane];
    voice.attack.increment = attackIncrement[lane];
    voice.attack.remaining = attackRemaining[lane];
    voice.smoothedFilterEnvelope = smoothedFilterEnvelope[lane];
    voice.smoothedAmplitude = smoothedAmplitude[lane];
    voice.colourState = colourState[lane];
    pitchRamp1.store (voice.vco1PitchEnvelopeRamp, lane);
    pitchRamp2.store (voice.vco2PitchEnvelopeRamp, lane);
    fmRamp.store (voice.fmRamp, lane);
    frequencyRamp1.store (voice.vco1FrequencyRamp, lane);
    frequencyRamp2.store (voice.vco2FrequencyRamp, lane);
    noise.store (voice.noise, lane);
}

// Only the LFO's destination moved (KitVoice::modulateDestination and
// commitDestination): the one value it changes, where the lanes hold it.
void FrameLanes::gatherDestination (const KitVoice& voice, int lane) noexcept
{
    const auto& effective = voice.effective;
    switch (voice.base.lfoDestination)
    {
        case kLfoCutoff:       cutoffOffset[lane] = effective.cutoffOffset; break;
        case kLfoRes:          resonanceOffset[lane] = effective.resonanceOffset; break;
        case kLfoVcfEg:        filterEnvelopeAmount[lane] = effective.vcfEgAmount; break;
        case kLfoNoiseVcf:     noiseModulation[lane] = effective.noiseModulation; break;
        case kLfoFmAmount:     fmAmount[lane] = effective.fmAmount; break;
        case kLfoVco1Pitch:    vco1Pitch[lane] = effective.vco1Pitch; break;
        case kLfoVco2Pitch:    vco2Pitch[lane] = effective.vco2Pitch; break;
        case kLfoNoise:        noiseLevel[lane] = effective.noiseLevel; break;
        case kLfoNoiseColour:  noiseColour[lane] = effective.noiseColour; break;
        // Decay destinations hand over the voice's coefficient, since the envelope's exp is worked
        // out on the voice side.
        case kLfoVco1Decay:    coefficient[kVco1Pitch][lane] = voice.vco1PitchEnvelope.coefficient; break;
        case kLfoVco2Decay:    coefficient[kVco2Pitch][lane] = voice.vco2PitchEnvelope.coefficient; break;
        case kLfoVcfDecay:     coefficient[kFilter][lane] = voice.filterEnvelope.coefficient; break;
        case kLfoVcaDecay:     coefficient[kAmplitude][lane] = voice.amplitudeEnvelope.coefficient; break;
        case kLfoNoiseDecay:   coefficient[kNoise][lane] = voice.noiseEnvelope.coefficient; break;
        case kLfoPreDrive:     preDrive[lane] = effective.preDrive; break;
        case kLfoPostDrive:    postDrive[lane] = effective.postDrive; break;
        case kLfoUntz:         envelopeShape[lane] = effective.envelopeShape; break;
        case kLfoTune:         commonPitch[lane] = effective.commonPitch; break;
        case kLfoVco1PitchEg:  vco1PitchEg[lane] = effective.vco1PitchEg; break;
        case kLfoVco2PitchEg:  vco2PitchEg[lane] = effective.vco2PitchEg; break;
        case kLfoVco1Level:    vco1Level[lane] = effective.vco1Level; break;
        case kLfoVco2Level:    vco2Level[lane] = effective.vco2Level; break;
        default:               break; // the click, attack, pan and hit values stay with the voice
    }
}

// Unlike gatherDestination, this also takes the accent and amplitude coefficients and every
// effective value. The handed channel controls are not touched here; load and movedChannelControls
// set them.
void FrameLanes::gatherAll (const KitVoice& voice, int lane) noexcept
{
    coefficient[kVco1Pitch][lane] = voice.vco1PitchEnvelope.coefficient;
    coefficient[kVco2Pitch][lane] = voice.vco2PitchEnvelope.coefficient;
    coefficient[kAmplitude][lane] = voice.amplitudeEnvelope.coefficient;
    coefficient[kFilter][lane] = voice.filterEnvelope.coefficient;
    coefficient[kNoise][lane] = voice.noiseEnvelope.coefficient;
    coefficient[kAccent][lane] = voice.accentEnvelope.coefficient;
    const auto& effective = voice.effective;
    filterEnvelopeAmount[lane] = effective.vcfEgAmount;
    cutoffOffset[lane] = effective.cutoffOffset;
    resonanceOffset[lane] = effective.resonanceOffset;
    noiseModulation[lane] = effective.noiseModulation;
    preDrive[lane] = effective.preDrive;
    postDrive[lane] = effective.postDrive;
    envelopeShape[lane] = effective.envelopeShape;
    commonPitch[lane] = effective.commonPitch;
    vco1Pitch[lane] = effective.vco1Pitch;
    vco2Pitch[lane] = effective.vco2Pitch;
    vco1PitchEg[lane] = effective.vco1PitchEg;
    vco2PitchEg[lane] = effective.vco2PitchEg;
    noiseColour[lane] = effective.noiseColour;
    noiseLevel[lane] = effective.noiseLevel;
    fmAmount[lane] = effective.fmAmount;
    vco1Level[lane] = effective.vco1Level;
    vco2Level[lane] = effective.vco2Level;
}

// Works four lanes at a time. A masked lane stays only while its amplitude level is above 0.0001,
// so a level of exactly 0.0001 counts as silent.
std::uint32_t FrameLanes::soundingLanes (std::uint32_t mask) const noexcept
{
    std::uint32_t sounding = 0;
    for (int o = 0; o < kLanes; o += 4)
        sounding |= lanes::bitsOfMask (lanes::maskOfBits (mask, o) & ~(lanes::load (level[kAmplitude] + o) <= lanes::broadcast (0.0001f)), o);
    return sounding;
}

template <typename V>
KIT_LANE_INLINE void FrameLanes::beginFrameLanes (std::uint32_t running, std::uint32_t sounding, Frame& frame) noexcept
{
    using M = lanes::MaskOf<V>;
    // The FM ramp's target follows the LFO's effective amount on every
    // running voice, as the voice's applyLfo keeps it.
    fmRamp.setTargets<V> (fmAmount, running);
    // Nothing sounds, so the envelopes and ramps keep their state. Only the FM targets, set above,
    // move.
    if (sounding == 0)
        return;

    // Each sounding lane's six envelope levels are multiplied by their coefficients. Lanes that
    // are not sounding keep their levels.
    for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
    {
        const M on = lanes::maskOfBits<V> (sounding, o);
        for (int e = 0; e < kEnvelopes; ++e)
        {
            const V now = lanes::load<V> (level[e] + o);
            lanes::store (level[e] + o, lanes::select (on, now * lanes::load<V> (coefficient[e] + o), now));
        }
    }

    // p1, p2 and frequency1 are only needed within this pass. frequency2 and fm go into the frame
    // for the oscillators.
    alignas (32) float p1[kLanes], p2[kLanes], frequency1[kLanes];
    // The pitch ramps chase the envelope levels just decayed, so the ramps step from one envelope
    // value toward the next.
    pitchRamp1.setTargets<V> (level[kVco1Pitch], sounding);
    pitchRamp2.setTargets<V> (level[kVco2Pitch], sounding);
    pitchRamp1.next<V> (sounding, p1);
    pitchRamp2.next<V> (sounding, p2);
    frequencyRamp1.next<V> (sounding, frequency1);
    frequencyRamp2.next<V> (sounding, frame.frequency2);
    fmRamp.next<V> (sounding, frame.fm);

    const V zero = lanes::broadcast<V> (0.0f);
    const V one = lanes::broadcast<V> (1.0f);
    for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
    {
        const M on = lanes::maskOfBits<V> (sounding, o);
        const V shape = lanes::load<V> (envelopeShape + o);
        // A lane bends only when |shape| >= 0.0001. anyBend skips the whole block when no sounding
        // lane bends.
        const M bend = lanes::absolute (shape) >= lanes::broadcast<V> (0.0001f);
        const bool anyBend = lanes::any (on & bend);

        V amplitude = lanes::load<V> (level[kAmplitude] + o);
        V filterLevel = lanes::load<V> (level[kFilter] + o);
        if (anyBend)
        {
            // The bend works on the envelope taken as 0..1, so the amplitude is divided by the
            // velocity first and multiplied back afterwards. The 1e-6 floor keeps a zero velocity
            // from dividing by zero. For example, velocity 0.5, level 0.25 and shape 1 give x =
            // 0.5, then 0.86 * 0.5 = 0.43.
            const V scale = larger (lanes::load<V> (velocity + o), lanes::broadcast<V> (1.0e-6f));
            amplitude = lanes::select (bend, bendEnvelope (lanes::clamp (amplitude / scale, zero, one), shape, lanes::broadcast<V> (0.72f)) * scale, amplitude);
            // The filter envelope bends with depth 0.32 for positive shapes and 0.28 for negative
            // ones. It is not divided by the velocity, only clamped to 0..1.
            const V depth = lanes::select (shape >= zero, lanes::broadcast<V> (0.32f), lanes::broadcast<V> (0.28f));
            filterLevel = lanes::select (bend, bendEnvelope (lanes::clamp (filterLevel, zero, one), shape, depth), filterLevel);
        }
        lanes::store (frame.amplitude + o, amplitude);
        lanes::store (frame.accent + o, lanes::load<V> (level[kAccent] + o));

        // The attack ramp counts down to its target.
        const M remaining = lanes::loadMask<V> (attackRemaining + o);
        // The attack counts in whole frames rather than by float comparison, so it ends on an
        // exact frame and lands exactly on its target.
        const M attacking = on & (remaining > 0);
        V attack = lanes::load<V> (attackValue + o);
        if (lanes::any (attacking))
        {
            attack = lanes::select (attacking, attack + lanes::load<V> (attackIncrement + o), attack);
            // Adding the mask subtracts 1 from each attacking lane. For example, with remaining =
            // 3 and increment 0.1 from 0.7, the third frame reaches 0 and the value becomes
            // attackTarget itself, not a rounded 1.0000001.
            const M left = remaining + attacking; // a true mask lane is -1
            attack = lanes::select (attacking & (left == 0), lanes::load<V> (attackTarget + o), attack);
            lanes::storeMask (attackRemaining + o, left);
            lanes::store (attackValue + o, attack);
        }
        lanes::store (frame.attack + o, attack);

        const V smoothed = lanes::load<V> (smoothedFilterEnvelope + o);
        // The smoothed filter envelope only lags when rising, by the fraction
        // filterAttackCoefficient each frame. For example, smoothed 0.2, level 0.6 and coefficient
        // 0.1 give 0.24. A falling level is taken at once.
        const V rising = smoothed + (filterLevel - smoothed) * lanes::load<V> (filterAttackCoefficient + o);
        lanes::store (smoothedFilterEnvelope + o, lanes::select (on, lanes::select (filterLevel > smoothed, rising, filterLevel), smoothed));

        // The pitch envelopes' curve: squared (exp), square root (log) or
        // straight.
        V pitch1 = lanes::load<V> (p1 + o);
        // Squaring is cheap and done for all lanes. The square root is taken per element, only in
        // sounding lanes with the log curve, and negatives are clamped to 0 first.
        V pitch2 = lanes::load<V> (p2 + o);
        const M curve = lanes::loadMask<V> (egShape + o);
        const M squared = curve == static_cast<std::int32_t> (kEgExp);
        pitch1 = lanes::select (squared, pitch1 * pitch1, pitch1);
        pitch2 = lanes::select (squared, pitch2 * pitch2, pitch2);
        const M root = on & (curve == static_cast<std::int32_t> (kEgLog));
        if (lanes::any (root))
            for (int l = 0; l < lanes::widthOf<V>; ++l)
                if (root[l] != 0)
                {
                    pitch1[l] = std::sqrt (std::max (pitch1[l], 0.0f));
                    pitch2[l] = std::sqrt (std::max (pitch2[l], 0.0f));
                }

        // One exp2 per oscillator: the LFO offsets and the pitch envelope
        // are summed in semitones before the conversion.
        const V velocityScale = lanes::load<V> (accentVelocity + o);
        // The pitch envelope's depth is scaled by accentVelocity. For example, common = 12 with
        // the other terms 0 gives exp2(1) = 2, one octave up.
        const V common = lanes::load<V> (commonPitch + o);
        const V ratio1 = lanes::exp2 ((common + lanes::load<V> (vco1Pitch + o) + lanes::load<V> (vco1PitchEg + o) * pitch1 * velocityScale) * (1.0f / 12.0f));
        const V ratio2 = lanes::exp2 ((common + lanes::load<V> (vco2Pitch + o) + lanes::load<V> (vco2PitchEg + o) * pitch2 * velocityScale) * (1.0f / 12.0f));
        // Both oscillator frequencies are capped at the voice's highestFrequency. A raw value
        // equal to the cap passes unchanged.
        const V top = lanes::load<V> (highestFrequency + o);
        const V raw1 = lanes::load<V> (frequency1 + o) * ratio1;
        const V raw2 = lanes::load<V> (frame.frequency2 + o) * ratio2;
        lanes::store (frame.f1 + o, lanes::select (top < raw1, top, raw1));
        lanes::store (frame.f2 + o, lanes::select (top < raw2, top, raw2));
    }
}

template <typename V>
KIT_LANE_INLINE void FrameLanes::finishFrameLanes (std::uint32_t running, std::uint32_t sounding, const Frame& frame, const Outputs& out) noexcept
{
    using M = lanes::MaskOf<V>;
    const V zero = lanes::broadcast<V> (0.0f);
    for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
    {
        const M active = lanes::maskOfBits<V> (running, o);
        const M on = lanes::maskOfBits<V> (sounding, o);
        // Lanes that render but no longer sound. Their noise filter state and smoothed filter
        // envelope are reset to 0, and their amplitude glides toward 0.
        const M silent = active & ~on;

        // Noise colour: a one-pole low-pass (colour below 0) or the white
        // noise minus it (above 0); near 0 the noise stays white.
        const V white = lanes::loadSingles<V> (frame.white + o);
        const V colour = lanes::load<V> (noiseColour + o);
        // A colour within ±0.001 passes the white noise through, and the filter state follows it.
        // A dark colour uses a = -0.97 * colour, so -0.5 gives 0.485 * state + 0.515 * white. A
        // bright colour uses a = 1 - 0.65 * colour, and the output is white minus that low-pass:
        // colour 1 gives a = 0.35.
        const M plain = lanes::absolute (colour) <= lanes::broadcast<V> (0.001f);
        const M dark = colour < zero;
        const V a = lanes::select (dark, -0.97f * colour, 1.0f - 0.65f * colour);
        const V state = lanes::load<V> (colourState + o);
        const V filtered = lanes::select (plain, white, state * a + (1.0f - a) * white);
        const V coloured = lanes::select (plain, white, lanes::select (dark, filtered, white - filtered));
        // The filter state advances only in sounding lanes, is cleared in silent running lanes,
        // and is kept elsewhere.
        lanes::store (colourState + o, lanes::select (on, filtered, lanes::select (silent, zero, state)));

        // The noise sample is the envelope level times the coloured noise times the effective
        // noise level.
        const V noise = lanes::load<V> (level[kNoise] + o) * coloured * lanes::load<V> (noiseLevel + o);
        const V click = lanes::loadSingles<V> (frame.click + o);
        const M noiseBypasses = lanes::loadMask<V> (noiseBypass + o);
        const M clickBypasses = lanes::loadMask<V> (clickBypass + o);
        lanes::store (out.noiseIntoFilter + o, lanes::select (noiseBypasses, zero, noise));
        lanes::store (out.clickIntoFilter + o, lanes::select (clickBypasses, zero, click));
        // Noise that bypasses the filter is output only while the lane sounds. A bypassing click
        // is output in any running lane, scaled by accentGain.
        lanes::store (out.noiseBypass + o, lanes::select (on & noiseBypasses, noise, zero));
        lanes::store (out.clickBypass + o, lanes::select (active & clickBypasses, click * lanes::load<V> (accentGain + o), zero));

        // The smoothed filter envelope is cleared in silent running lanes. The channel gets it
        // scaled by accentVelocity, in sounding lanes only.
        const V smoothedFilter = lanes::select (silent, zero, lanes::load<V> (smoothedFilterEnvelope + o));
        lanes::store (smoothedFilterEnvelope + o, smoothedFilter);
        lanes::store (out.filterEnvelope + o, lanes::select (on, smoothedFilter * lanes::load<V> (accentVelocity + o), zero));

        // An accent of a raises the level by 1 + 1.4a; for example, accent 0.5 gives 1.7 times the
        // amplitude times the attack. Lanes that are not sounding aim at 0.
        const V target = lanes::select (on, (1.0f + 1.4f * lanes::load<V> (frame.accent + o)) * lanes::load<V> (frame.amplitude + o) * lanes::load<V> (frame.attack + o), zero);
        const V amplitude = lanes::load<V> (smoothedAmplitude + o);
        V glided = amplitude + (target - amplitude) * lanes::load<V> (amplitudeCoefficient + o);
        // Without snapping below 1e-6, the one-pole glide would shrink toward 0 without ever
        // reaching it.
        glided = lanes::select (lanes::absolute (glided) < lanes::broadcast<V> (1.0e-6f), zero, glided);
        // Lanes that do not run keep their smoothed amplitude and output 0.
        const V next = lanes::select (active, glided, amplitude);
        lanes::store (smoothedAmplitude + o, next);
        lanes::store (out.amplitude + o, lanes::select (active, next, zero));
    }
}

// Each specialisation gives a declared width its body and forwards to the shared template.
template <>
KIT_LANE_CLONES void FrameLanes::beginFrame<lanes::Float4> (std::uint32_t running, std::uint32_t sounding, Frame& frame) noexcept
{
    beginFrameLanes<lanes::Float4> (running, sounding, frame);
}

template <>
KIT_LANE_CLONES void FrameLanes::finishFrame<lanes::Float4> (std::uint32_t running, std::uint32_t sounding, const Frame& frame, const Outputs& out) noexcept
{
    finishFrameLanes<lanes::Float4> (running, sounding, frame, out);
}

#if KIT_WIDE_LANES
// Built only with KIT_WIDE_LANES. The header leaves the choice to the caller, where
// lanes::wideLanesAvailable reports 256-bit vectors.
template <>
KIT_LANE_WIDE void FrameLanes::beginFrame<lanes::Float8> (std::uint32_t running, std::uint32_t sounding, Frame& frame) noexcept
{
    beginFrameLanes<lanes::Float8> (running, sounding, frame);
}

template <>
KIT_LANE_WIDE void FrameLanes::finishFrame<lanes::Float8> (std::uint32_t running, std::uint32_t sounding, const Frame& frame, const Outputs& out) noexcept
{
    finishFrameLanes<lanes::Float8> (running, sounding, frame, out);
}
#endif

} // namespace kit
