#include "ThreeBandGlueCompressor.h"

#include "LaneMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kit
{

ThreeBandGlueCompressor::ThreeBandGlueCompressor()
{
    // The padding lane's knee can never be reached.
    detectors.belowKneePower[kBands] = std::numeric_limits<float>::max();
}

void ThreeBandGlueCompressor::prepare (double sampleRate, float newAmount)
{
    const double sr = sampleRate > 1.0 ? sampleRate : 44100.0;
    crossovers.prepare (sr);
    auto& d = detectors;
    for (size_t b = 0; b < kBands; ++b)
    {
        const auto& setting = kBandSettings[b];
        d.powerCoefficient[b] = static_cast<float> (std::exp (-1.0 / (kPowerSmoothingSeconds * sr)));
        // The attack reaches 99 % of its target in the attack time; the release is a plain time constant.
        d.attackCoefficient[b] = static_cast<float> (std::exp (-4.605170208339834 / (setting.attackSeconds * sr)));
        d.releaseCoefficient[b] = static_cast<float> (std::exp (-1.0 / (setting.releaseSeconds * sr)));
        d.belowKneePower[b] = static_cast<float> (0.5 * std::pow (10.0, (setting.thresholdDb - kHalfKneeDb) / 10.0));
        d.thresholdDb[b] = setting.thresholdDb;
    }
    resetState();
    setAmount (newAmount);
}

void ThreeBandGlueCompressor::resetState()
{
    crossovers.reset();
    detectors.power.fill (0.0f);
    detectors.reductionDb.fill (0.0f);
    silentSamples = 0;
}

void ThreeBandGlueCompressor::snapToZero() noexcept
{
    crossovers.snapToZero();
}

void ThreeBandGlueCompressor::setAmount (float newAmount)
{
    amount = std::clamp (newAmount, 0.0f, 150.0f);
}

namespace
{

// Below the knee nothing, above it the full slope, in between a parabola.
template <typename V>
KIT_LANE_INLINE V reductionOverKnee (V excessDb) noexcept
{
    constexpr float slope = ThreeBandGlueCompressor::kSlope;
    const V halfKnee = lanes::broadcast<V> (ThreeBandGlueCompressor::kHalfKneeDb);
    const V intoKnee = excessDb + halfKnee;
    return lanes::select (excessDb <= -halfKnee, lanes::broadcast<V> (0.0f),
                          lanes::select (excessDb >= halfKnee, slope * excessDb, slope * intoKnee * intoKnee / 41.5f));
}

// A vector of V holding one sample's four band values (Float4) or the same
// four twice (Float8).
template <typename V>
KIT_LANE_INLINE V perSample (const std::array<float, 4>& values) noexcept
{
    const lanes::Float4 four = lanes::load (values.data());
    if constexpr (lanes::widthOf<V> == 4)
        return four;
    else
        return __builtin_shufflevector (four, four, 0, 1, 2, 3, 0, 1, 2, 3);
}

// values[i] in the lanes of the vector's first sample, values[i + 1] in
// those of its second.
template <typename V>
KIT_LANE_INLINE V perLaneSample (const float* values) noexcept
{
    if constexpr (lanes::widthOf<V> == 4)
    {
        return lanes::broadcast (values[0]);
    }
    else
    {
        const lanes::Float4 first = lanes::broadcast (values[0]);
        const lanes::Float4 second = lanes::broadcast (values[1]);
        return __builtin_shufflevector (first, second, 0, 1, 2, 3, 4, 5, 6, 7);
    }
}

// The static reductions of the samples in one vector of V from their
// smoothed powers (lane 3 of each sample pads and never reduces).
template <typename V>
KIT_LANE_INLINE void kneeTargets (const lanes::Float4* powers, lanes::Float4* targets, const std::array<float, 4>& belowKneePower,
                                  const std::array<float, 4>& thresholdDb) noexcept
{
    constexpr std::uint32_t bands = lanes::widthOf<V> == 4 ? 0x7u : 0x77u;
    const V power = lanes::load<V> (reinterpret_cast<const float*> (powers));
    const auto underKnee = power < perSample<V> (belowKneePower);
    V reduction = lanes::broadcast<V> (0.0f);
    if ((lanes::laneBits (underKnee) & bands) != bands)
    {
        const V floor = lanes::broadcast<V> (1.0e-12f);
        const V level = lanes::select (power > floor, power, floor);
        reduction = lanes::select (underKnee, lanes::broadcast<V> (0.0f),
                                   reductionOverKnee (3.01029995663981f * lanes::log2 (level) - perSample<V> (thresholdDb)));
    }
    lanes::store (reinterpret_cast<float*> (targets), reduction);
}

// The gains of the samples in one vector of V, from their reductions at
// their depths, and the sums of their bands into left and right.
template <typename V>
KIT_LANE_INLINE void applyGains (int s, const float* depth, const lanes::Float4* reductions, const lanes::Float4* bandsLeft,
                                 const lanes::Float4* bandsRight, float* left, float* right) noexcept
{
    constexpr int count = lanes::widthOf<V> / 4;
    const V unity = lanes::broadcast<V> (1.0f);
    V gain = unity;
    if (std::any_of (depth + s, depth + s + count, [] (float x) { return x != 0.0f; }))
    {
        const V depths = perLaneSample<V> (depth + s);
        const V zero = lanes::broadcast<V> (0.0f);
        const V gainDb = -lanes::load<V> (reinterpret_cast<const float*> (reductions + s)) * depths;
        gain = lanes::select (gainDb <= lanes::broadcast<V> (-100.0f), zero,
                              lanes::select (gainDb == zero, unity, lanes::exp2 (gainDb * 0.166096404744368f)));
        gain = lanes::select (depths != zero, gain, unity);
    }
    const V bandsL = lanes::load<V> (reinterpret_cast<const float*> (bandsLeft + s)) * gain;
    for (int k = 0; k < count; ++k)
        left[s + k] = bandsL[4 * k] + bandsL[4 * k + 1] + bandsL[4 * k + 2];
    if (right != nullptr)
    {
        const V bandsR = lanes::load<V> (reinterpret_cast<const float*> (bandsRight + s)) * gain;
        for (int k = 0; k < count; ++k)
            right[s + k] = bandsR[4 * k] + bandsR[4 * k + 1] + bandsR[4 * k + 2];
    }
}

} // namespace

lanes::Float4 ThreeBandGlueCompressor::staticReduction (lanes::Float4 excessDb) noexcept
{
    return reductionOverKnee (excessDb);
}

float ThreeBandGlueCompressor::staticReduction (float excessDb) noexcept
{
    return staticReduction (lanes::broadcast (excessDb))[0];
}

bool ThreeBandGlueCompressor::isSettled() const noexcept
{
    if (silentSamples < kSamplesToSettle)
        return false;
    for (size_t b = 0; b < kBands; ++b)
        if (! (detectors.power[b] < detectors.belowKneePower[b]))
            return false;
    return true;
}

void ThreeBandGlueCompressor::decaySilence (int samples) noexcept
{
    // Exactly what the full path computes for zero band signals: the
    // detector input is 0, the static reduction is 0 and every band's
    // output is 0 whatever its gain.
    auto& d = detectors;
    for (size_t b = 0; b < kBands; ++b)
        for (int i = 0; i < samples && (d.power[b] != 0.0f || d.reductionDb[b] != 0.0f); ++i)
        {
            d.power[b] = d.powerCoefficient[b] * d.power[b];
            d.reductionDb[b] = d.releaseCoefficient[b] * d.reductionDb[b];
        }
}

void ThreeBandGlueCompressor::useWideLanes (bool wide) noexcept
{
    wideLanes = wide && lanes::wideLanesAvailable();
}

void ThreeBandGlueCompressor::processBlock (float* left, float* right, int samples, const float* amounts) noexcept
{
    for (int start = 0; start < samples; start += kChunk)
    {
        float* l = left + start;
        float* r = right != nullptr ? right + start : nullptr;
        const int count = std::min (kChunk, samples - start);
        const float* a = amounts != nullptr ? amounts + start : nullptr;
#if KIT_WIDE_LANES
        if (wideLanes)
        {
            processChunk<lanes::Float8> (l, r, count, a);
            continue;
        }
#endif
        processChunk<lanes::Float4> (l, r, count, a);
    }
}

template <typename V>
KIT_LANE_INLINE void ThreeBandGlueCompressor::processChunkLanes (float* left, float* right, int samples, const float* amounts) noexcept
{
    using lanes::Float4;
    constexpr int perVector = lanes::widthOf<V> / 4;

    // The work runs in passes over the chunk. The filters and the two
    // detector smoothings carry state from one sample to the next; the
    // logarithms and powers of ten between them do not, so their passes let
    // the processor work on several samples at once, and with 256-bit
    // vectors take two samples' bands to an instruction.

    // The band split of every sample. Silence through a settled stage
    // (filters without state, detectors under every knee) comes out as
    // exact zeros with the detectors decaying, just as the settled stage's
    // shortcut in processSilence gives it.
    alignas (32) Float4 bandsLeft[kChunk], bandsRight[kChunk];
    bool silentSplit[kChunk];
    for (int i = 0; i < samples; ++i)
    {
        const float l = left[i];
        const float r = right != nullptr ? right[i] : 0.0f;
        const auto split = crossovers.process (l, r);
        bandsLeft[i] = split.bands[0];
        bandsRight[i] = split.bands[1];
        silentSplit[i] = split.silent && l == 0.0f && r == 0.0f;
    }

    // The amount of each sample (the glue ramp moves it), the make-up gain
    // it gives, and the detectors' smoothed power of each band.
    auto& d = detectors;
    const Float4 zero = lanes::broadcast (0.0f);
    const Float4 one = lanes::broadcast (1.0f);
    const Float4 powerCoefficient = lanes::load (d.powerCoefficient.data());
    Float4 power = lanes::load (d.power.data());
    float depth[kChunk];
    alignas (32) Float4 powers[kChunk];
    for (int i = 0; i < samples; ++i)
    {
        if (amounts != nullptr)
            setAmount (amounts[i]);
        if (amount != makeUpForAmount)
        {
            makeUpForAmount = amount;
            makeUpGain = std::pow (10.0f, (std::min (amount, 150.0f) * 6.0f / 100.0f) / 20.0f);
        }
        depth[i] = amount / 100.0f;
        const Float4 makeUp = lanes::broadcast (makeUpGain);
        const Float4 xL = bandsLeft[i] * makeUp;
        const Float4 xR = right != nullptr ? bandsRight[i] * makeUp : zero;
        const Float4 p = right != nullptr ? (xL * xL + xR * xR) * 0.5f : xL * xL;
        power = powerCoefficient * power + (one - powerCoefficient) * p;
        powers[i] = power;
        bandsLeft[i] = xL;
        bandsRight[i] = xR;
        silentSamples = silentSplit[i] ? std::min (silentSamples + 1, kSamplesToSettle) : 0;
    }
    lanes::store (d.power.data(), power);

    // Each band's static reduction: 10 log10 (power) - threshold through
    // the soft knee; bands under their knee reduce by exactly 0 and need no
    // logarithm. The logarithm is the lane version (a couple of ulps from
    // the library's). A last odd sample of a chunk in pairs goes alone.
    alignas (32) Float4 targets[kChunk];
    int i = 0;
    for (; i + perVector <= samples; i += perVector)
        kneeTargets<V> (powers + i, targets + i, d.belowKneePower, d.thresholdDb);
    for (; i < samples; ++i)
        kneeTargets<Float4> (powers + i, targets + i, d.belowKneePower, d.thresholdDb);

    // The reduction moves toward its target with the attack or the release.
    const Float4 attackCoefficient = lanes::load (d.attackCoefficient.data());
    const Float4 releaseCoefficient = lanes::load (d.releaseCoefficient.data());
    Float4 reductionDb = lanes::load (d.reductionDb.data());
    alignas (32) Float4 reductions[kChunk];
    for (int s = 0; s < samples; ++s)
    {
        const Float4 a = lanes::select (targets[s] > reductionDb, attackCoefficient, releaseCoefficient);
        reductionDb = a * reductionDb + (one - a) * targets[s];
        reductions[s] = reductionDb;
    }
    lanes::store (d.reductionDb.data(), reductionDb);

    // The bands' gains, and their sum. At an amount of 0 every gain is
    // exactly 1 (the detectors still run, so a glue turned up later starts
    // from the reduction the music has built). The power of ten is the lane
    // version.
    for (i = 0; i + perVector <= samples; i += perVector)
        applyGains<V> (i, depth, reductions, bandsLeft, bandsRight, left, right);
    for (; i < samples; ++i)
        applyGains<Float4> (i, depth, reductions, bandsLeft, bandsRight, left, right);
}

template <>
KIT_LANE_CLONES void ThreeBandGlueCompressor::processChunk<lanes::Float4> (float* left, float* right, int samples, const float* amounts) noexcept
{
    processChunkLanes<lanes::Float4> (left, right, samples, amounts);
}

#if KIT_WIDE_LANES
template <>
KIT_LANE_WIDE void ThreeBandGlueCompressor::processChunk<lanes::Float8> (float* left, float* right, int samples, const float* amounts) noexcept
{
    processChunkLanes<lanes::Float8> (left, right, samples, amounts);
}
#endif

} // namespace kit
