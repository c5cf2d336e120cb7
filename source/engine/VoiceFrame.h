#pragma once

namespace kit
{

// What one voice produces for one output sample: the signal ahead of the
// filter plus the control values the voice channel needs to finish the sample.
struct VoiceFrame
{
    float main = 0.0f;
    float amplitude = 0.0f;
    float filterEnvelope = 0.0f;
    float whiteNoise = 0.0f;
    float lastVco1 = 0.0f;
    float lastVco2 = 0.0f;
    float noiseBypass = 0.0f;
    float clickBypass = 0.0f;
    float tail = 0.0f;
    float tailGain = 0.0f;
    float filterEnvelopeAmount = 0.0f;
    float lfoCutoffOffset = 0.0f;
    float lfoResonanceOffset = 0.0f;
    float noiseModulation = 0.0f;
    float preDrive = 1.0f;
    float postDrive = 1.0f;
};

} // namespace kit
