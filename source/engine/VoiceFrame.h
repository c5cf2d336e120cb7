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

// A bank's frame as its voices' generators read and write it, voice v in
// lane v: the pitches and FM they play, and the oscillators, white noise,
// click and tail they produce.
struct GeneratorLanes
{
    const float* f1;
    const float* f2;
    const float* frequency2;
    const float* fm;
    float* oscillators;
    float* white;
    float* click;
    float* tailInput;
    float* tailGain;
};

} // namespace kit
