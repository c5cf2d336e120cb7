#pragma once

#include "SimdLanes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kit
{

// The oscillators render 8 sub-samples per output sample; shapes are evaluated
// for a whole frame of sub-samples at once so the compiler can keep them in
// vector registers.
inline constexpr int kSubSamples = 8;

// Frequency ratios of the six square partials of VCO1's metallic mode.
inline constexpr std::array<float, 6> kMetalPartialRatios { 1.0f, 1.3024f, 1.4015f, 1.5381f, 1.6704f, 1.9218f };

// sin (2 pi turns) for turns in -0.5..1.5, accurate to float rounding. The
// phase is already normalised, so the range reduction is exact (no 2 pi
// multiplication happens before it) and a short odd polynomial on the
// quarter-wave finishes the job. This replaces std::sin inside the 8x loops.
inline float sinTurns (float turns) noexcept
{
    float r = turns > 0.5f ? turns - 1.0f : turns;
    r = r > 0.25f ? 0.5f - r : r;
    r = r < -0.25f ? -0.5f - r : r;
    // Taylor series of sin (2 pi r) to r^13; the truncation error at
    // |r| = 0.25 is below 1e-9, far under float resolution.
    constexpr float c1 = 6.283185307179586f;
    constexpr float c3 = -41.341702240399755f;
    constexpr float c5 = 81.60524927607504f;
    constexpr float c7 = -76.70585975306136f;
    constexpr float c9 = 42.058693944897634f;
    constexpr float c11 = -15.094642576822984f;
    constexpr float c13 = 3.8199525848482803f;
    const float r2 = r * r;
    return r * (c1 + r2 * (c3 + r2 * (c5 + r2 * (c7 + r2 * (c9 + r2 * (c11 + r2 * c13))))));
}

// cos (2 pi turns) for turns in -0.5..1.5, accurate to float rounding: the
// same exact reduction, an even Taylor polynomial to r^14 on the quarter
// wave, and the half-turn mirror (exact too) beyond it.
inline float cosTurns (float turns) noexcept
{
    float r = std::abs (turns > 0.5f ? turns - 1.0f : turns);
    const bool far = r > 0.25f;
    r = far ? 0.5f - r : r;
    const float r2 = r * r;
    const float c = 1.0f + r2 * (-19.739208802178716f + r2 * (64.93939402266828f + r2 * (-85.45681720669371f + r2 * (60.24464137187664f + r2 * (-26.426256783374388f + r2 * (7.903536371318465f + r2 * -1.7143907110886711f))))));
    return far ? -c : c;
}

// One PolyBLEP correction term for a step at t = 0 with smoothing width dt
// (given with its reciprocal, which is shared by several terms). Written
// without branches so loops over sub-samples vectorise; with dt = 0 neither
// side applies and the term is 0.
inline float polyBlep (float t, float dt, float inverseDt) noexcept
{
    const float rising = t * inverseDt;
    const float falling = (t - 1.0f) * inverseDt;
    const float head = 2.0f * rising - rising * rising - 1.0f;
    const float tail = falling * falling + 2.0f * falling + 1.0f;
    return t < dt ? head : (t > 1.0f - dt ? tail : 0.0f);
}

// Band-limited square with an explicit smoothing width and its reciprocal
// (the metal partials clamp their width differently from the main
// oscillators, and reuse the reciprocal over a frame).
inline float polyBlepSquareWithWidth (float phase, float dt, float inverseDt) noexcept
{
    const float naive = phase < 0.5f ? 1.0f : -1.0f;
    const float half = phase + 0.5f >= 1.0f ? phase - 0.5f : phase + 0.5f;
    return naive + polyBlep (phase, dt, inverseDt) - polyBlep (half, dt, inverseDt);
}

// The oscillators' square: PolyBLEP with dt = min (|increment|, 0.5).
inline float polyBlepSquare (float phase, float increment) noexcept
{
    const float dt = std::min (std::abs (increment), 0.5f);
    return polyBlepSquareWithWidth (phase, dt, 1.0f / dt);
}

// Number of odd harmonics (1, 3, 5, ...) of the additive triangle at this
// increment: every odd k <= min (0.5 / |increment|, 31). Both triangle
// implementations share it so their harmonic sets always agree.
inline int triangleHarmonicCount (float increment) noexcept
{
    const float limit = 0.5f / std::max (std::abs (increment), 1.0e-9f);
    if (! (limit >= 1.0f))
        return 0;
    const int highest = limit >= 31.0f ? 31 : static_cast<int> (limit);
    return (highest + 1) / 2;
}

// The additive triangle summed term by term with a sine per harmonic, in
// double precision. This is the reference the fast evaluation is checked
// against, and what a KIT_LITERAL_TRIANGLE build plays.
float triangleDirect (float phase, float increment) noexcept;

// The same triangle by a Clenshaw recurrence in cos (4 theta), needing one
// polynomial sine per sub-sample instead of one sine per harmonic.
float triangleFast (float phase, float increment) noexcept;

// One sub-sample of an oscillator wave: 0 square, 1 triangle, 2 and 3 sine.
float oscillatorSample (int wave, float phase, float increment) noexcept;

// oscillatorSample for frames x kSubSamples (phase, increment) pairs at
// once, in vectors of V: lanes::Float4, or lanes::Float8 where the processor
// has 256-bit vectors (lanes::wideLanesAvailable). The frames are stored as
// whole vectors of V.
template <typename V = lanes::Float4>
void oscillatorLanes (int wave, const float* phases, const float* increments, float* out, int frames = 1) noexcept;

// One sub-sample of the metallic mode: advances the six partial phases by
// ratio x increment and returns the sum of their band-limited squares / 3.
float metalSample (std::array<float, 6>& phases, float increment) noexcept;

// metalSample for kSubSamples consecutive sub-samples at one increment,
// each partial's phase taken as its start plus whole increments (as
// advancePhases does) rather than as a running sum.
template <typename V = lanes::Float4>
void metalLanes (std::array<float, 6>& phases, float increment, float* out) noexcept;

// Advances the six partial phases over kSubSamples sub-samples without
// rendering, exactly as metalLanes leaves them, so a silent metal
// oscillator stays phase-continuous.
void advanceMetalPhases (std::array<float, 6>& phases, float increment) noexcept;

template <>
void oscillatorLanes<lanes::Float4> (int wave, const float* phases, const float* increments, float* out, int frames) noexcept;
template <>
void metalLanes<lanes::Float4> (std::array<float, 6>& phases, float increment, float* out) noexcept;
#if KIT_WIDE_LANES
template <>
void oscillatorLanes<lanes::Float8> (int wave, const float* phases, const float* increments, float* out, int frames) noexcept;
template <>
void metalLanes<lanes::Float8> (std::array<float, 6>& phases, float increment, float* out) noexcept;
#endif

} // namespace kit
