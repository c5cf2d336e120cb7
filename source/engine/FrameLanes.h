#pragma once

#include "KitVoice.h"
#include "NoiseLanes.h"
#include "RampLanes.h"

#include <cstdint>

namespace kit
{

// The envelopes, ramps and smoothing of the bank's eight voices in vector
// lanes, with the same float operations as KitVoice::processFrame. The lanes
// own this state while the bank renders; load and store move one voice in
// and out of its lane. The values the voice's LFO and channel controls move
// (decay coefficients and effective values) stay with the voice and are
// read each frame with gather.
struct FrameLanes
{
    static constexpr int kLanes = 8;

    // One frame's values between the lane passes and the voices' own parts.
    struct Frame
    {
        alignas (32) float f1[kLanes];
        alignas (32) float f2[kLanes];
        alignas (32) float frequency2[kLanes];
        alignas (32) float fm[kLanes];
        alignas (32) float amplitude[kLanes];
        alignas (32) float accent[kLanes];
        alignas (32) float attack[kLanes];
        // Filled by the voices between the passes.
        alignas (32) float white[kLanes];
        alignas (32) float click[kLanes];
    };

    // The outputs of a frame for the channel, voice v in lane v (0 in
    // lanes that do not run). The signal into the filter is the
    // oscillators, plus the noise and the click that go through the filter:
    // those two are given apart, for the oscillators to be added when
    // they are in.
    struct Outputs
    {
        float* noiseIntoFilter;
        float* clickIntoFilter;
        float* amplitude;
        float* noiseBypass;
        float* clickBypass;
        float* filterEnvelope;
    };

    void load (const KitVoice& voice, int lane) noexcept;
    void store (KitVoice& voice, int lane) const noexcept;
    // The values the voice's LFO and channel controls have changed since
    // they were last read (all of them after a load). Inline: most frames
    // change nothing.
    void gather (const KitVoice& voice, int lane) noexcept
    {
        const std::uint32_t bit = 1u << lane;
        if ((gatherDue & bit) != 0 || gatheredSerial[lane] != voice.modulationSerial)
        {
            gatherDue &= ~bit;
            gatheredSerial[lane] = voice.modulationSerial;
            gatheredDestinationSerial[lane] = voice.destinationSerial;
            gatherAll (voice, lane);
        }
        else if (gatheredDestinationSerial[lane] != voice.destinationSerial)
        {
            gatheredDestinationSerial[lane] = voice.destinationSerial;
            gatherDestination (voice, lane);
        }
    }

private:
    void gatherAll (const KitVoice& voice, int lane) noexcept;
    void gatherDestination (const KitVoice& voice, int lane) noexcept;

public:

    // The running lanes whose channel controls (VCO levels and drives, the
    // voice's base values that the channel's ramps override) differ from
    // those the voice was last handed, which are then taken as handed.
    template <typename V>
    std::uint32_t movedChannelControls (std::uint32_t running, const float* vco1Level, const float* vco2Level, const float* preDrive,
                                        const float* postDrive) noexcept;

    // The lanes whose amplitude envelope is still audible.
    std::uint32_t soundingLanes (std::uint32_t mask) const noexcept;

    // Everything of a frame ahead of the oscillators, for the lanes in
    // sounding; running are all the lanes that render this frame (their FM
    // ramps follow the LFO's target, as the voice's would). V is the vector
    // the lanes are worked in: lanes::Float4, or lanes::Float8 where the
    // processor has 256-bit vectors (lanes::wideLanesAvailable).
    template <typename V = lanes::Float4>
    void beginFrame (std::uint32_t running, std::uint32_t sounding, Frame& frame) noexcept;

    // Everything after the voices' noise and click: noise colour, the
    // frame's outputs and the amplitude smoothing (silent running lanes
    // glide to 0).
    template <typename V = lanes::Float4>
    void finishFrame (std::uint32_t running, std::uint32_t sounding, const Frame& frame, const Outputs& out) noexcept;

private:
    template <typename V>
    void beginFrameLanes (std::uint32_t running, std::uint32_t sounding, Frame& frame) noexcept;
    template <typename V>
    void finishFrameLanes (std::uint32_t running, std::uint32_t sounding, const Frame& frame, const Outputs& out) noexcept;

public:

    // The amplitude envelope's level, which the voice reads to tell whether
    // it still sounds.
    void publishLevel (KitVoice& voice, int lane) const noexcept { voice.amplitudeEnvelope.level = level[kAmplitude][lane]; }

    enum Envelope
    {
        kVco1Pitch,
        kVco2Pitch,
        kAmplitude,
        kFilter,
        kNoise,
        kAccent,
        kEnvelopes
    };

    // Owned by the lanes while the bank renders.
    alignas (32) float level[kEnvelopes][kLanes] {};
    alignas (32) float attackValue[kLanes] {};
    alignas (32) float attackTarget[kLanes] {};
    alignas (32) float attackIncrement[kLanes] {};
    alignas (32) std::int32_t attackRemaining[kLanes] {};
    alignas (32) float smoothedFilterEnvelope[kLanes] {};
    alignas (32) float smoothedAmplitude[kLanes] {};
    alignas (32) float colourState[kLanes] {};
    LinearRampLanes pitchRamp1, pitchRamp2, fmRamp;
    MultiplicativeRampLanes frequencyRamp1, frequencyRamp2;
    NoiseLanes noise;

    // Set by a hit or a load, read while rendering.
    alignas (32) float velocity[kLanes] {};
    alignas (32) float accentVelocity[kLanes] {};
    alignas (32) float accentGain[kLanes] {};
    alignas (32) float amplitudeCoefficient[kLanes] {};
    alignas (32) float filterAttackCoefficient[kLanes] {};
    alignas (32) float highestFrequency[kLanes] {};
    alignas (32) std::int32_t egShape[kLanes] {};
    alignas (32) std::int32_t noiseBypass[kLanes] {};
    alignas (32) std::int32_t clickBypass[kLanes] {};

    // Gathered from the voice where they changed; the first six only pass
    // through to the channel, the VCO levels to the oscillators.
    alignas (32) float filterEnvelopeAmount[kLanes] {};
    alignas (32) float cutoffOffset[kLanes] {};
    alignas (32) float resonanceOffset[kLanes] {};
    alignas (32) float noiseModulation[kLanes] {};
    alignas (32) float preDrive[kLanes] {};
    alignas (32) float postDrive[kLanes] {};
    alignas (32) float coefficient[kEnvelopes][kLanes] {};
    alignas (32) float envelopeShape[kLanes] {};
    alignas (32) float commonPitch[kLanes] {};
    alignas (32) float vco1Pitch[kLanes] {};
    alignas (32) float vco2Pitch[kLanes] {};
    alignas (32) float vco1PitchEg[kLanes] {};
    alignas (32) float vco2PitchEg[kLanes] {};
    alignas (32) float noiseColour[kLanes] {};
    alignas (32) float noiseLevel[kLanes] {};
    alignas (32) float fmAmount[kLanes] {};
    alignas (32) float vco1Level[kLanes] {};
    alignas (32) float vco2Level[kLanes] {};
    // The channel controls each voice holds as its base values.
    alignas (32) float handedVco1Level[kLanes] {};
    alignas (32) float handedVco2Level[kLanes] {};
    alignas (32) float handedPreDrive[kLanes] {};
    alignas (32) float handedPostDrive[kLanes] {};
    std::uint32_t gatheredSerial[kLanes] {};
    std::uint32_t gatheredDestinationSerial[kLanes] {};
    std::uint32_t gatherDue = (1u << kLanes) - 1;
};

template <>
void FrameLanes::beginFrame<lanes::Float4> (std::uint32_t running, std::uint32_t sounding, Frame& frame) noexcept;
template <>
void FrameLanes::finishFrame<lanes::Float4> (std::uint32_t running, std::uint32_t sounding, const Frame& frame, const Outputs& out) noexcept;
template <typename V>
KIT_LANE_INLINE std::uint32_t FrameLanes::movedChannelControls (std::uint32_t running, const float* vco1Level, const float* vco2Level,
                                                                const float* preDrive, const float* postDrive) noexcept
{
    std::uint32_t moved = 0;
    for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
    {
        const lanes::MaskOf<V> on = lanes::maskOfBits<V> (running, o);
        const V vco1 = lanes::load<V> (vco1Level + o);
        const V vco2 = lanes::load<V> (vco2Level + o);
        const V pre = lanes::load<V> (preDrive + o);
        const V post = lanes::load<V> (postDrive + o);
        const lanes::MaskOf<V> changed = on
                                         & ((vco1 != lanes::load<V> (handedVco1Level + o)) | (vco2 != lanes::load<V> (handedVco2Level + o))
                                            | (pre != lanes::load<V> (handedPreDrive + o)) | (post != lanes::load<V> (handedPostDrive + o)));
        moved |= lanes::bitsOfMask (changed, o);
        lanes::store (handedVco1Level + o, lanes::select (changed, vco1, lanes::load<V> (handedVco1Level + o)));
        lanes::store (handedVco2Level + o, lanes::select (changed, vco2, lanes::load<V> (handedVco2Level + o)));
        lanes::store (handedPreDrive + o, lanes::select (changed, pre, lanes::load<V> (handedPreDrive + o)));
        lanes::store (handedPostDrive + o, lanes::select (changed, post, lanes::load<V> (handedPostDrive + o)));
    }
    return moved;
}

#if KIT_WIDE_LANES
template <>
void FrameLanes::beginFrame<lanes::Float8> (std::uint32_t running, std::uint32_t sounding, Frame& frame) noexcept;
template <>
void FrameLanes::finishFrame<lanes::Float8> (std::uint32_t running, std::uint32_t sounding, const Frame& frame, const Outputs& out) noexcept;
#endif

} // namespace kit
