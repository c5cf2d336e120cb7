#pragma once

#include <cstdint>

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

// One sample of a bank's run as its voices' oscillators read and write it,
// voice v in lane v: the pitches, FM and levels they play, and the
// oscillators and tail they produce. running are the voices the sample
// runs, sounding those of them whose oscillators sound, and vco1Heard those
// of them whose VCO1 is heard (through its level or FM); every sounding
// voice writes its oscillators, tails gets the voices whose tail sounds,
// with their tail input and gain.
struct OscillatorSample
{
    static constexpr int kLanes = 8;

    alignas (32) float f1[kLanes];
    alignas (32) float f2[kLanes];
    alignas (32) float frequency2[kLanes];
    alignas (32) float fm[kLanes];
    alignas (32) float vco1Level[kLanes];
    alignas (32) float vco2Level[kLanes];
    alignas (32) float oscillators[kLanes];
    float tailInput[kLanes];
    float tailGain[kLanes];
    std::uint32_t running;
    std::uint32_t sounding;
    std::uint32_t vco1Heard;
    std::uint32_t tails;
};

} // namespace kit
