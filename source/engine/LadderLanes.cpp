#include "LadderLanes.h"

#include "LadderMath.h"
#include "LaneMath.h"

#include <cmath>

namespace kit
{

using lanes::Float4;
using lanes::Mask4;

namespace
{

// std::min (a, b) lane by lane (b only when it is strictly smaller).
Float4 smaller (Float4 a, Float4 b) noexcept
{
    return lanes::select (b < a, b, a);
}

// The lanes holding a finite value (exponent bits not all ones).
Mask4 finite (Float4 v) noexcept
{
    const Mask4 exponent { 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000 };
    return (reinterpret_cast<Mask4> (v) & exponent) != exponent;
}

} // namespace

void LadderLanes::load (const MoogLadderFilter& filter, int lane) noexcept
{
    const auto l = static_cast<size_t> (lane);
    previousInput[l] = filter.previousInput;
    for (size_t s = 0; s < 4; ++s)
    {
        stageInputs[s][l] = filter.stageInputs[s];
        stages[s][l] = filter.stages[s];
    }
    svfLow[l] = filter.svfLow;
    svfBand[l] = filter.svfBand;
    highPass[l] = filter.highPassMode ? -1 : 0;
    sampleRate[l] = filter.sampleRate;
    samplePeriod[l] = filter.samplePeriod;
    g[l] = filter.g;
    k[l] = filter.k;
    feedbackCompensation[l] = filter.feedbackCompensation;
    svfCoefficient[l] = filter.svfCoefficient;
    noiseInjection[l] = filter.noiseInjection;
    gA[l] = filter.gains.a;
    gA2[l] = filter.gains.a2;
    gA3[l] = filter.gains.a3;
    gA4[l] = filter.gains.a4;
    gB[l] = filter.gains.b;
    keep[l] = filter.gains.keep;
    loopGain[l] = filter.gains.loop;
    updateNoisy (lane);
}

void LadderLanes::updateNoisy (int lane) noexcept
{
    const std::uint32_t bit = 1u << lane;
    noisy = highPass[lane] == 0 && noiseInjection[lane] > 0.0f ? noisy | bit : noisy & ~bit;
}

void LadderLanes::store (MoogLadderFilter& filter, int lane) const noexcept
{
    const auto l = static_cast<size_t> (lane);
    filter.previousInput = previousInput[l];
    for (size_t s = 0; s < 4; ++s)
    {
        filter.stageInputs[s] = stageInputs[s][l];
        filter.stages[s] = stages[s][l];
    }
    filter.svfLow = svfLow[l];
    filter.svfBand = svfBand[l];
    filter.highPassMode = highPass[l] != 0;
    filter.sampleRate = sampleRate[l];
    filter.samplePeriod = samplePeriod[l];
    filter.g = g[l];
    filter.k = k[l];
    filter.feedbackCompensation = feedbackCompensation[l];
    filter.svfCoefficient = svfCoefficient[l];
    filter.noiseInjection = noiseInjection[l];
    filter.gains = { gA[l], gA2[l], gA3[l], gA4[l], gB[l], keep[l], loopGain[l] };
}

void LadderLanes::clearLane (int lane) noexcept
{
    const auto l = static_cast<size_t> (lane);
    previousInput[l] = svfLow[l] = svfBand[l] = 0.0f;
    for (size_t s = 0; s < 4; ++s)
        stageInputs[s][l] = stages[s][l] = 0.0f;
}

void LadderLanes::updateLadderGains() noexcept
{
    for (int o = 0; o < kLanes; o += 4)
    {
        const auto gains = ladder::stageGains (lanes::load (g + o), lanes::load (k + o), lanes::load (feedbackCompensation + o));
        lanes::store (gA + o, gains.a);
        lanes::store (gA2 + o, gains.a2);
        lanes::store (gA3 + o, gains.a3);
        lanes::store (gA4 + o, gains.a4);
        lanes::store (gB + o, gains.b);
        lanes::store (keep + o, gains.keep);
        lanes::store (loopGain + o, gains.loop);
    }
}

KIT_LANE_CLONES void LadderLanes::setCutoffs (const float* hertz, std::uint32_t mask) noexcept
{
    for (int o = 0; o < kLanes; o += 4)
    {
        const Mask4 changed = lanes::maskOfBits (mask, o);
        const Float4 rate = lanes::load (sampleRate + o);
        const Float4 period = lanes::load (samplePeriod + o);
        const Float4 requested = lanes::load (hertz + o);
        const Float4 cutoff = lanes::select (requested < lanes::broadcast (5.0f), lanes::broadcast (5.0f), smaller (requested, 0.425f * rate));
        const Float4 sine = lanes::sinTurns (smaller (cutoff, 0.33f * rate) * (0.5f * period));
        const Float4 svf = lanes::clamp (2.0f * sine, lanes::broadcast (0.0f), lanes::broadcast (0.8f));
        lanes::store (svfCoefficient + o, lanes::select (changed, svf, lanes::load (svfCoefficient + o)));

        const Float4 w = juce::MathConstants<float>::twoPi * cutoff * (0.25f * period);
        lanes::store (g + o, lanes::select (changed, ladder::stageCoefficient (w), lanes::load (g + o)));
        lanes::store (feedbackCompensation + o, lanes::select (changed, ladder::feedbackCompensation (w), lanes::load (feedbackCompensation + o)));
    }
    updateLadderGains();
}

KIT_LANE_CLONES void LadderLanes::setResonances (const float* resonance, std::uint32_t mask) noexcept
{
    for (int o = 0; o < kLanes; o += 4)
    {
        const Mask4 changed = lanes::maskOfBits (mask, o);
        const Float4 r = lanes::clamp (lanes::load (resonance + o), lanes::broadcast (0.0f), lanes::broadcast (1.0f));
        const Float4 loop = ladder::resonanceFeedback (r);
        const Float4 noise = lanes::select (r > lanes::broadcast (0.9f),
                                            lanes::minimum ((r - 0.9f) * 10.0f, lanes::broadcast (1.0f)) * 1.0e-6f,
                                            lanes::broadcast (0.0f));
        lanes::store (k + o, lanes::select (changed, loop, lanes::load (k + o)));
        lanes::store (noiseInjection + o, lanes::select (changed, noise, lanes::load (noiseInjection + o)));
    }
    lanes::forEachBit (mask, [this] (size_t l) { updateNoisy (static_cast<int> (l)); });
    updateLadderGains();
}

KIT_LANE_CLONES void LadderLanes::process (const float* input, std::uint32_t mask, float* output) noexcept
{
    std::uint32_t broken = 0;
    // One group of four at a time: the ladder's state and coefficients
    // already fill the vector registers.
    for (int o = 0; o < kLanes; o += 4)
    {
        const Float4 x = lanes::load (input + o);
        const Float4 previous = lanes::load (previousInput + o);
        Float4 in[4], s[4];
        for (int st = 0; st < 4; ++st)
        {
            in[st] = lanes::load (stageInputs[st] + o);
            s[st] = lanes::load (stages[st] + o);
        }
        const ladder::StageGains<Float4> gains { lanes::load (gA + o), lanes::load (gA2 + o), lanes::load (gA3 + o), lanes::load (gA4 + o),
                                                 lanes::load (gB + o), lanes::load (keep + o), lanes::load (loopGain + o) };
        const Float4 feedback = gains.loop * MoogLadderFilter::kInputCompensation * x;
        const Float4 sum = ladder::runSubSteps (x, previous, feedback, gains, in, s);

        const Mask4 running = lanes::maskOfBits (mask, o);
        const Mask4 highPassLanes = this->highPassLanes (o);
        const Mask4 lowPass = running & ~highPassLanes;
        const Float4 lowPassOut = 0.25f * sum;

        // The common group: four running low-passes keep all they computed.
        if (lanes::all (lowPass))
        {
            for (int st = 0; st < 4; ++st)
            {
                lanes::store (stageInputs[st] + o, in[st]);
                lanes::store (stages[st] + o, s[st]);
            }
            lanes::store (previousInput + o, x);
            const Mask4 good = finite (lowPassOut);
            broken |= lanes::bitsOfMask (~good, o);
            lanes::store (output + o, lanes::select (good, lowPassOut, lanes::broadcast (0.0f)));
            continue;
        }

        const Mask4 highPassRunning = running & highPassLanes;
        for (int st = 0; st < 4; ++st)
        {
            lanes::store (stageInputs[st] + o, lanes::select (lowPass, in[st], lanes::load (stageInputs[st] + o)));
            lanes::store (stages[st] + o, lanes::select (lowPass, s[st], lanes::load (stages[st] + o)));
        }
        lanes::store (previousInput + o, lanes::select (lowPass, x, previous));

        // The high-pass: a state-variable filter with damping from the
        // resonance.
        const Float4 damping = lanes::clamp (1.0f - 0.24f * lanes::load (k + o), lanes::broadcast (0.02f), lanes::broadcast (1.0f));
        const Float4 coefficient = lanes::load (svfCoefficient + o);
        const Float4 low = lanes::load (svfLow + o);
        const Float4 band = lanes::load (svfBand + o);
        const Float4 high = x - low - damping * band;
        const Float4 nextBand = band + coefficient * high;
        const Float4 nextLow = low + coefficient * nextBand;
        lanes::store (svfBand + o, lanes::select (highPassRunning, nextBand, band));
        lanes::store (svfLow + o, lanes::select (highPassRunning, nextLow, low));

        const Mask4 good = (highPassLanes & finite (nextBand)) | (~highPassLanes & finite (lowPassOut));
        broken |= lanes::bitsOfMask (running & ~good, o);
        const Float4 result = lanes::select (highPassLanes, high, lowPassOut);
        lanes::store (output + o, lanes::select (running & good, result, lanes::broadcast (0.0f)));
    }

    for (int l = 0; l < kLanes && broken != 0; ++l)
        if ((broken & (1u << l)) != 0)
        {
            if (highPass[l] != 0)
                svfLow[l] = svfBand[l] = 0.0f;
            else
                clearLane (l);
        }
}

} // namespace kit
