#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Measurements of one rendered hit, on a plain run of samples.
namespace sound_measures
{

inline float peakOf (const float* x, int n)
{
    float peak = 0.0f;
    for (int i = 0; i < n; ++i)
        peak = std::max (peak, std::abs (x[i]));
    return peak;
}

// Seconds from the first to the last sample within 40 dB of the peak.
inline double decaySeconds (const float* x, int n, double sampleRate)
{
    const float floor = 0.01f * peakOf (x, n);
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i)
        if (std::abs (x[i]) > floor)
        {
            first = first < 0 ? i : first;
            last = i;
        }
    return first < 0 ? 0.0 : (last - first) / sampleRate;
}

inline int firstSampleAbove (const float* x, int n, float threshold)
{
    for (int i = 0; i < n; ++i)
        if (std::abs (x[i]) > threshold)
            return i;
    return -1;
}

// The fundamental of a window by the YIN method: the cumulative mean
// normalised difference is searched for its first dip below a threshold
// between the shortest and longest period, then refined by a parabola.
// Taking the first good dip, not the deepest, keeps a sound with a strong
// second harmonic from reading an octave high. 0 when the window does not
// fit in the samples.
inline double fundamentalHz (const float* x, int n, double sampleRate, int begin, int window, double lowestHz, double highestHz)
{
    const int maxLag = static_cast<int> (sampleRate / lowestHz) + 2;
    const int minLag = std::max (2, static_cast<int> (sampleRate / highestHz));
    if (begin < 0 || begin + window + maxLag + 1 > n)
        return 0.0;

    std::vector<double> normalised (static_cast<size_t> (maxLag + 2), 1.0);
    double runningSum = 0.0;
    for (int lag = 1; lag <= maxLag + 1; ++lag)
    {
        double d = 0.0;
        for (int i = 0; i < window; ++i)
        {
            const double delta = static_cast<double> (x[begin + i]) - x[begin + i + lag];
            d += delta * delta;
        }
        runningSum += d;
        normalised[static_cast<size_t> (lag)] = runningSum > 0.0 ? d * lag / runningSum : 1.0;
    }

    constexpr double kThreshold = 0.15;
    int best = -1;
    for (int lag = minLag; lag <= maxLag; ++lag)
        if (normalised[static_cast<size_t> (lag)] < kThreshold)
        {
            while (lag + 1 <= maxLag && normalised[static_cast<size_t> (lag + 1)] < normalised[static_cast<size_t> (lag)])
                ++lag;
            best = lag;
            break;
        }
    if (best < 0)
        best = static_cast<int> (std::min_element (normalised.begin() + minLag, normalised.begin() + maxLag + 1) - normalised.begin());

    const double a = normalised[static_cast<size_t> (best - 1)], b = normalised[static_cast<size_t> (best)], c = normalised[static_cast<size_t> (best + 1)];
    const double curve = a - 2.0 * b + c;
    const double shift = curve > 0.0 ? 0.5 * (a - c) / curve : 0.0;
    return sampleRate / (best + shift);
}

// The pitch a tuned hit settles on: a window of 4096 samples from the given
// time after the onset, searched from 25 Hz to 2.5 kHz. x starts at the
// onset.
inline double settledPitchHz (const float* x, int n, double sampleRate, double fromSeconds)
{
    return fundamentalHz (x, n, sampleRate, static_cast<int> (fromSeconds * sampleRate), 4096, 25.0, 2500.0);
}

inline double centsBetween (double hz, double referenceHz)
{
    return 1200.0 * std::log2 (hz / referenceHz);
}

} // namespace sound_measures
