#pragma once

#include "OscillatorShapes.h"

#include <array>

namespace kit
{

// The 31 taps of the symmetric low-pass filter that brings the 8x
// oscillator signal down to the output rate (they sum to 1).
inline constexpr std::array<float, 31> kOscDecimatorTaps {
    -0.000647960405f, -0.00144397910f, -0.00270225806f, -0.00444074487f, -0.00619148463f,
    -0.00695915939f, -0.00537067605f, 0.0f, 0.0102068186f, 0.0255224463f,
    0.0451695882f, 0.0672889128f, 0.0891803950f, 0.107780635f, 0.120271318f,
    0.124672294f,
    0.120271318f, 0.107780635f, 0.0891803950f, 0.0672889128f, 0.0451695882f,
    0.0255224463f, 0.0102068186f, 0.0f, -0.00537067605f, -0.00695915939f,
    -0.00619148463f, -0.00444074487f, -0.00270225806f, -0.00144397910f, -0.000647960405f
};

// History of the 8x oscillator signal for the decimator: the last four
// frames of sub-samples, which is the 31-tap window plus one. The frames sit
// in a ring of four slots that is stored twice over, one copy behind the
// other, so the window always reads one contiguous block without moving the
// history each frame.
class OscHistory
{
public:
    static constexpr int kFrames = 4;

    // Where the caller writes the newest frame of sub-samples.
    float* frame() noexcept { return samples.data() + kSubSamples * slot; }

    // The decimated output sample for the frame just written; then makes
    // room for the next frame.
    float decimate() noexcept;

    void clear() noexcept
    {
        samples.fill (0.0f);
        slot = 0;
    }

private:
    std::array<float, 2 * kFrames * kSubSamples> samples {};
    int slot = 0;
};

} // namespace kit
