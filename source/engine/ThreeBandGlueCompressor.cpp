#include "ThreeBandGlueCompressor.h"

#include <algorithm>
#include <cmath>

namespace kit
{

ThreeBandGlueCompressor::ThreeBandGlueCompressor()
{
    for (size_t b = 0; b < bands.size(); ++b)
        bands[b].setting = kBandSettings[b];
}

void ThreeBandGlueCompressor::prepare (double sampleRate, int maximumBlockSize, int numChannels, float newAmount)
{
    const double sr = sampleRate > 1.0 ? sampleRate : 44100.0;
    const juce::dsp::ProcessSpec spec { sr, static_cast<juce::uint32> (std::max (maximumBlockSize, 1)),
                                        static_cast<juce::uint32> (std::clamp (numChannels, 1, 2)) };
    for (auto* filter : { &upperCrossover, &lowerCrossover, &highAllPass })
        filter->prepare (spec);
    upperCrossover.setCutoffFrequency (1660.0f);
    lowerCrossover.setCutoffFrequency (98.3f);
    highAllPass.setType (juce::dsp::LinkwitzRileyFilterType::allpass);
    highAllPass.setCutoffFrequency (98.3f);

    for (auto& band : bands)
    {
        band.powerCoefficient = static_cast<float> (std::exp (-1.0 / (kPowerSmoothingSeconds * sr)));
        // The attack reaches 99 % of its target in the attack time; the release is a plain time constant.
        band.attackCoefficient = static_cast<float> (std::exp (-4.605170208339834 / (band.setting.attackSeconds * sr)));
        band.releaseCoefficient = static_cast<float> (std::exp (-1.0 / (band.setting.releaseSeconds * sr)));
        band.belowKneePower = static_cast<float> (0.5 * std::pow (10.0, (band.setting.thresholdDb - kHalfKneeDb) / 10.0));
        band.sampleRate = sr;
    }
    resetState();
    setAmount (newAmount);
}

void ThreeBandGlueCompressor::resetState()
{
    upperCrossover.reset();
    lowerCrossover.reset();
    highAllPass.reset();
    for (auto& band : bands)
    {
        band.power = 0.0f;
        band.reductionDb = 0.0f;
    }
    silentSamples = 0;
}

void ThreeBandGlueCompressor::snapToZero() noexcept
{
    upperCrossover.snapToZero();
    lowerCrossover.snapToZero();
    highAllPass.snapToZero();
}

void ThreeBandGlueCompressor::setAmount (float newAmount)
{
    amount = std::clamp (newAmount, 0.0f, 150.0f);
}

float ThreeBandGlueCompressor::staticReduction (float excessDb) noexcept
{
    if (excessDb <= -kHalfKneeDb)
        return 0.0f;
    if (excessDb >= kHalfKneeDb)
        return kSlope * excessDb;
    const float intoKnee = excessDb + kHalfKneeDb;
    return kSlope * intoKnee * intoKnee / 41.5f;
}

bool ThreeBandGlueCompressor::isSettled() const noexcept
{
    return silentSamples >= kSamplesToSettle
           && std::all_of (bands.begin(), bands.end(), [] (const Band& b) { return b.power < b.belowKneePower; });
}

void ThreeBandGlueCompressor::decaySilence (int samples) noexcept
{
    // Exactly what the full path computes for zero band signals: the
    // detector input is 0, the static reduction is 0 and every band's
    // output is 0 whatever its gain.
    for (auto& band : bands)
        for (int i = 0; i < samples && (band.power != 0.0f || band.reductionDb != 0.0f); ++i)
        {
            band.power = band.powerCoefficient * band.power;
            band.reductionDb = band.releaseCoefficient * band.reductionDb;
        }
}

void ThreeBandGlueCompressor::processSample (float& left, float* right) noexcept
{
    const bool silentInput = left == 0.0f && (right == nullptr || *right == 0.0f);
    if (silentInput && isSettled())
    {
        decaySilence (1);
        left = 0.0f;
        if (right != nullptr)
            *right = 0.0f;
        return;
    }

    float split[2][3];
    bool filtersSilent = silentInput;
    const int channels = right != nullptr ? 2 : 1;
    for (int c = 0; c < channels; ++c)
    {
        const float input = c == 0 ? left : *right;
        float lowerHalf = 0.0f, upperHalf = 0.0f;
        upperCrossover.processSample (c, input, lowerHalf, upperHalf);
        lowerCrossover.processSample (c, lowerHalf, split[c][0], split[c][1]);
        split[c][2] = highAllPass.processSample (c, upperHalf);
        filtersSilent = filtersSilent && lowerHalf == 0.0f && upperHalf == 0.0f && split[c][0] == 0.0f && split[c][1] == 0.0f
                        && split[c][2] == 0.0f;
    }
    silentSamples = filtersSilent ? silentSamples + 1 : 0;

    if (amount != makeUpForAmount)
    {
        makeUpForAmount = amount;
        makeUpGain = std::pow (10.0f, (std::min (amount, 150.0f) * 6.0f / 100.0f) / 20.0f);
    }
    const float k = amount / 100.0f;

    float outLeft = 0.0f, outRight = 0.0f;
    for (size_t b = 0; b < bands.size(); ++b)
    {
        auto& band = bands[b];
        const float xL = split[0][b] * makeUpGain;
        const float xR = channels == 2 ? split[1][b] * makeUpGain : 0.0f;
        const float p = channels == 2 ? (xL * xL + xR * xR) * 0.5f : xL * xL;
        band.power = band.powerCoefficient * band.power + (1.0f - band.powerCoefficient) * p;

        const float target = band.power < band.belowKneePower
                                 ? 0.0f
                                 : staticReduction (10.0f * std::log10 (std::max (band.power, 1.0e-12f)) - band.setting.thresholdDb);
        const float a = target > band.reductionDb ? band.attackCoefficient : band.releaseCoefficient;
        band.reductionDb = a * band.reductionDb + (1.0f - a) * target;

        const float gainDb = -band.reductionDb * k;
        const float gain = gainDb <= -100.0f ? 0.0f : (gainDb == 0.0f ? 1.0f : std::pow (10.0f, gainDb / 20.0f));
        outLeft += xL * gain;
        outRight += xR * gain;
    }
    left = outLeft;
    if (right != nullptr)
        *right = outRight;
}

} // namespace kit
