#include "LadderLanes.h"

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
    gA[l] = filter.gA;
    gA2[l] = filter.gA2;
    gA3[l] = filter.gA3;
    gA4[l] = filter.gA4;
    gB[l] = filter.gB;
    keep[l] = filter.keep;
    loopGain[l] = filter.loopGain;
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
    filter.gA = gA[l];
    filter.gA2 = gA2[l];
    filter.gA3 = gA3[l];
    filter.gA4 = gA4[l];
    filter.gB = gB[l];
    filter.keep = keep[l];
    filter.loopGain = loopGain[l];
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
        const Float4 coefficient = lanes::load (g + o);
        const Float4 a = coefficient * (10.0f / 13.0f);
        const Float4 a2 = a * a;
        lanes::store (gA + o, a);
        lanes::store (gA2 + o, a2);
        lanes::store (gA3 + o, a2 * a);
        lanes::store (gA4 + o, a2 * a2);
        lanes::store (gB + o, coefficient * (3.0f / 13.0f));
        lanes::store (keep + o, 1.0f - coefficient);
        lanes::store (loopGain + o, lanes::load (k + o) * lanes::load (feedbackCompensation + o));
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
        const Float4 w2 = w * w;
        const Float4 coefficient = 0.9892f * w - 0.4324f * w2 + 0.1381f * w2 * w - 0.0202f * w2 * w2;
        const Float4 compensation = 1.006f + 0.0536f * w - 0.095f * w2 - 0.05f * w2 * w2;
        lanes::store (g + o, lanes::select (changed, coefficient, lanes::load (g + o)));
        lanes::store (feedbackCompensation + o, lanes::select (changed, compensation, lanes::load (feedbackCompensation + o)));
    }
    updateLadderGains();
}

KIT_LANE_CLONES void LadderLanes::setResonances (const float* resonance, std::uint32_t mask) noexcept
{
    for (int o = 0; o < kLanes; o += 4)
    {
        const Mask4 changed = lanes::maskOfBits (mask, o);
        const Float4 r = lanes::clamp (lanes::load (resonance + o), lanes::broadcast (0.0f), lanes::broadcast (1.0f));
        const Float4 r2 = r * r;
        const Float4 loop = 4.0f * r + 0.4f * r2 * r2;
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
        const Float4 a = lanes::load (gA + o);
        const Float4 a2 = lanes::load (gA2 + o);
        const Float4 a3 = lanes::load (gA3 + o);
        const Float4 a4 = lanes::load (gA4 + o);
        const Float4 b = lanes::load (gB + o);
        const Float4 kept = lanes::load (keep + o);
        const Float4 loop = lanes::load (loopGain + o);
        const Float4 feedback = loop * MoogLadderFilter::kInputCompensation * x;
        Float4 sum = lanes::broadcast (0.0f);

        for (int j = 0; j < 4; ++j)
        {
            const float blend = 0.25f * static_cast<float> (j);
            const Float4 u = (1.0f - blend) * x + blend * previous;
            const Float4 t = lanes::saturate (u + feedback - loop * s[3]);
            const Float4 carry1 = kept * s[0] + b * in[0];
            const Float4 carry2 = kept * s[1] + b * in[1];
            const Float4 carry3 = kept * s[2] + b * in[2];
            const Float4 carry4 = kept * s[3] + b * in[3];
            const Float4 stage4 = a4 * t + ((a3 * carry1 + a2 * carry2) + (a * carry3 + carry4));
            const Float4 stage1 = a * t + carry1;
            const Float4 stage2 = a * stage1 + carry2;
            const Float4 stage3 = a * stage2 + carry3;
            in[0] = t;
            in[1] = stage1;
            in[2] = stage2;
            in[3] = stage3;
            s[0] = stage1;
            s[1] = stage2;
            s[2] = stage3;
            s[3] = stage4;
            sum += stage4;
        }

        const Mask4 running = lanes::maskOfBits (mask, o);
        const Mask4 highPassLanes = this->highPassLanes (o);
        const Mask4 lowPass = running & ~highPassLanes;
        const Float4 ladder = 0.25f * sum;

        // The common group: four running low-passes keep all they computed.
        if (lanes::all (lowPass))
        {
            for (int st = 0; st < 4; ++st)
            {
                lanes::store (stageInputs[st] + o, in[st]);
                lanes::store (stages[st] + o, s[st]);
            }
            lanes::store (previousInput + o, x);
            const Mask4 good = finite (ladder);
            broken |= lanes::bitsOfMask (~good, o);
            lanes::store (output + o, lanes::select (good, ladder, lanes::broadcast (0.0f)));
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

        const Mask4 good = (highPassLanes & finite (nextBand)) | (~highPassLanes & finite (ladder));
        broken |= lanes::bitsOfMask (running & ~good, o);
        const Float4 result = lanes::select (highPassLanes, high, ladder);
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
