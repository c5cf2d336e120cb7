/*
 * Turns on every costly stage at once on top of the init patch: both oscillators with pitch
 * envelopes, FM and hard sync, noise, a four-pulse click, a resonant filter under envelope, noise
 * and LFO modulation, and both drives.
 */
#include "CostliestPatch.h"

kit::EnginePatch costliestPatch()
{
    kit::EnginePatch p = kit::makeZantorik16InitPatch();
    p.vco1Wave = kit::kWaveMetal;
    p.vco2Wave = kit::kWaveTriangle;
    p.vco1Level = 1.0f;
    p.vco2Level = 1.0f;
    p.vco1Freq = 180.0f;
    p.vco2Freq = 110.0f;
    p.vco1PitchEg = 24.0f;
    p.vco2PitchEg = 12.0f;
    p.fmAmount = 0.6f;
    p.hardSync = true;
    p.noiseLevel = 0.7f;
    p.noiseColor = 0.4f;
    p.clickLevel = 0.8f;
    p.retrigPulses = 4;
    p.vcfCutoff = 2500.0f;
    p.vcfResonance = 0.8f;
    p.vcfEgAmount = 0.7f;
    p.vcfNoiseMod = 0.3f;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoAmount = 0.6f;
    p.lfoRate = 5.0f;
    p.preDrive = 4.0f;
    p.postDrive = 3.0f;
    p.vcaDecay = 0.6f;
    p.vcfDecay = 0.5f;
    p.noiseDecay = 0.4f;
    p.vco1Decay = 0.3f;
    p.vco2Decay = 0.3f;
    kit::sanitiseEnginePatch (p);
    return p;
}
