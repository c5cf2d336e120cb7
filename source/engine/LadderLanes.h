#pragma once

#include "MoogLadderFilter.h"

#include <cstdint>

namespace kit
{

// The four-pole low-pass ladders of up to eight filters, run side by side in
// float lanes. Each ladder is a chain of sixteen dependent sub-steps per
// sample (four oversampled steps through the saturator and four stages), so
// one filter alone leaves the vector units idle waiting on latency; eight of
// them in lanes fill the same wait with useful work. The filters stay the
// owners of their state: a sample loads every ladder into its lane, runs
// them together and stores the state back, with the same float operations
// as MoogLadderFilter::process.
struct LadderLanes
{
    static constexpr int kLanes = 8;

    // Copies a low-pass filter's ladder into a lane with this sample's input
    // (its noise injection, if any, is added here, as the filter would).
    void load (MoogLadderFilter& filter, int lane, float input) noexcept;

    // One sample of every lane.
    void process() noexcept;

    // Writes a lane's ladder back into its filter and returns the filtered
    // sample; a non-finite result clears the filter and gives 0.
    float store (MoogLadderFilter& filter, int lane) const noexcept;

    // Gives each filter whose bit is set in mask the coefficients of the
    // cutoff in its lane (as MoogLadderFilter::setCutoff), computed for all
    // lanes at once.
    static void setCutoffs (MoogLadderFilter* const* filters, const float* hertz, std::uint32_t mask) noexcept;

private:
    // Lanes that hold no filter stay at zero, which keeps them finite.
    alignas (16) float input[kLanes] {};
    alignas (16) float previousInput[kLanes] {};
    alignas (16) float stageInputs[4][kLanes] {};
    alignas (16) float stages[4][kLanes] {};
    alignas (16) float gA[kLanes] {};
    alignas (16) float gA2[kLanes] {};
    alignas (16) float gA3[kLanes] {};
    alignas (16) float gA4[kLanes] {};
    alignas (16) float gB[kLanes] {};
    alignas (16) float keep[kLanes] {};
    alignas (16) float loopGain[kLanes] {};
    alignas (16) float output[kLanes] {};
};

} // namespace kit
