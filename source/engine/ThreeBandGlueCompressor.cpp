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

lanes::Float4 ThreeBandGlueCompressor::staticReduction (lanes::Float4 excessDb) noexcept
{
    // Below the knee nothing, above it the full slope, in between a parabola.
    const lanes::Float4 halfKnee = lanes::broadcast (kHalfKneeDb);
    const lanes::Float4 intoKnee = excessDb + halfKnee;
    return lanes::select (excessDb <= -halfKnee, lanes::broadcast (0.0f),
                          lanes::select (excessDb >= halfKnee, kSlope * excessDb, kSlope * intoKnee * intoKnee / 41.5f));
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

void ThreeBandGlueCompressor::setMakeUp() noexcept
{
    if (amount != makeUpForAmount)
    {
        makeUpForAmount = amount;
        makeUpGain = std::pow (10.0f, (std::min (amount, 150.0f) * 6.0f / 100.0f) / 20.0f);
    }
}

void ThreeBandGlueCompressor::processBlock (float* left, float* right, int samples, const float* amounts) noexcept
{
    for (int start = 0; start < samples; start += kChunk)
        processChunk (left + start, right != nullptr ? right + start : nullptr, std::min (kChunk, samples - start),
                      amounts != nullptr ? amounts + start : nullptr);
}

KIT_LANE_CLONES void ThreeBandGlueCompressor::processChunk (float* left, float* right, int samples, const float* amounts) noexcept
{
    using lanes::Float4;

    // The band split of every sample. A settled stage skips its filters on
    // silence below; they hold no state then, so running them on those
    // samples here leaves them exactly as skipping would.
    Float4 bandsLeft[kChunk], bandsRight[kChunk];
    bool splitSilent[kChunk];
    for (int i = 0; i < samples; ++i)
    {
        const auto split = crossovers.process (left[i], right != nullptr ? right[i] : 0.0f);
        bandsLeft[i] = split.bands[0];
        bandsRight[i] = split.bands[1];
        splitSilent[i] = split.silent;
    }

    auto& d = detectors;
    const Float4 zero = lanes::broadcast (0.0f);
    const Float4 one = lanes::broadcast (1.0f);
    const Float4 powerCoefficient = lanes::load (d.powerCoefficient.data());
    const Float4 belowKneePower = lanes::load (d.belowKneePower.data());
    const Float4 thresholdDb = lanes::load (d.thresholdDb.data());
    const Float4 attackCoefficient = lanes::load (d.attackCoefficient.data());
    const Float4 releaseCoefficient = lanes::load (d.releaseCoefficient.data());
    for (int i = 0; i < samples; ++i)
    {
        if (amounts != nullptr)
            setAmount (amounts[i]);

        const bool silentInput = left[i] == 0.0f && (right == nullptr || right[i] == 0.0f);
        if (silentInput && isSettled())
        {
            decaySilence (1);
            left[i] = 0.0f;
            if (right != nullptr)
                right[i] = 0.0f;
            continue;
        }
        silentSamples = silentInput && splitSilent[i] ? silentSamples + 1 : 0;

        setMakeUp();
        const float k = amount / 100.0f;

        // All three bands at once, band b in lane b. The logarithm and the
        // power of ten are the lane versions (a couple of ulps from the
        // library's).
        const Float4 makeUp = lanes::broadcast (makeUpGain);
        const Float4 xL = bandsLeft[i] * makeUp;
        const Float4 xR = right != nullptr ? bandsRight[i] * makeUp : zero;
        const Float4 p = right != nullptr ? (xL * xL + xR * xR) * 0.5f : xL * xL;
        const Float4 power = powerCoefficient * lanes::load (d.power.data()) + (one - powerCoefficient) * p;
        lanes::store (d.power.data(), power);

        // 10 log10 (power) - threshold, then the soft knee; bands under
        // their knee reduce by exactly 0 and need no logarithm.
        const lanes::Mask4 underKnee = power < belowKneePower;
        Float4 target = zero;
        if ((lanes::laneBits (underKnee) & 0x7u) != 0x7u)
        {
            const Float4 excess = 3.01029995663981f * lanes::log2 (lanes::select (power > lanes::broadcast (1.0e-12f), power, lanes::broadcast (1.0e-12f)))
                                  - thresholdDb;
            target = lanes::select (underKnee, zero, staticReduction (excess));
        }

        const Float4 previous = lanes::load (d.reductionDb.data());
        const Float4 a = lanes::select (target > previous, attackCoefficient, releaseCoefficient);
        const Float4 reductionDb = a * previous + (one - a) * target;
        lanes::store (d.reductionDb.data(), reductionDb);

        // At an amount of 0 every gain is exactly 1 (the detectors still
        // run, so a glue turned up later starts from the reduction the
        // music has built).
        Float4 gain = one;
        if (k != 0.0f)
        {
            const Float4 gainDb = -reductionDb * k;
            gain = lanes::select (gainDb <= lanes::broadcast (-100.0f), zero,
                                  lanes::select (gainDb == zero, one, lanes::exp2 (gainDb * 0.166096404744368f)));
        }
        const Float4 bandsL = xL * gain;
        const Float4 bandsR = xR * gain;
        left[i] = bandsL[0] + bandsL[1] + bandsL[2];
        if (right != nullptr)
            right[i] = bandsR[0] + bandsR[1] + bandsR[2];
    }
}

} // namespace kit
