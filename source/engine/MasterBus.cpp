#include "MasterBus.h"

#include "LaneMath.h"

#include <cmath>

namespace kit
{

float TwoStageGlueCompressor::stageAAmount (float glue) noexcept
{
    return std::clamp (2.0f * glue, 0.0f, 100.0f);
}

float TwoStageGlueCompressor::stageBAmount (float glue) noexcept
{
    return std::clamp (2.0f * (std::min (glue, 100.0f) - 50.0f), 0.0f, 150.0f);
}

void TwoStageGlueCompressor::prepare (double sampleRate, float glue)
{
    const double sr = sampleRate > 1.0 ? sampleRate : 44100.0;
    const float g = std::clamp (glue, 0.0f, 100.0f);
    a.prepare (sr, stageAAmount (g));
    b.prepare (sr, stageBAmount (g));
    glueRamp.reset (static_cast<int> (std::floor (0.025 * sr)));
    glueRamp.setCurrentAndTargetValue (g);
}

void TwoStageGlueCompressor::reset (float glue)
{
    const float g = std::clamp (glue, 0.0f, 100.0f);
    glueRamp.setCurrentAndTargetValue (g);
    a.resetState();
    b.resetState();
    a.setAmount (stageAAmount (g));
    b.setAmount (stageBAmount (g));
}

void TwoStageGlueCompressor::setGlueTarget (float glue)
{
    glueRamp.setTargetValue (std::clamp (glue, 0.0f, 100.0f));
}

void TwoStageGlueCompressor::processSample (float& left, float* right) noexcept
{
    const float g = glueRamp.getNextValue();
    a.setAmount (stageAAmount (g));
    b.setAmount (stageBAmount (g));
    a.processSample (left, right);
    b.processSample (left, right);
}

void TwoStageGlueCompressor::snapToZero() noexcept
{
    a.snapToZero();
    b.snapToZero();
}

bool TwoStageGlueCompressor::processSilence (int samples) noexcept
{
    if (! a.isSettled() || ! b.isSettled())
        return false;
    glueRamp.skip (samples);
    const float g = glueRamp.getCurrentValue();
    a.setAmount (stageAAmount (g));
    b.setAmount (stageBAmount (g));
    a.decaySilence (samples);
    b.decaySilence (samples);
    return true;
}

bool MasterBus::processSilence (int samples) noexcept
{
    // Silence stays silence through drive and output gain; only the ramps move on.
    if (! compressor.processSilence (samples))
        return false;
    driveGain.skip (samples);
    driveNormalisation.skip (samples);
    outputGain.skip (samples);
    return true;
}

float MasterBus::driveNormalisationFor (float drive) noexcept
{
    return drive > 0.01f ? 1.0f / std::tanh (1.0f + 7.0f * drive) : 1.0f;
}

void MasterBus::prepare (double sampleRate, const Knobs& knobs)
{
    compressor.prepare (sampleRate, knobs.glue);
    const int steps = static_cast<int> (std::floor (0.01 * sampleRate));
    for (auto* ramp : { &driveGain, &driveNormalisation, &outputGain })
        ramp->reset (std::max (steps, 0));
    driveGain.setCurrentAndTargetValue (driveGainFor (knobs.drive));
    driveNormalisation.setCurrentAndTargetValue (driveNormalisationFor (knobs.drive));
    outputGain.setCurrentAndTargetValue (knobs.outputGain);
    driveEngaged = knobs.drive > 0.01f;
}

void MasterBus::resetGlue (float glue)
{
    compressor.reset (glue);
}

void MasterBus::setTargets (const Knobs& knobs)
{
    compressor.setGlueTarget (knobs.glue);
    driveGain.setTargetValue (driveGainFor (knobs.drive));
    driveNormalisation.setTargetValue (driveNormalisationFor (knobs.drive));
    outputGain.setTargetValue (knobs.outputGain);
    driveEngaged = knobs.drive > 0.01f;
}

void MasterBus::processSample (float& left, float* right) noexcept
{
    compressor.processSample (left, right);
    const float dg = driveGain.getNextValue();
    const float dn = driveNormalisation.getNextValue();
    const float go = outputGain.getNextValue();
    if (driveEngaged)
    {
        // Both sides through one lane tanh (a few ulps from the library's).
        const lanes::Float4 driven = lanes::tanh (lanes::broadcast (dg) * lanes::Float4 { left, right != nullptr ? *right : 0.0f, 0.0f, 0.0f }) * dn;
        left = driven[0];
        if (right != nullptr)
            *right = driven[1];
    }
    left *= go;
    if (right != nullptr)
        *right *= go;
}

} // namespace kit
