#pragma once

#include "MoogLadderFilter.h"
#include "SimdLanes.h"

#include <cstdint>

namespace kit
{

// The filters of the bank's eight voices, run side by side in float lanes.
// Each ladder is a chain of sixteen dependent sub-steps per sample (four
// oversampled steps through the saturator and four stages), so one filter
// alone leaves the vector units idle waiting on latency; eight of them in
// lanes fill the same wait with useful work. The lanes keep every filter's
// state and coefficients from one sample to the next, with the same float
// operations as MoogLadderFilter; only the noise generator stays with the
// filter object. load and store move one filter in and out of its lane.
struct LadderLanes
{
    static constexpr int kLanes = 8;

    void load (const MoogLadderFilter& filter, int lane) noexcept;
    void store (MoogLadderFilter& filter, int lane) const noexcept;

    // MoogLadderFilter::setCutoff and setResonance for the lanes whose bit
    // is set in mask, computed for all lanes at once.
    template <typename V = lanes::Float4>
    void setCutoffs (const float* hertz, std::uint32_t mask) noexcept;
    template <typename V = lanes::Float4>
    void setResonances (const float* resonance, std::uint32_t mask) noexcept;

    // One sample of every lane whose bit is set in mask: the ladder for a
    // low-pass lane, the state-variable high-pass for a high-pass one. The
    // input already carries the filter's injected noise. A lane whose result
    // is not finite is cleared and gives 0; lanes outside mask keep their
    // state and give 0.
    // V is the vector the lanes are worked in: lanes::Float4, or
    // lanes::Float8 where the processor has 256-bit vectors
    // (lanes::wideLanesAvailable).
    template <typename V = lanes::Float4>
    void process (const float* input, std::uint32_t mask, float* output) noexcept;

    bool isHighPass (int lane) const noexcept { return highPass[lane] != 0; }
    // The high-pass flags of lanes o.. as a mask of V's width.
    template <typename V = lanes::Float4>
    KIT_LANE_INLINE lanes::MaskOf<V> highPassLanes (int o) const noexcept
    {
        return lanes::loadMask<V> (highPass + o);
    }
    float noiseAmount (int lane) const noexcept { return noiseInjection[lane]; }
    // The low-pass lanes that inject noise.
    std::uint32_t noisyLanes() const noexcept { return noisy; }

private:
    template <typename V>
    void setCutoffLanes (const float* hertz, std::uint32_t mask) noexcept;
    template <typename V>
    void setResonanceLanes (const float* resonance, std::uint32_t mask) noexcept;
    template <typename V>
    void processLanes (const float* input, std::uint32_t mask, float* output) noexcept;
    template <typename V>
    void updateLadderGains() noexcept;
    void clearLane (int lane) noexcept;
    void updateNoisy (int lane) noexcept;

    // Lanes that hold no filter stay at zero, which keeps them finite.
    alignas (32) float previousInput[kLanes] {};
    alignas (32) float stageInputs[4][kLanes] {};
    alignas (32) float stages[4][kLanes] {};
    alignas (32) float svfLow[kLanes] {};
    alignas (32) float svfBand[kLanes] {};
    alignas (32) std::int32_t highPass[kLanes] {};

    alignas (32) float sampleRate[kLanes] {};
    alignas (32) float samplePeriod[kLanes] {};
    alignas (32) float g[kLanes] {};
    alignas (32) float k[kLanes] {};
    alignas (32) float feedbackCompensation[kLanes] {};
    alignas (32) float svfCoefficient[kLanes] {};
    alignas (32) float noiseInjection[kLanes] {};
    alignas (32) float gA[kLanes] {};
    alignas (32) float gA2[kLanes] {};
    alignas (32) float gA3[kLanes] {};
    alignas (32) float gA4[kLanes] {};
    alignas (32) float gB[kLanes] {};
    alignas (32) float keep[kLanes] {};
    alignas (32) float loopGain[kLanes] {};
    std::uint32_t noisy = 0;
};

template <>
void LadderLanes::setCutoffs<lanes::Float4> (const float* hertz, std::uint32_t mask) noexcept;
template <>
void LadderLanes::setResonances<lanes::Float4> (const float* resonance, std::uint32_t mask) noexcept;
template <>
void LadderLanes::process<lanes::Float4> (const float* input, std::uint32_t mask, float* output) noexcept;
#if KIT_WIDE_LANES
template <>
void LadderLanes::setCutoffs<lanes::Float8> (const float* hertz, std::uint32_t mask) noexcept;
template <>
void LadderLanes::setResonances<lanes::Float8> (const float* resonance, std::uint32_t mask) noexcept;
template <>
void LadderLanes::process<lanes::Float8> (const float* input, std::uint32_t mask, float* output) noexcept;
#endif

} // namespace kit
