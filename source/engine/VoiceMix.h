#pragma once

#include <cstdint>

namespace kit
{

// The main bus's share of a run of the bank's output: for each sample s,
// left[s] and right[s] sum voiceSamples[s * 8 + v] * panLeft[v] (and
// panRight[v]) over the voices v set in voices, in the order of v.
// right may be null. A voice that does not run at a sample has the sample
// +0 there, which adds nothing, so the voices need no per-sample test.
void mixVoices (const float* voiceSamples, int samples, std::uint32_t voices, const float* panLeft, const float* panRight, float* left,
                float* right) noexcept;

} // namespace kit
