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

void ThreeBandGlueCompressor::processBlock (float* left, float* right, int samples, const float* amounts) noexcept
{
    for (int start = 0; start < samples; start += kChunk)
        processChunk (left + start, right != nullptr ? right + start : nullptr, std::min (kChunk, samples - start),
                      amounts != nullptr ? amounts + start : nullptr);
}

KIT_LANE_CLONES void ThreeBandGlueCompressor::processChunk (float* left, float* right, int samples, const float* amounts) noexcept
{
    using lanes::Float4;

    // The work runs in passes over the chunk. The filters and the two
    // detector smoothings carry state from one sample to the next; the
    // logarithms and powers of ten between them do not, so their passes let
    // the processor work on several samples at once.

    // The band split of every sample. Silence through a settled stage
    // (filters without state, detectors under every knee) comes out as
    // exact zeros with the detectors decaying, just as the settled stage's
    // shortcut in processSilence gives it.
    Float4 bandsLeft[kChunk], bandsRight[kChunk];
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
    Float4 powers[kChunk];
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
    // the library's).
    const Float4 belowKneePower = lanes::load (d.belowKneePower.data());
    const Float4 thresholdDb = lanes::load (d.thresholdDb.data());
    Float4 targets[kChunk];
    for (int i = 0; i < samples; ++i)
    {
        const lanes::Mask4 underKnee = powers[i] < belowKneePower;
        Float4 target = zero;
        if ((lanes::laneBits (underKnee) & 0x7u) != 0x7u)
        {
            const Float4 level = lanes::select (powers[i] > lanes::broadcast (1.0e-12f), powers[i], lanes::broadcast (1.0e-12f));
            target = lanes::select (underKnee, zero, staticReduction (3.01029995663981f * lanes::log2 (level) - thresholdDb));
        }
        targets[i] = target;
    }

    // The reduction moves toward its target with the attack or the release.
    const Float4 attackCoefficient = lanes::load (d.attackCoefficient.data());
    const Float4 releaseCoefficient = lanes::load (d.releaseCoefficient.data());
    Float4 reductionDb = lanes::load (d.reductionDb.data());
    Float4 reductions[kChunk];
    for (int i = 0; i < samples; ++i)
    {
        const Float4 a = lanes::select (targets[i] > reductionDb, attackCoefficient, releaseCoefficient);
        reductionDb = a * reductionDb + (one - a) * targets[i];
        reductions[i] = reductionDb;
    }
    lanes::store (d.reductionDb.data(), reductionDb);

    // The bands' gains, and their sum. At an amount of 0 every gain is
    // exactly 1 (the detectors still run, so a glue turned up later starts
    // from the reduction the music has built). The power of ten is the lane
    // version.
    for (int i = 0; i < samples; ++i)
    {
        Float4 gain = one;
        if (depth[i] != 0.0f)
        {
            const Float4 gainDb = -reductions[i] * depth[i];
            gain = lanes::select (gainDb <= lanes::broadcast (-100.0f), zero,
                                  lanes::select (gainDb == zero, one, lanes::exp2 (gainDb * 0.166096404744368f)));
        }
        const Float4 bandsL = bandsLeft[i] * gain;
        left[i] = bandsL[0] + bandsL[1] + bandsL[2];
        if (right != nullptr)
        {
            const Float4 bandsR = bandsRight[i] * gain;
            right[i] = bandsR[0] + bandsR[1] + bandsR[2];
        }
    }
}

} // namespace kit
