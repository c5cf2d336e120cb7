#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// What a listener compares when two drum hits are "the same sound": where
// the energy sits in frequency and how the level moves over time. A hit's
// profile holds both, each in decibels relative to its own maximum, so two
// hits that differ only in loudness have the same profile.
namespace hit_profile
{

// Third-octave bands from 31.5 Hz to 16 kHz.
inline constexpr int kBands = 28;
// Level frames on a logarithmic time axis from 1 ms to 2 s after the onset,
// so the attack of a closed hat and the tail of a long kick both count.
inline constexpr int kFrames = 24;
inline constexpr double kFirstFrameSeconds = 0.001;
inline constexpr double kLastFrameSeconds = 2.0;
// Everything more than 60 dB down is silence for the comparison.
inline constexpr float kFloorDb = -60.0f;

inline double bandCentreHz (int band)
{
    return 31.5 * std::exp2 (band / 3.0);
}

// Edge k of the frames, k = 0..kFrames, in seconds after the onset.
inline double frameEdgeSeconds (int k)
{
    return kFirstFrameSeconds * std::pow (kLastFrameSeconds / kFirstFrameSeconds, static_cast<double> (k) / kFrames);
}

struct Profile
{
    std::array<float, kBands> spectrumDb {}; // band energy over the whole hit
    std::array<float, kFrames> levelDb {};   // RMS level per frame
};

inline float relativeDb (double value, double reference)
{
    if (value <= 0.0 || reference <= 0.0)
        return kFloorDb;
    return std::max (kFloorDb, static_cast<float> (10.0 * std::log10 (value / reference)));
}

// Energy in each band: a band-pass biquad (constant Q of a third octave)
// per band, run over the samples from the onset.
inline std::array<double, kBands> bandEnergies (const float* x, int n, double sampleRate)
{
    std::array<double, kBands> energy {};
    const double q = 1.0 / (std::exp2 (1.0 / 6.0) - std::exp2 (-1.0 / 6.0));
    for (int band = 0; band < kBands; ++band)
    {
        const double w = 2.0 * M_PI * std::min (bandCentreHz (band), 0.45 * sampleRate) / sampleRate;
        const double alpha = std::sin (w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos (w) / a0, a2 = (1.0 - alpha) / a0;
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0, sum = 0.0;
        for (int i = 0; i < n; ++i)
        {
            const double y = b0 * x[i] + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x[i];
            y2 = y1;
            y1 = y;
            sum += y * y;
        }
        energy[static_cast<size_t> (band)] = sum;
    }
    return energy;
}

// The profile of one hit; x starts at the hit's onset.
inline Profile profileOf (const float* x, int n, double sampleRate)
{
    Profile profile;
    const auto energy = bandEnergies (x, n, sampleRate);
    const double loudestBand = *std::max_element (energy.begin(), energy.end());
    for (int band = 0; band < kBands; ++band)
        profile.spectrumDb[static_cast<size_t> (band)] = relativeDb (energy[static_cast<size_t> (band)], loudestBand);

    std::array<double, kFrames> meanSquare {};
    for (int k = 0; k < kFrames; ++k)
    {
        const int begin = static_cast<int> (frameEdgeSeconds (k) * sampleRate);
        const int end = std::max (begin + 1, static_cast<int> (frameEdgeSeconds (k + 1) * sampleRate));
        double sum = 0.0;
        for (int i = begin; i < std::min (end, n); ++i)
            sum += static_cast<double> (x[i]) * x[i];
        meanSquare[static_cast<size_t> (k)] = sum / (end - begin);
    }
    const double loudestFrame = *std::max_element (meanSquare.begin(), meanSquare.end());
    for (int k = 0; k < kFrames; ++k)
        profile.levelDb[static_cast<size_t> (k)] = relativeDb (meanSquare[static_cast<size_t> (k)], loudestFrame);
    return profile;
}

// The root mean square of the differences, in dB, over every band and every
// frame: how far apart two hits sit on average in spectrum and envelope.
inline double distanceDb (const Profile& a, const Profile& b)
{
    double sum = 0.0;
    for (int band = 0; band < kBands; ++band)
        sum += std::pow (a.spectrumDb[static_cast<size_t> (band)] - b.spectrumDb[static_cast<size_t> (band)], 2.0);
    for (int k = 0; k < kFrames; ++k)
        sum += std::pow (a.levelDb[static_cast<size_t> (k)] - b.levelDb[static_cast<size_t> (k)], 2.0);
    return std::sqrt (sum / (kBands + kFrames));
}

} // namespace hit_profile
