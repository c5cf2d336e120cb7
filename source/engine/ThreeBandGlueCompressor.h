#pragma once

#include "GlueCrossovers.h"

#include <array>

namespace kit
{

// One stage of the main-bus glue: the signal is split into three bands at
// 98.3 Hz and 1660 Hz, and each band gets a soft-knee, stereo-linked gain
// reduction whose depth scales with the amount (0..150).
class ThreeBandGlueCompressor
{
public:
    struct BandSetting
    {
        float thresholdDb;
        double attackSeconds;
        double releaseSeconds;
    };
    static constexpr std::array<BandSetting, 3> kBandSettings { {
        { -17.57f, 0.042, 0.0875 },
        { -20.42f, 0.02, 0.07 },
        { -20.31f, 0.017, 0.035 },
    } };

    static constexpr float kSlope = 0.415204704f; // 1 - 1/1.71
    static constexpr float kHalfKneeDb = 10.375f;
    static constexpr double kPowerSmoothingSeconds = 0.003;

    ThreeBandGlueCompressor();

    void prepare (double sampleRate, float amount);
    // Clears the filters and the detectors; the amount stays.
    void resetState();
    void setAmount (float newAmount);
    float getAmount() const noexcept { return amount; }

    // Processes samples in place; right may be null for a mono bus. With
    // amounts, sample i is processed at amounts[i] (the glue ramp), and the
    // stage keeps the last of them.
    void processBlock (float* left, float* right, int samples, const float* amounts = nullptr) noexcept;
    void processSample (float& left, float* right) noexcept { processBlock (&left, right, 1); }

    // True once silence has emptied the filters and the detectors sit below
    // every knee: more silence then only lets the detectors decay.
    bool isSettled() const noexcept;
    // Exactly what processing this many samples of silence does to a settled stage.
    void decaySilence (int samples) noexcept;

    // Rounds vanishing filter states (below 1e-8) to zero, once per block.
    // Without it the crossovers settle into a tiny limit cycle after every
    // sound and never fall silent.
    void snapToZero() noexcept;

    // Static gain reduction in dB for a level this many dB above the threshold.
    static float staticReduction (float excessDb) noexcept;
    // The same for four levels at once.
    static lanes::Float4 staticReduction (lanes::Float4 excessDb) noexcept;

    // The logarithms and powers of ten take two samples to an instruction
    // where the processor has 256-bit vectors, one elsewhere; both give the
    // same bits. Asking for two where they are missing keeps one.
    void useWideLanes (bool wide) noexcept;

private:
    // The three bands' detectors side by side, band b in element b, so one
    // vector step updates all three (the fourth element is padding that
    // never reduces). Below belowKneePower the smoothed power sits under the
    // knee by a safe margin, so the static reduction is exactly 0 without a
    // logarithm.
    struct Detectors
    {
        alignas (16) std::array<float, 4> power {};
        alignas (16) std::array<float, 4> reductionDb {};
        alignas (16) std::array<float, 4> powerCoefficient {};
        alignas (16) std::array<float, 4> attackCoefficient {};
        alignas (16) std::array<float, 4> releaseCoefficient {};
        alignas (16) std::array<float, 4> belowKneePower {};
        alignas (16) std::array<float, 4> thresholdDb {};
    };
    static constexpr size_t kBands = kBandSettings.size();

    // A block is split into its bands first and then run through the
    // detectors, this many samples at a time: each pass then has work from
    // one sample to the next that does not wait on the other's results.
    static constexpr int kChunk = 64;
    // V is lanes::Float4 (one sample's bands to a vector) or lanes::Float8
    // (two samples' bands).
    template <typename V>
    void processChunk (float* left, float* right, int samples, const float* amounts) noexcept;
    template <typename V>
    void processChunkLanes (float* left, float* right, int samples, const float* amounts) noexcept;
    bool wideLanes = lanes::wideLanesAvailable();

    // After two samples in which silence went in and exact zeros came out of
    // every filter, the filters hold no state: further silence can skip them
    // while the detectors decay exactly as the full path would decay them.
    static constexpr int kSamplesToSettle = 2;
    int silentSamples = 0;

    GlueCrossovers crossovers;
    Detectors detectors;
    float amount = 0.0f;
    // The make-up gain depends only on the amount; it is cached so a steady
    // knob costs no power of ten per sample.
    float makeUpForAmount = -1.0f;
    float makeUpGain = 1.0f;
};

template <>
void ThreeBandGlueCompressor::processChunk<lanes::Float4> (float* left, float* right, int samples, const float* amounts) noexcept;
#if KIT_WIDE_LANES
template <>
void ThreeBandGlueCompressor::processChunk<lanes::Float8> (float* left, float* right, int samples, const float* amounts) noexcept;
#endif

} // namespace kit
