#pragma once

#include "EnginePatch.h"
#include "KitVoice.h"
#include "MoogLadderFilter.h"
#include "VoiceChannel.h"
#include "VoiceHit.h"
#include "VoiceRuntime.h"

#include <vector>

// One voice with its filter and channel, driven the way the processor drives
// it: the LFO advances, then hits start, then the channel renders.
struct VoiceRig
{
    static constexpr double kRate = 48000.0;

    KitVoice voice;
    MoogLadderFilter filter;
    kit::VoiceRuntime runtime;
    double beat = 0.0;

    VoiceRig()
    {
        kit::resetVoiceChannel (voice, filter, runtime, kRate);
        voice.setTempo (120.0);
    }

    kit::ChannelSettings hit (const kit::EnginePatch& patch, float velocityMacro = 1.0f, bool accent = false)
    {
        const float macros[3] = { 0.5f, 0.5f, velocityMacro };
        return kit::startHit (voice, filter, runtime, patch, macros, accent, kRate);
    }

    void advance()
    {
        voice.advanceLfo (beat);
        beat += 120.0 / (60.0 * kRate);
    }

    float step()
    {
        advance();
        return kit::renderVoiceChannel (voice, filter, runtime);
    }

    std::vector<float> render (int samples)
    {
        std::vector<float> out (static_cast<size_t> (samples));
        for (auto& s : out)
            s = step();
        return out;
    }
};

// A plain, open sound to start from: VCO1 only, filter wide open, no drive.
inline kit::EnginePatch plainPatch()
{
    kit::EnginePatch p = kit::makeZantorik16InitPatch();
    p.vco1Wave = kit::kWaveSine;
    p.vco1Level = 1.0f;
    p.vco1Freq = 220.0f;
    p.vco2Level = 0.0f;
    p.vcaEgAmount = 0.0f;
    p.vcaDecay = 2.0f;
    p.vcfCutoff = 20000.0f;
    p.vcfResonance = 0.0f;
    p.preTrim = 1.0f;
    p.preDrive = 1.0f;
    p.postDrive = 1.0f;
    p.gain = 1.0f;
    p.clickLevel = 0.0f;
    p.noiseLevel = 0.0f;
    return p;
}

// Every source and modulation path in use, so a change anywhere is heard.
inline kit::EnginePatch busyPatch()
{
    kit::EnginePatch p = plainPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.5f;
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.5f;
    p.vco2Freq = 330.0f;
    p.vco1PitchEg = 12.0f;
    p.vco2PitchEg = 12.0f;
    p.vco1Decay = 0.2f;
    p.vco2Decay = 0.2f;
    p.fmAmount = 0.3f;
    p.noiseLevel = 0.5f;
    p.noiseColor = 0.2f;
    p.noiseDecay = 0.2f;
    p.clickLevel = 0.5f;
    p.clickDecay = 0.02f;
    p.clickVcfBypass = false;
    p.retrigPulses = 3;
    p.vcfCutoff = 2000.0f;
    p.vcfResonance = 0.5f;
    p.vcfEgAmount = 0.5f;
    p.vcfDecay = 0.3f;
    p.vcfNoiseMod = 0.2f;
    p.vcaEgAmount = 0.2f;
    p.vcaDecay = 0.4f;
    p.envelopeShape = 0.3f;
    p.preDrive = 2.0f;
    p.postDrive = 2.0f;
    return p;
}
