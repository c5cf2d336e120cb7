#include "LadderLanes.h"

#include "LaneMath.h"

#include <cmath>

namespace kit
{

using lanes::Float4;

namespace
{

constexpr int kGroups = LadderLanes::kLanes / 4;

// std::min (a, b) lane by lane (b only when it is strictly smaller).
Float4 smaller (Float4 a, Float4 b) noexcept
{
    return lanes::select (b < a, b, a);
}

} // namespace

void LadderLanes::load (MoogLadderFilter& filter, int lane, float x) noexcept
{
    if (filter.noiseInjection > 0.0f)
        x += filter.noiseInjection * (2.0f * filter.random.nextFloat() - 1.0f);

    const auto l = static_cast<size_t> (lane);
    input[l] = x;
    previousInput[l] = filter.previousInput;
    for (size_t s = 0; s < 4; ++s)
    {
        stageInputs[s][l] = filter.stageInputs[s];
        stages[s][l] = filter.stages[s];
    }
    gA[l] = filter.gA;
    gA2[l] = filter.gA2;
    gA3[l] = filter.gA3;
    gA4[l] = filter.gA4;
    gB[l] = filter.gB;
    keep[l] = filter.keep;
    loopGain[l] = filter.loopGain;
}

void LadderLanes::process() noexcept
{
    // Both groups of four are stepped together so their independent chains
    // interleave.
    Float4 x[kGroups], previous[kGroups], feedback[kGroups], sum[kGroups];
    Float4 in[4][kGroups], s[4][kGroups];
    Float4 a[kGroups], a2[kGroups], a3[kGroups], a4[kGroups], b[kGroups], k[kGroups], loop[kGroups];
    for (int g = 0; g < kGroups; ++g)
    {
        const int o = 4 * g;
        x[g] = lanes::load (input + o);
        previous[g] = lanes::load (previousInput + o);
        for (int st = 0; st < 4; ++st)
        {
            in[st][g] = lanes::load (stageInputs[st] + o);
            s[st][g] = lanes::load (stages[st] + o);
        }
        a[g] = lanes::load (gA + o);
        a2[g] = lanes::load (gA2 + o);
        a3[g] = lanes::load (gA3 + o);
        a4[g] = lanes::load (gA4 + o);
        b[g] = lanes::load (gB + o);
        k[g] = lanes::load (keep + o);
        loop[g] = lanes::load (loopGain + o);
        feedback[g] = loop[g] * MoogLadderFilter::kInputCompensation * x[g];
        sum[g] = lanes::broadcast (0.0f);
    }

    for (int j = 0; j < 4; ++j)
    {
        const float blend = 0.25f * static_cast<float> (j);
        for (int g = 0; g < kGroups; ++g)
        {
            const Float4 u = (1.0f - blend) * x[g] + blend * previous[g];
            const Float4 t = lanes::saturate (u + feedback[g] - loop[g] * s[3][g]);
            const Float4 carry1 = k[g] * s[0][g] + b[g] * in[0][g];
            const Float4 carry2 = k[g] * s[1][g] + b[g] * in[1][g];
            const Float4 carry3 = k[g] * s[2][g] + b[g] * in[2][g];
            const Float4 carry4 = k[g] * s[3][g] + b[g] * in[3][g];
            const Float4 stage4 = a4[g] * t + ((a3[g] * carry1 + a2[g] * carry2) + (a[g] * carry3 + carry4));
            const Float4 stage1 = a[g] * t + carry1;
            const Float4 stage2 = a[g] * stage1 + carry2;
            const Float4 stage3 = a[g] * stage2 + carry3;
            in[0][g] = t;
            in[1][g] = stage1;
            in[2][g] = stage2;
            in[3][g] = stage3;
            s[0][g] = stage1;
            s[1][g] = stage2;
            s[2][g] = stage3;
            s[3][g] = stage4;
            sum[g] += stage4;
        }
    }

    for (int g = 0; g < kGroups; ++g)
    {
        const int o = 4 * g;
        for (int st = 0; st < 4; ++st)
        {
            lanes::store (stageInputs[st] + o, in[st][g]);
            lanes::store (stages[st] + o, s[st][g]);
        }
        lanes::store (output + o, 0.25f * sum[g]);
    }
}

float LadderLanes::store (MoogLadderFilter& filter, int lane) const noexcept
{
    const auto l = static_cast<size_t> (lane);
    for (size_t s = 0; s < 4; ++s)
    {
        filter.stageInputs[s] = stageInputs[s][l];
        filter.stages[s] = stages[s][l];
    }
    filter.previousInput = input[l];
    if (! std::isfinite (output[l]))
    {
        filter.clearState();
        return 0.0f;
    }
    return output[l];
}

void LadderLanes::setCutoffs (MoogLadderFilter* const* filters, const float* hertz, std::uint32_t mask) noexcept
{
    alignas (16) float rates[kLanes] {};
    alignas (16) float periods[kLanes] {};
    for (int l = 0; l < kLanes; ++l)
        if ((mask & (1u << l)) != 0)
        {
            rates[l] = filters[l]->sampleRate;
            periods[l] = filters[l]->samplePeriod;
        }

    alignas (16) float svf[kLanes], g[kLanes], compensation[kLanes];
    for (int o = 0; o < kLanes; o += 4)
    {
        const Float4 rate = lanes::load (rates + o);
        const Float4 period = lanes::load (periods + o);
        const Float4 requested = lanes::load (hertz + o);
        const Float4 cutoff = lanes::select (requested < lanes::broadcast (5.0f), lanes::broadcast (5.0f), smaller (requested, 0.425f * rate));
        const Float4 sine = lanes::sinTurns (smaller (cutoff, 0.33f * rate) * (0.5f * period));
        lanes::store (svf + o, lanes::clamp (2.0f * sine, lanes::broadcast (0.0f), lanes::broadcast (0.8f)));

        const Float4 w = juce::MathConstants<float>::twoPi * cutoff * (0.25f * period);
        const Float4 w2 = w * w;
        lanes::store (g + o, 0.9892f * w - 0.4324f * w2 + 0.1381f * w2 * w - 0.0202f * w2 * w2);
        lanes::store (compensation + o, 1.006f + 0.0536f * w - 0.095f * w2 - 0.05f * w2 * w2);
    }

    for (int l = 0; l < kLanes; ++l)
        if ((mask & (1u << l)) != 0)
        {
            auto& filter = *filters[l];
            filter.svfCoefficient = svf[l];
            filter.g = g[l];
            filter.feedbackCompensation = compensation[l];
            filter.updateLadderGains();
        }
}

} // namespace kit
