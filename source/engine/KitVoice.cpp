/*
 * Sets up, loads, triggers and modulates one voice between frames. prepare derives everything that
 * depends on the rate and returns the voice to silence. loadParameters and takeChannelControls
 * write the base values and mark the modulation stale. triggerSingle always retunes; a positive
 * velocity also restarts the oscillators, noise, envelopes, attack and click, first capturing a
 * tail if the previous hit still rings. recomputeModulation, reached through applyLfo, either
 * rebuilds every effective value (reset, destination, commit) or recomputes only the LFO's
 * destination, counting each kind in its own serial.
 */
#include "KitVoice.h"

#include "EnginePatch.h"
#include "FastMath.h"

#include <bit>
#include <cmath>

namespace
{

juce::NormalisableRange<float> decayRange (float minimum, float maximum, float centre)
{
    juce::NormalisableRange<float> range (minimum, maximum);
    // The centre value maps to the middle of the normalised range: with 0.01 to 2 and centre 0.4,
    // 0.4 s sits at 0.5.
    range.setSkewForCentre (centre);
    return range;
}

} // namespace

KitVoice::KitVoice()
{
    // Runs with the member's default rate of 44100 Hz, so every derived value is valid before any
    // caller prepares the voice.
    prepare (sampleRate);
}

void KitVoice::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    // One sample at 8x the rate, e.g. 1/384000 s at 48000 Hz; highestFrequency is that rate's
    // Nyquist, 192000 Hz.
    oversampledPeriod = static_cast<float> (1.0 / (8.0 * sampleRate));
    highestFrequency = static_cast<float> (4.0 * sampleRate);
    // Forces the next applyLfo to do a full recomputation with the new rate.
    modulationStale = true;
    for (auto* envelope : { &vco1PitchEnvelope, &vco2PitchEnvelope, &amplitudeEnvelope, &filterEnvelope, &noiseEnvelope, &accentEnvelope })
    {
        envelope->setSampleRate (sampleRate);
        // Zero levels make isSounding false until the next hit.
        envelope->level = 0.0f;
    }
    accentEnvelope.setSeconds (0.025f);
    lfo.setSampleRate (sampleRate);

    // The 1 ms ramps step once per sample: 44 steps at 44100 Hz, 48 at 48000 Hz.
    const auto rampSteps = static_cast<int> (std::floor (0.001 * sampleRate));
    vco1PitchEnvelopeRamp.reset (rampSteps);
    vco2PitchEnvelopeRamp.reset (rampSteps);
    vco1FrequencyRamp.reset (rampSteps);
    vco2FrequencyRamp.reset (rampSteps);
    fmRamp.reset (rampSteps);
    // The ramps are set to their values outright, so nothing glides after prepare.
    vco1FrequencyRamp.setCurrentAndTargetValue (vco1HitFrequency);
    vco2FrequencyRamp.setCurrentAndTargetValue (vco2HitFrequency);
    fmRamp.setCurrentAndTargetValue (effective.fmAmount);
    // No attack is running: value 1 with 0 steps remaining.
    attack = AttackRamp { 1.0f, 1.0f, 0, 0.0f };

    smoothedAmplitude = 0.0f;
    smoothedFilterEnvelope = 0.0f;
    // 3 ms of tail, at least one sample: lround(132.3) = 132 at 44100 Hz.
    tailLength = std::max (1, static_cast<int> (std::lround (0.003 * sampleRate)));
    mainHistory.clear();
    tailHistory.clear();
    tailRemaining = 0;
    tailCapturedFlag = false;
    hitStarted = false;

    // A one-pole coefficient with a 1 ms time constant: 1 - exp(-1/48), about 0.0206, at 48000 Hz.
    amplitudeCoefficient = static_cast<float> (1.0 - std::exp (-1.0 / (0.001 * sampleRate)));
    filterAttackCoefficient = amplitudeCoefficient;

    colourState = 0.0f;
    pulsesRemaining = 0;
    pulseCountdown = 0;
    nextPulseLevel = 1.0f;
    pulseActive = false;
    pulsePosition = 0.0f;
    pulseAmplitude = 1.0f;

    // The ranges modulatedDecay moves the decay times in.
    vcoDecayRange = decayRange (0.01f, 2.0f, 0.4f);
    filterDecayRange = decayRange (0.01f, 10.0f, 1.5f);
    amplitudeDecayRange = decayRange (0.01f, 2.0f, 0.4f);
    noiseDecayRange = decayRange (0.005f, 2.0f, 0.3f);
    clickDecayRange = decayRange (0.005f, 0.2f, 0.035f);
}

float KitVoice::filterDecaySeconds (float baseSeconds) const noexcept
{
    // A higher velocity shortens the decay by the sensitivity: velocity 1 and sensitivity 0.5 turn
    // 0.4 s into 0.2 s. A product above 1 would go negative, so the result is held at 0.01 s or
    // more.
    return std::max (0.01f, (1.0f - velocity * base.velocitySensitivity) * baseSeconds);
}

void KitVoice::loadParameters (const kit::VoiceParameters& parameters) noexcept
{
    // The filter envelope takes its new time with the velocity sensitivity
    // of the previous load; a hit recomputes it with its own velocity.
    const float filterSeconds = filterDecaySeconds (parameters.vcfDecay);
    base = parameters;
    // The destination and the values loadParameters does not copy (such as vcfEgAmount and the
    // pitch offsets) wait for the next applyLfo.
    modulationStale = true;

    vco1PitchEnvelope.setSeconds (base.vco1Decay);
    vco2PitchEnvelope.setSeconds (base.vco2Decay);
    amplitudeEnvelope.setSeconds (base.vcaDecay);
    filterEnvelope.setSeconds (filterSeconds);
    noiseEnvelope.setSeconds (base.noiseDecay);

    // Copied straight away, so frames before the next recomputation already play the new values.
    // FM only sets the ramp's target and glides there over 1 ms.
    effective.fmAmount = base.fmAmount;
    fmRamp.setTargetValue (base.fmAmount);
    effective.vco1PitchEg = base.vco1PitchEg;
    effective.vco2PitchEg = base.vco2PitchEg;
    effective.vco1Level = base.vco1Level;
    effective.vco2Level = base.vco2Level;
    effective.clickTune = base.clickTune;
    effective.clickDecay = base.clickDecay;
    effective.clickLevel = base.clickLevel;
    effective.noiseLevel = base.noiseLevel;
    effective.noiseColour = base.noiseColour;
    effective.envelopeShape = base.envelopeShape;
    effective.noiseModulation = base.noiseModulation;
    effective.preDrive = base.preDrive;
    effective.postDrive = base.postDrive;

    lfo.setShape (base.lfoRate, base.lfoWave, base.lfoSync, base.lfoRetrigger);
}

void KitVoice::takeChannelControls (float vco1Level, float vco2Level, float preDrive, float postDrive) noexcept
{
    // Writing base as well lets the inline check in setChannelControls skip the same values next
    // sample. Marking the modulation stale puts an LFO on a level or drive back on top of the new
    // base.
    modulationStale = true;
    base.vco1Level = effective.vco1Level = vco1Level;
    base.vco2Level = effective.vco2Level = vco2Level;
    base.preDrive = effective.preDrive = preDrive;
    base.postDrive = effective.postDrive = postDrive;
}

void KitVoice::triggerSingle (float newNote, float newVelocity, bool accent) noexcept
{
    note = newNote;

    // applyLfo runs before the hit reads velocityScale, attackSeconds and effective.fmAmount
    // below, so a retriggered LFO's first output shapes this hit.
    if (lfo.retriggers())
        lfo.restart();
    applyLfo();

    // The retune glides over the ramp even when the velocity below ends the call.
    vco1HitFrequency = base.vco1Freq;
    vco2HitFrequency = base.vco2Freq;
    vco1FrequencyRamp.setTargetValue (vco1HitFrequency);
    vco2FrequencyRamp.setTargetValue (vco2HitFrequency);

    // A velocity that is not above 0 (or not a number) only retunes.
    if (! (newVelocity > 0.0f))
        return;

    // Metal mode keeps its 1 ms glide from the previous hit's pitch.
    const bool metal = base.vco1Wave == kit::kWaveMetal;
    // A hit jumps VCO2 to its pitch; VCO1 jumps too unless it is in metal mode.
    vco2FrequencyRamp.setCurrentAndTargetValue (vco2HitFrequency);
    if (! metal)
        vco1FrequencyRamp.setCurrentAndTargetValue (vco1HitFrequency);
    fmRamp.setCurrentAndTargetValue (effective.fmAmount);

    vco2PitchEnvelopeRamp.setCurrentAndTargetValue (0.0f);
    if (! metal)
        vco1PitchEnvelopeRamp.setCurrentAndTargetValue (0.0f);

    // Reseeding with the fixed seed makes every hit's noise start from the same point.
    noise = kit::WhiteNoise (kNoiseSeed);
    colourState = 0.0f;
    clickState = 0.0f;

    // Only an audible previous hit leaves a tail. hitStarted, cleared by beginFrame, makes a
    // second trigger within the same frame skip the capture, so the first hit's tail is not
    // overwritten by one that has not sounded.
    if (amplitudeEnvelope.level > 0.0001f && ! hitStarted)
        captureTail();

    hitStarted = true;
    vco1Phase = 0.0f;
    vco1Direction = 1.0f;
    vco2Phase = 0.0f;
    metalPhases.fill (0.0f);

    // The LFO's velocity scale (0 to 2) applies before the clamp: 0.8 × 1.5 = 1.2 is played as 1.
    velocity = std::clamp (newVelocity * velocityScale, 0.0f, 1.0f);
    // Velocity feeds filterDecaySeconds, so commitModulation must re-time the filter envelope.
    modulationStale = true;
    accentGain = accent ? 1.5f : 1.0f;
    // An accented 0.6 gives 1.5 × 0.6 = 0.9.
    accentVelocity = accentGain * velocity;
    accentEnvelope.level = accent ? 1.0f : 0.0f;

    vco1PitchEnvelope.level = 1.0f;
    vco2PitchEnvelope.level = 1.0f;
    filterEnvelope.setSeconds (filterDecaySeconds (base.vcfDecay));
    filterEnvelope.level = 1.0f;
    noiseEnvelope.level = 1.0f;

    // attackSeconds lies between 0.001 and 0.1 s: 0.001 s at 44100 Hz gives 44 steps of 1/44. With
    // fewer than one step, the attack starts fully open.
    const auto attackSteps = static_cast<int> (std::floor (attackSeconds * sampleRate));
    attack.target = 1.0f;
    if (attackSteps < 1)
    {
        attack.value = 1.0f;
        attack.remaining = 0;
    }
    else
    {
        attack.value = 0.0f;
        attack.remaining = attackSteps;
        attack.increment = 1.0f / static_cast<float> (attackSteps);
    }

    // The amplitude envelope starts at the clamped velocity; the accent gain is kept apart in
    // accentGain.
    amplitudeEnvelope.level = velocity;

    pulseActive = true;
    pulsePosition = 0.0f;
    pulseAmplitude = 1.0f;
}

void KitVoice::captureTail() noexcept
{
    // The tail takes over the smoothed amplitude and the history, and the new hit starts both from
    // nothing.
    tailAmplitude = smoothedAmplitude;
    smoothedAmplitude = 0.0f;
    tailHistory = mainHistory;
    mainHistory.clear();

    tail.vco1Phase = vco1Phase;
    tail.vco1Direction = vco1Direction;
    tail.vco2Phase = vco2Phase;
    tail.vco1Increment = lastVco1Increment;
    tail.vco2Increment = lastVco2Increment;
    tail.vco1Wave = renderedVco1Wave;
    tail.vco2Wave = renderedVco2Wave;
    // A metal VCO1 is not carried into the tail; its level there is 0.
    tail.vco1Level = renderedVco1Wave == kit::kWaveMetal ? 0.0f : renderedVco1Level;
    tail.vco2Level = renderedVco2Level;

    // The tail plays for tailLength samples.
    tailRemaining = tailLength;
    tailCapturedFlag = true;
}

void KitVoice::startPulseTrain (int remaining, int interval, float nextLevel) noexcept
{
    pulsesRemaining = remaining;
    pulseInterval = interval;
    // beginFrame counts down to 0 before firing. With interval 3, the first pulse fires on the
    // fourth beginFrame. Each pulse then resets the countdown to interval - 1, so later pulses
    // come every 3 frames.
    pulseCountdown = interval;
    nextPulseLevel = nextLevel;
}

float KitVoice::modulatedDecay (const juce::NormalisableRange<float>& range, float seconds, float modulation)
{
    // Half the modulation moves the normalised position: with twoM = 1, VCO decay 0.4 s goes from
    // 0.5 to 1.0, i.e. 2 s. Out-of-range decays are first clamped into the range.
    const float position = range.convertTo0to1 (std::clamp (seconds, range.start, range.end));
    return range.convertFrom0to1 (std::clamp (position + 0.5f * modulation, 0.0f, 1.0f));
}

// Flattened: with an LFO on, this runs for every voice on every sample.
[[gnu::flatten]] void KitVoice::recomputeModulation (std::uint32_t lfoBits) noexcept
{
    // Stored first, so applyLfo compares later outputs with this one, and modulateDestination
    // reads it.
    appliedLfoBits = lfoBits;

    if (modulationStale)
    {
        ++modulationSerial;
        modulationStale = false;
        // The destination builds on the reset base values, and commit hands the finished values to
        // the envelopes and ramps, so the order is fixed.
        resetModulation();
        modulateDestination();
        commitModulation();
        return;
    }

    // Only the LFO moved: every value outside its destination still holds
    // what the base values gave it, so only the destination is recomputed.
    ++destinationSerial;
    // Skipping resetModulation is only valid because the last full pass left every non-destination
    // value at its base.
    modulateDestination();
    commitDestination();
}

void KitVoice::resetModulation() noexcept
{
    effective.vcfEgAmount = base.vcfEgAmount;
    effective.fmAmount = base.fmAmount;
    effective.vco1Level = base.vco1Level;
    effective.vco2Level = base.vco2Level;
    effective.vco1PitchEg = base.vco1PitchEg;
    effective.vco2PitchEg = base.vco2PitchEg;
    effective.noiseLevel = base.noiseLevel;
    effective.noiseColour = base.noiseColour;
    effective.clickLevel = base.clickLevel;
    effective.clickTune = base.clickTune;
    effective.clickDecay = base.clickDecay;
    effective.noiseModulation = base.noiseModulation;
    effective.preDrive = base.preDrive;
    effective.postDrive = base.postDrive;
    effective.envelopeShape = base.envelopeShape;
    effective.cutoffOffset = 0.0f;
    effective.resonanceOffset = 0.0f;
    effective.commonPitch = 0.0f;
    effective.vco1Pitch = 0.0f;
    effective.vco2Pitch = 0.0f;
    velocityScale = 1.0f;
    retrigModulationValue = 0.0f;
    panModulationValue = 0.0f;
    // vcaEgAmount 0 to 1 maps to 0.001 to 0.1 s: 0.5 gives 0.0505 s.
    attackSeconds = 0.001f + 0.099f * base.vcaEgAmount;

    decays.vco1 = base.vco1Decay;
    decays.vco2 = base.vco2Decay;
    decays.amplitude = base.vcaDecay;
    decays.filter = base.vcfDecay;
    decays.noise = base.noiseDecay;
    // Remembers whether the last pass moved the noise decay, so commitModulation can restore its
    // base time once after the LFO moves elsewhere.
    noiseDecayWasModulated = noiseDecayModulated;
    noiseDecayModulated = false;
}

void KitVoice::modulateDestination() noexcept
{
    if (base.lfoDestination == kit::kLfoOff)
        return;

    // The output applyLfo has just read, kept as appliedLfoBits: working
    // out the wave a second time on every sample costs more than the rest
    // of a plain destination's update.
    const float m = std::bit_cast<float> (appliedLfoBits) * base.lfoAmount;
    const float twoM = 2.0f * m;
    switch (base.lfoDestination)
    {
        case kit::kLfoCutoff:       effective.cutoffOffset = 2.5f * m; break;
        case kit::kLfoRes:          effective.resonanceOffset = twoM; break;
        case kit::kLfoVcfEg:        effective.vcfEgAmount = std::clamp (base.vcfEgAmount + m, -1.0f, 1.0f); break;
        case kit::kLfoNoiseVcf:     effective.noiseModulation = std::clamp (base.noiseModulation + twoM, 0.0f, 1.0f); break;
        case kit::kLfoFmAmount:     effective.fmAmount = std::clamp (base.fmAmount + twoM, 0.0f, 1.0f); break;
        case kit::kLfoVco1Pitch:    effective.vco1Pitch = 48.0f * m; break;
        case kit::kLfoVco2Pitch:    effective.vco2Pitch = 48.0f * m; break;
        case kit::kLfoNoise:        effective.noiseLevel = std::clamp (base.noiseLevel + twoM, 0.0f, 1.0f); break;
        case kit::kLfoNoiseColour:  effective.noiseColour = std::clamp (base.noiseColour + twoM, -1.0f, 1.0f); break;
        case kit::kLfoClickLevel:   effective.clickLevel = std::clamp (base.clickLevel + twoM, 0.0f, 1.0f); break;
        case kit::kLfoVco1Decay:    decays.vco1 = modulatedDecay (vcoDecayRange, base.vco1Decay, twoM); break;
        case kit::kLfoVco2Decay:    decays.vco2 = modulatedDecay (vcoDecayRange, base.vco2Decay, twoM); break;
        case kit::kLfoVcfDecay:     decays.filter = modulatedDecay (filterDecayRange, base.vcfDecay, twoM); break;
        case kit::kLfoVcaDecay:     decays.amplitude = modulatedDecay (amplitudeDecayRange, base.vcaDecay, twoM); break;
        case kit::kLfoVcaEg:        attackSeconds = 0.001f + 0.099f * std::clamp (base.vcaEgAmount + m, 0.0f, 1.0f); break;
        // Each unit of m moves the drive by 6.75, within 1 to 10.
        case kit::kLfoPreDrive:     effective.preDrive = std::clamp (base.preDrive + 6.75f * m, 1.0f, 10.0f); break;
        case kit::kLfoPostDrive:    effective.postDrive = std::clamp (base.postDrive + 6.75f * m, 1.0f, 10.0f); break;
        case kit::kLfoUntz:         effective.envelopeShape = std::clamp (base.envelopeShape + twoM, -1.0f, 1.0f); break;
        // twoM is applied as octaves: m = 0.5 doubles the click tune, held within 20 to 8000.
        case kit::kLfoClickTune:    effective.clickTune = std::clamp (base.clickTune * kit::fastExp2 (twoM), 20.0f, 8000.0f); break;
        case kit::kLfoNoiseDecay:
            decays.noise = modulatedDecay (noiseDecayRange, base.noiseDecay, twoM);
            noiseDecayModulated = true;
            break;
        case kit::kLfoClickDecay:   effective.clickDecay = modulatedDecay (clickDecayRange, base.clickDecay, twoM); break;
        case kit::kLfoRetrig:       retrigModulationValue = twoM; break;
        // m = -0.25 plays hits at 0.75 of their velocity; the scale takes effect at the next
        // trigger.
        case kit::kLfoVelocity:     velocityScale = std::clamp (1.0f + m, 0.0f, 2.0f); break;
        case kit::kLfoPan:          panModulationValue = std::clamp (m, -1.0f, 1.0f); break;
        case kit::kLfoTune:         effective.commonPitch = 48.0f * m; break;
        case kit::kLfoVco1Level:    effective.vco1Level = std::clamp (base.vco1Level + twoM, 0.0f, 1.0f); break;
        case kit::kLfoVco2Level:    effective.vco2Level = std::clamp (base.vco2Level + twoM, 0.0f, 1.0f); break;
        case kit::kLfoVco1PitchEg:  effective.vco1PitchEg = std::clamp (base.vco1PitchEg + 60.0f * m, -60.0f, 60.0f); break;
        case kit::kLfoVco2PitchEg:  effective.vco2PitchEg = std::clamp (base.vco2PitchEg + 60.0f * m, -60.0f, 60.0f); break;
        default: break;
    }
}

void KitVoice::commitModulation() noexcept
{
    // Decay times are handed to the envelopes once, after the destination
    // has had its say, so a modulated decay costs one coefficient update.
    fmRamp.setTargetValue (effective.fmAmount);
    // The filter time again goes through velocity, so a new hit or an LFO move on velocity
    // re-times it.
    vco1PitchEnvelope.setSeconds (decays.vco1);
    vco2PitchEnvelope.setSeconds (decays.vco2);
    amplitudeEnvelope.setSeconds (decays.amplitude);
    filterEnvelope.setSeconds (filterDecaySeconds (decays.filter));
    // The noise envelope keeps the time it was given at load unless the LFO
    // moves it; once the LFO lets go it returns to the base time.
    if (noiseDecayModulated || noiseDecayWasModulated)
        noiseEnvelope.setSeconds (decays.noise);
}

void KitVoice::commitDestination() noexcept
{
    // Only destinations that live in an envelope or ramp need handing over. The rest are read from
    // effective, or, like attackSeconds, are read at the next trigger.
    switch (base.lfoDestination)
    {
        case kit::kLfoFmAmount:   fmRamp.setTargetValue (effective.fmAmount); break;
        case kit::kLfoVco1Decay:  vco1PitchEnvelope.setSeconds (decays.vco1); break;
        case kit::kLfoVco2Decay:  vco2PitchEnvelope.setSeconds (decays.vco2); break;
        case kit::kLfoVcaDecay:   amplitudeEnvelope.setSeconds (decays.amplitude); break;
        case kit::kLfoVcfDecay:   filterEnvelope.setSeconds (filterDecaySeconds (decays.filter)); break;
        case kit::kLfoNoiseDecay: noiseEnvelope.setSeconds (decays.noise); break;
        default: break;
    }
}

float KitVoice::renderOscillatorSample (int wave, float phase, float increment) noexcept
{
    // A thin static wrapper over the shared oscillator shape function.
    return kit::oscillatorSample (wave, phase, increment);
}

float KitVoice::renderMetalSample (std::array<float, 6>& phases, float increment) noexcept
{
    return kit::metalSample (phases, increment);
}
