#include "MoogLadderFilter.h"

#include "OscillatorShapes.h"

#include <algorithm>
#include <cmath>

namespace
{

// Odd rational tanh-like curve, exactly +-1 (with zero slope) at +-3.
float saturate (float v) noexcept
{
    if (v > 3.0f)
        return 1.0f;
    if (v < -3.0f)
        return -1.0f;
    const float v2 = v * v;
    return v * (v2 + 27.0f) / (9.0f * v2 + 27.0f);
}

} // namespace

MoogLadderFilter::MoogLadderFilter()
{
    reset (44100.0);
}

void MoogLadderFilter::reset (double newSampleRate) noexcept
{
    sampleRate = static_cast<float> (newSampleRate);
    samplePeriod = static_cast<float> (1.0 / newSampleRate);
    clearState();
    highPassMode = false;
    setCutoff (std::min (1000.0f, 0.425f * sampleRate));
    setResonance (0.0f);
}

void MoogLadderFilter::clearState() noexcept
{
    previousInput = 0.0f;
    svfLow = 0.0f;
    svfBand = 0.0f;
    std::fill (std::begin (stageInputs), std::end (stageInputs), 0.0f);
    std::fill (std::begin (stages), std::end (stages), 0.0f);
}

void MoogLadderFilter::setCutoff (float hertz) noexcept
{
    const float cutoff = hertz < 5.0f ? 5.0f : std::min (hertz, 0.425f * sampleRate);

    // 2 sin (pi x / sr) is a sine of x / (2 sr) turns.
    svfCoefficient = std::clamp (2.0f * kit::sinTurns (std::min (cutoff, 0.33f * sampleRate) * (0.5f * samplePeriod)), 0.0f, 0.8f);

    const float w = juce::MathConstants<float>::twoPi * cutoff * (0.25f * samplePeriod);
    const float w2 = w * w;
    g = 0.9892f * w - 0.4324f * w2 + 0.1381f * w2 * w - 0.0202f * w2 * w2;
    feedbackCompensation = 1.006f + 0.0536f * w - 0.095f * w2 - 0.05f * w2 * w2;
    updateLadderGains();
}

void MoogLadderFilter::setResonance (float resonance) noexcept
{
    const float r = std::clamp (resonance, 0.0f, 1.0f);
    const float r2 = r * r;
    k = 4.0f * r + 0.4f * r2 * r2;
    noiseInjection = r > 0.9f ? std::min ((r - 0.9f) * 10.0f, 1.0f) * 1.0e-6f : 0.0f;
    updateLadderGains();
}

void MoogLadderFilter::updateLadderGains() noexcept
{
    gA = g * (10.0f / 13.0f);
    gA2 = gA * gA;
    gA3 = gA2 * gA;
    gA4 = gA2 * gA2;
    gB = g * (3.0f / 13.0f);
    keep = 1.0f - g;
    loopGain = k * feedbackCompensation;
}

float MoogLadderFilter::process (float input) noexcept
{
    return highPassMode ? processHighPass (input) : processLowPass (input);
}

float MoogLadderFilter::processHighPass (float input) noexcept
{
    const float damping = std::clamp (1.0f - 0.24f * k, 0.02f, 1.0f);
    const float highPass = input - svfLow - damping * svfBand;
    svfBand += svfCoefficient * highPass;
    svfLow += svfCoefficient * svfBand;
    if (! std::isfinite (svfBand))
    {
        svfLow = 0.0f;
        svfBand = 0.0f;
        return 0.0f;
    }
    return highPass;
}

float MoogLadderFilter::processLowPass (float input) noexcept
{
    float x = input;
    if (noiseInjection > 0.0f)
        x = injectNoise (x, noiseInjection);

    // v = u - k c (s4 - x / 2): the x part does not depend on the loop.
    const float inputFeedback = loopGain * kInputCompensation * x;
    float sum = 0.0f;

    for (int j = 0; j < 4; ++j)
    {
        const float blend = 0.25f * static_cast<float> (j);
        const float u = (1.0f - blend) * x + blend * previousInput;
        const float t = saturate (u + inputFeedback - loopGain * stages[3]);

        // Everything each stage keeps from the previous sub-step is known
        // before t; the chain of stages is linear in t, so stage 4 can be
        // formed straight from t while stages 1 to 3 update alongside. That
        // keeps the feedback loop's critical path to the saturator plus one
        // multiply-add.
        const float carry1 = keep * stages[0] + gB * stageInputs[0];
        const float carry2 = keep * stages[1] + gB * stageInputs[1];
        const float carry3 = keep * stages[2] + gB * stageInputs[2];
        const float carry4 = keep * stages[3] + gB * stageInputs[3];
        const float stage4 = gA4 * t + ((gA3 * carry1 + gA2 * carry2) + (gA * carry3 + carry4));
        const float stage1 = gA * t + carry1;
        const float stage2 = gA * stage1 + carry2;
        const float stage3 = gA * stage2 + carry3;

        stageInputs[0] = t;
        stageInputs[1] = stage1;
        stageInputs[2] = stage2;
        stageInputs[3] = stage3;
        stages[0] = stage1;
        stages[1] = stage2;
        stages[2] = stage3;
        stages[3] = stage4;
        sum += stage4;
    }

    previousInput = x;
    const float output = 0.25f * sum;
    if (! std::isfinite (output))
    {
        clearState();
        return 0.0f;
    }
    return output;
}
