/*
 * Implements the filter: reset stores the rate and period, clears state, reseeds the noise and
 * sets default coefficients, while setCutoff and setResonance each end in updateLadderGains so the
 * cached stage gains match g, k and feedbackCompensation. process picks the ladder low-pass or the
 * state-variable high-pass per sample; both clear their state and return 0 once a value goes
 * non-finite.
 */
#include "MoogLadderFilter.h"

#include "OscillatorShapes.h"

#include <algorithm>
#include <cmath>

MoogLadderFilter::MoogLadderFilter()
{
    reset (44100.0);
}

void MoogLadderFilter::reset (double newSampleRate) noexcept
{
    sampleRate = static_cast<float> (newSampleRate);
    samplePeriod = static_cast<float> (1.0 / newSampleRate);
    clearState();
    random.setSeed (kNoiseSeed);
    highPassMode = false;
    // Must follow the sampleRate and samplePeriod assignments, which setCutoff reads.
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

    // A quarter period because the ladder runs at 4x; 1 kHz at 44.1 kHz gives w = 2 pi 1000 /
    // 176400, about 0.0356.
    const float w = juce::MathConstants<float>::twoPi * cutoff * (0.25f * samplePeriod);
    g = kit::ladder::stageCoefficient (w);
    feedbackCompensation = kit::ladder::feedbackCompensation (w);
    updateLadderGains();
}

void MoogLadderFilter::setResonance (float resonance) noexcept
{
    const float r = std::clamp (resonance, 0.0f, 1.0f);
    k = kit::ladder::resonanceFeedback (r);
    // Noise rises linearly from 0 at r = 0.9 to 1e-6 at r = 1; r = 0.95 gives 0.5e-6.
    noiseInjection = r > 0.9f ? std::min ((r - 0.9f) * 10.0f, 1.0f) * 1.0e-6f : 0.0f;
    updateLadderGains();
}

void MoogLadderFilter::updateLadderGains() noexcept
{
    gains = kit::ladder::stageGains (g, k, feedbackCompensation);
}

float MoogLadderFilter::process (float input) noexcept
{
    return highPassMode ? processHighPass (input) : processLowPass (input);
}

float MoogLadderFilter::processHighPass (float input) noexcept
{
    // More resonance lowers the damping, floored at 0.02 so the high-pass never goes undamped.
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

    const float inputFeedback = gains.loop * kInputCompensation * x;
    const float sum = kit::ladder::runSubSteps (x, previousInput, inputFeedback, gains, stageInputs, stages);

    // Passed to runSubSteps on the next sample as its previous input.
    previousInput = x;
    const float output = 0.25f * sum;
    if (! std::isfinite (output))
    {
        clearState();
        return 0.0f;
    }
    return output;
}
