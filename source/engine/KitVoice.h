#pragma once

#include "DecayEnvelope.h"
#include "FastMath.h"
#include "LaneMath.h"
#include "OscHistory.h"
#include "OscillatorShapes.h"
#include "ParameterRamp.h"
#include "VoiceFrame.h"
#include "VoiceLfo.h"
#include "VoiceParameters.h"
#include "WhiteNoise.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <bit>
#include <cstdint>

namespace kit
{
struct FrameLanes;
}

// One analog-modelled drum voice: two oscillators at 8x the sample rate (VCO1
// with a metallic mode), noise with a colour filter, a repeatable click burst,
// five decay envelopes plus accent and attack, and an LFO with thirty
// destinations. It produces the pre-filter signal and the control values of
// one sample at a time; the voice channel finishes the sample.
class KitVoice
{
public:
    static constexpr std::array<float, 6> kMetalRatios = kit::kMetalPartialRatios;
    static constexpr std::array<float, 31> kOscDecimatorCoeffs = kit::kOscDecimatorTaps;

    KitVoice();

    // Sets the sample rate everywhere and returns the voice to silence.
    void prepare (double newSampleRate) noexcept;

    // Loads the base values of the next (or the ringing) hit.
    void loadParameters (const kit::VoiceParameters& parameters) noexcept;
    // The voice channel's level and drive ramps override the base values.
    // Inline: settled ramps hand over the same values sample after sample,
    // and the effective values derived from them are then still current.
    void setChannelControls (float vco1Level, float vco2Level, float preDrive, float postDrive) noexcept
    {
        if (vco1Level != base.vco1Level || vco2Level != base.vco2Level || preDrive != base.preDrive || postDrive != base.postDrive)
            takeChannelControls (vco1Level, vco2Level, preDrive, postDrive);
    }

    void triggerSingle (float note, float velocity, bool accent) noexcept;
    kit::VoiceFrame processFrame() noexcept;

    // processFrame's per-voice parts, for the bank, which runs the envelopes
    // and ramps of all its voices in vector lanes around them: the click
    // pulses and the LFO at the start of every frame; the white noise of a
    // sounding frame and the click of every frame; and the oscillators.
    void beginFrame() noexcept
    {
        if (pulsesRemaining > 0)
        {
            if (pulseCountdown >= 1)
            {
                --pulseCountdown;
            }
            else
            {
                pulseActive = true;
                pulsePosition = 0.0f;
                pulseAmplitude = nextPulseLevel;
                nextPulseLevel *= base.pulseFalloff;
                pulseCountdown = pulseInterval - 1;
                --pulsesRemaining;
            }
        }

        applyLfo();
        hitStarted = false;
    }
    float renderNoise() noexcept { return noise.next(); }
    // Inline: most frames of most voices have no click pulse running. A
    // running pulse draws its own white noise after the frame's.
    float renderClick() noexcept { return pulseActive ? renderPulse (clickDrawsNoise() ? noise.next() : 0.0f) : 0.0f; }
    // The same in parts, for the bank, which draws the voices' noise
    // together: whether a click pulse runs, whether it draws noise, and the
    // pulse's sample from the white value the voice's noise gave it (0 where
    // it draws none).
    bool clickRunning() const noexcept { return pulseActive; }
    bool clickDrawsNoise() const noexcept { return pulseActive && effective.clickLevel > 0.0f; }
    float renderClick (float white) noexcept { return renderPulse (white); }
    // Whether beginFrame has anything to do in the coming frames: click
    // pulses to fire or running, an LFO that moves a value, or values to
    // work out again after a hit or a change. A voice without any needs
    // neither beginFrame nor the click until its next hit or change.
    bool needsFrameWork() const noexcept
    {
        return base.lfoDestination != kit::kLfoOff || pulsesRemaining > 0 || pulseActive || modulationStale || hitStarted;
    }
    // The levels the oscillators of this frame play at.
    float vco1Level() const noexcept { return effective.vco1Level; }
    float vco2Level() const noexcept { return effective.vco2Level; }

    // One output sample of both oscillators at the given levels, returned,
    // and of a retriggered hit's tail (into frame.tail and frame.tailGain).
    // The oscillators work on their frames of sub-samples V at a time
    // (lanes::Float4 or, built for processors with 256-bit vectors, Float8).
    template <typename V = kit::lanes::Float4>
    float renderOscillators (float f1, float f2, float frequency2, float fm, float level1, float level2, kit::VoiceFrame& frame) noexcept;
    // A frame that does not sound clears the oscillators' history and any
    // tail.
    void silenceOscillators() noexcept
    {
        mainHistory.clear();
        tailRemaining = 0;
    }
    // The oscillators of a bank's voices over a run of samples, voice by
    // voice: each voice renders (or silences) its oscillators for every
    // sample of the run in turn, with its state at hand, rather than
    // taking turns with the other voices sample by sample.
    template <typename V = kit::lanes::Float4>
    static void renderOscillatorRun (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept;

    void setTempo (double bpm) noexcept { lfo.setTempo (bpm); }
    void advanceLfo (double beatPosition) noexcept { lfo.advance (beatPosition); }
    // The same as advancing sample by sample up to lastBeatPosition, for voices that are idle for a whole block.
    void advanceLfoBy (int samples, double lastBeatPosition) noexcept { lfo.advanceBy (samples, lastBeatPosition); }
    // Recomputes the effective values when the base values, the velocity or
    // (with a destination) the LFO's output changed; inline, as most samples
    // change none of them.
    void applyLfo() noexcept
    {
        if (modulationStale)
            return recomputeModulation (std::bit_cast<std::uint32_t> (lfo.output()));
        if (base.lfoDestination == kit::kLfoOff)
            return;
        const auto lfoBits = std::bit_cast<std::uint32_t> (lfo.output());
        if (lfoBits != appliedLfoBits)
            recomputeModulation (lfoBits);
    }

    // Amplitude envelope still audible, click pulses still to fire, or a
    // click pulse still running.
    bool isSounding() const noexcept { return amplitudeEnvelope.level > 0.0001f || pulsesRemaining > 0 || pulseActive; }

    static float modulatedDecay (const juce::NormalisableRange<float>& range, float seconds, float modulation);
    static float renderOscillatorSample (int wave, float phase, float increment) noexcept;
    static float renderMetalSample (std::array<float, 6>& phases, float increment) noexcept;
    float renderTailSample() noexcept;

    // What starting a hit reads and writes around triggerSingle.
    int pulseCount() const noexcept { return base.pulseCount; }
    float pulseSpacing() const noexcept { return base.pulseSpacing; }
    float pulseFalloff() const noexcept { return base.pulseFalloff; }
    int lfoDestination() const noexcept { return base.lfoDestination; }
    float retrigModulation() const noexcept { return retrigModulationValue; }
    float panModulation() const noexcept { return panModulationValue; }
    void startPulseTrain (int remaining, int interval, float nextLevel) noexcept;
    bool tailCaptured() const noexcept { return tailCapturedFlag; }
    void clearTailCaptured() noexcept { tailCapturedFlag = false; }

private:
    // Holds the bank's voices' envelopes and ramps in lanes.
    friend struct kit::FrameLanes;

    using LinearRamp = kit::LinearRamp;
    using FrequencyRamp = kit::MultiplicativeRamp;

    // The envelopes' decay times after the LFO.
    struct Decays
    {
        float vco1 = 0.05f;
        float vco2 = 0.05f;
        float amplitude = 0.05f;
        float filter = 0.15f;
        float noise = 0.1f;
    };

    // Values recomputed from the base values (and the LFO) on every frame.
    struct Effective
    {
        float vcfEgAmount = 0.0f;
        float fmAmount = 0.0f;
        float vco1Level = 0.9f;
        float vco2Level = 0.0f;
        float vco1PitchEg = 0.0f;
        float vco2PitchEg = 0.0f;
        float noiseLevel = 0.0f;
        float noiseColour = 0.0f;
        float clickLevel = 0.0f;
        float clickTune = 1500.0f;
        float clickDecay = 0.01f;
        float noiseModulation = 0.0f;
        float preDrive = 1.0f;
        float postDrive = 1.0f;
        float envelopeShape = 0.0f;
        float cutoffOffset = 0.0f;
        float resonanceOffset = 0.0f;
        float commonPitch = 0.0f;
        float vco1Pitch = 0.0f;
        float vco2Pitch = 0.0f;
    };

    // The oscillators handed over by a retrigger, played out over 3 ms with
    // frozen increments so consecutive hits cross-fade instead of clicking.
    struct TailOscillators
    {
        float vco1Phase = 0.0f;
        float vco1Direction = 1.0f;
        float vco2Phase = 0.0f;
        float vco1Increment = 0.0f;
        float vco2Increment = 0.0f;
        int vco1Wave = 0;
        int vco2Wave = 0;
        float vco1Level = 0.0f;
        float vco2Level = 0.0f;
    };

    struct AttackRamp
    {
        float value = 1.0f;
        float target = 1.0f;
        int remaining = 0;
        float increment = 0.0f;
    };

    // The frames of a run as one voice reads and writes them: frame i is
    // the voice's lane of samples[i].
    static constexpr int kRunFrames = kit::OscHistory::kMaxRunFrames;
    static constexpr int kRunSubSamples = kRunFrames * kit::kSubSamples;
    struct OscillatorRun
    {
        kit::OscillatorSample* samples;
        int frames;
        int lane;

        float f1 (int i) const noexcept { return samples[i].f1[lane]; }
        float f2 (int i) const noexcept { return samples[i].f2[lane]; }
        float frequency2 (int i) const noexcept { return samples[i].frequency2[lane]; }
        float fm (int i) const noexcept { return samples[i].fm[lane]; }
        float level1 (int i) const noexcept { return samples[i].vco1Level[lane]; }
        float level2 (int i) const noexcept { return samples[i].vco2Level[lane]; }
        bool vco1Heard (int i) const noexcept { return ((samples[i].vco1Heard >> lane) & 1u) != 0; }
        void setTail (int i, float input, float gain) const noexcept
        {
            auto& s = samples[i];
            s.tailInput[lane] = input;
            s.tailGain[lane] = gain;
            if (gain > 0.0f)
                s.tails |= 1u << lane;
        }
    };
    // Where VCO1's core reaches its top (a hard-sync restart): the frames
    // with one, and in those frames the sub-samples that do, with the
    // fraction of their step taken before the top.
    struct SyncEvents
    {
        bool restarted[kRunFrames];
        bool event[kRunSubSamples];
        float fraction[kRunSubSamples];
    };

    // renderOscillators up to the decimator for a run: each frame of
    // sub-samples goes into the history as the run's frame of that number.
    // Each oscillator works out its phases frame by frame and then the
    // shapes of all the frames in one go.
    // With vco2Rested, VCO2 is silent and its phases are already stepped.
    template <typename V>
    void renderOscillatorFrames (const OscillatorRun& run, bool vco2Rested) noexcept;
    template <typename V>
    void renderVco1Cores (const OscillatorRun& run, const float* increments, const bool* rendered, float* out, SyncEvents& sync) noexcept;
    template <typename V>
    void renderVco2s (const OscillatorRun& run, const float* vco1, const SyncEvents& sync, float* out) noexcept;
    // The voices whose VCO2 is silent, without FM and without hard sync in
    // every sample of a bank's run that sounds them only step its phase:
    // they do so here in lanes, all at once (with the same float
    // operations as each voice's own frames), and are returned.
    template <typename V>
    static std::uint32_t restVco2Lanes (KitVoice* voices, const kit::OscillatorSample* samples, int count, std::uint32_t running) noexcept;
    template <typename V>
    static void renderOscillatorRunOf (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept;
    void takeChannelControls (float vco1Level, float vco2Level, float preDrive, float postDrive) noexcept;
    void recomputeModulation (std::uint32_t lfoBits) noexcept;
    // applyLfo in parts: the values the base values give, the LFO's
    // destination on top, then the envelopes and ramps told of the result
    // (all of them, or only the destination's when nothing else moved).
    void resetModulation() noexcept;
    void modulateDestination() noexcept;
    void commitModulation() noexcept;
    void commitDestination() noexcept;
    void captureTail() noexcept;
    float renderPulse (float white) noexcept;
    float advanceAttack() noexcept;
    float filterDecaySeconds (float baseSeconds) const noexcept;

    double sampleRate = 44100.0;
    // Derived from the sample rate in prepare(): one oversampled sample in
    // seconds, and the highest oscillator frequency (half the 8x rate).
    float oversampledPeriod = static_cast<float> (1.0 / (8.0 * 44100.0));
    float highestFrequency = static_cast<float> (4.0 * 44100.0);

    // Click pulse train.
    int pulsesRemaining = 0;
    int pulseInterval = 1;
    int pulseCountdown = 0;
    float nextPulseLevel = 1.0f;

    // Hit.
    float note = 60.0f;
    float velocity = 0.0f;
    float accentGain = 1.0f;
    float accentVelocity = 0.0f;
    bool hitStarted = false;

    // Oscillators.
    float vco1Phase = 0.0f;
    float vco1Direction = 1.0f;
    float vco2Phase = 0.0f;
    std::array<float, 6> metalPhases {};
    float vco1HitFrequency = 261.62558f;
    float vco2HitFrequency = 391.99542f;
    float lastVco1Increment = 0.0f;
    float lastVco2Increment = 0.0f;
    int renderedVco1Wave = 3;
    int renderedVco2Wave = 3;
    float renderedVco1Level = 0.0f;
    float renderedVco2Level = 0.0f;
    kit::lanes::Exp2PairMemo pitchRatios;
    kit::OscHistory mainHistory;
    kit::OscHistory tailHistory;

    kit::VoiceParameters base;
    Effective effective;
    Decays decays;

    // Envelopes.
    kit::DecayEnvelope vco1PitchEnvelope, vco2PitchEnvelope, amplitudeEnvelope, filterEnvelope, noiseEnvelope, accentEnvelope;
    float attackSeconds = 0.0505f;
    AttackRamp attack;
    float smoothedFilterEnvelope = 0.0f;
    float smoothedAmplitude = 0.0f;
    bool noiseDecayModulated = false;
    bool noiseDecayWasModulated = false;

    // Smoothers (1 ms).
    FrequencyRamp vco1FrequencyRamp { 261.62558f };
    FrequencyRamp vco2FrequencyRamp { 391.99542f };
    LinearRamp fmRamp;
    LinearRamp vco1PitchEnvelopeRamp;
    LinearRamp vco2PitchEnvelopeRamp;

    // LFO and the modulation it leaves for the hit and the processor.
    kit::VoiceLfo lfo;
    float velocityScale = 1.0f;
    // applyLfo's results depend only on the base values, the velocity and the
    // LFO output; it recomputes them when one of these has changed.
    bool modulationStale = true;
    std::uint32_t appliedLfoBits = 0;
    // Count the full recomputations and those of the destination alone, so
    // the bank reads the results only after one, and only what changed.
    std::uint32_t modulationSerial = 0;
    std::uint32_t destinationSerial = 0;
    float retrigModulationValue = 0.0f;
    float panModulationValue = 0.0f;

    // Noise and click. The seed never changes, so every hit repeats the same
    // noise and click waveforms.
    static constexpr std::int64_t kNoiseSeed = 0;
    kit::WhiteNoise noise { kNoiseSeed };
    float colourState = 0.0f;
    float clickState = 0.0f;
    bool pulseActive = false;
    float pulsePosition = 0.0f;
    float pulseAmplitude = 1.0f;
    float clickStepDecay = -1.0f;
    float clickStep = 0.0f;

    // Tail.
    bool tailCapturedFlag = false;
    TailOscillators tail;
    float tailAmplitude = 0.0f;
    int tailRemaining = 0;
    int tailLength = 1;

    // Ranges in which the LFO moves decay times (the controls' own ranges).
    juce::NormalisableRange<float> vcoDecayRange, filterDecayRange, amplitudeDecayRange, noiseDecayRange, clickDecayRange;

    float amplitudeCoefficient = 0.0f;
    float filterAttackCoefficient = 0.0f;
};

template <>
void KitVoice::renderOscillatorRun<kit::lanes::Float4> (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept;
#if KIT_WIDE_LANES
template <>
void KitVoice::renderOscillatorRun<kit::lanes::Float8> (KitVoice* voices, kit::OscillatorSample* samples, int count) noexcept;
#endif
