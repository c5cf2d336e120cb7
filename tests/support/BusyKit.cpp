/*
 * Builds a busy test groove. busyKitSound shapes the init patch into one of eight drum sounds
 * chosen by voice index, and loadBusyKit loads those sounds, writes trigs with per-step cutoff,
 * decay and velocity values on every lane, and sets swing, plus glue and drive when asked.
 */
#include "BusyKit.h"

kit::EnginePatch busyKitSound (int voice)
{
    auto p = kit::makeZantorik16InitPatch();
    // Oscillator 1 starts silent so noise-and-click sounds such as case 4 get no tone; each tonal
    // case sets its level again.
    p.vco1Level = 0.0f;
    switch (voice)
    {
        case 0: // kick
            p.vco1Wave = kit::kWaveSine; p.vco1Freq = 52.0f; p.vco1Level = 1.0f; p.vco1PitchEg = 24.0f; p.vco1Decay = 0.04f;
            p.vcaDecay = 0.35f; p.vcfCutoff = 3000.0f; break;
        case 1: // snare
            p.vco1Wave = kit::kWaveTriangle; p.vco1Freq = 185.0f; p.vco1Level = 0.5f; p.noiseLevel = 0.8f; p.noiseColor = 0.3f;
            p.noiseDecay = 0.16f; p.vcaDecay = 0.2f; p.vcfCutoff = 7000.0f; break;
        case 2: // closed hat
        case 3: // open hat
            p.vco1Wave = kit::kWaveMetal; p.vco1Freq = 410.0f; p.vco1Level = 0.5f; p.noiseLevel = 0.5f; p.noiseColor = 0.8f;
            p.vcfMode = true; p.vcfCutoff = 7000.0f; p.vcaDecay = voice == 2 ? 0.05f : 0.35f; p.noiseDecay = p.vcaDecay; break;
        case 4: // clap
            p.noiseLevel = 1.0f; p.clickLevel = 0.7f; p.retrigPulses = 3; p.vcfCutoff = 1800.0f; p.vcfResonance = 0.3f;
            p.vcaDecay = 0.15f; p.noiseDecay = 0.15f; break;
        case 5: // low tom
        case 6: // high tom
            p.vco1Wave = kit::kWaveSine; p.vco1Freq = voice == 5 ? 110.0f : 165.0f; p.vco1Level = 0.9f; p.vco1PitchEg = 7.0f;
            p.vco1Decay = 0.1f; p.vcaDecay = 0.3f; break;
        // Any index from 7 up, or a negative one, lands here.
        default: // rim
            p.vco1Wave = kit::kWaveSquare; p.vco1Freq = 520.0f; p.vco1Level = 0.5f; p.clickLevel = 0.5f; p.vcaDecay = 0.04f; break;
    }
    kit::sanitiseEnginePatch (p);
    return p;
}

void loadBusyKit (KitProcessor& processor, bool glued)
{
    const int cutoff = kit::controls::indexForToken ("vcf_cutoff");
    const int decay = kit::controls::indexForToken ("vca_decay");
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        processor.setEnginePatch (v, busyKitSound (v));
        for (int s = 0; s < kit::kStepCount; ++s)
        {
            // A rest falls where step + voice is 3 mod 4: voice 0 rests on steps 3, 7, 11 and 15,
            // voice 1 on 2, 6, 10 and 14.
            if ((s + v) % 4 == 3)
                continue; // a few rests per lane
            processor.toggleTrig (v, s);
            processor.selectCell (v, s);
            // Cutoff cycles through ten values from 1500 to 5100; voice 0 at step 2 gives 14 % 10
            // = 4, so 3100. Decay runs from 0.05 to 0.15, and value 2 from 0.5 to 0.85.
            processor.setEngineControl (v, cutoff, 1500.0 + 400.0 * ((s * 7 + v) % 10));
            processor.setEngineControl (v, decay, 0.05 + 0.02 * ((s + v) % 6));
            processor.setPerformance (v, 2, 0.5f + 0.05f * static_cast<float> (s % 8));
        }
    }
    processor.clearSelection();
    processor.setGlobalParameter ("swing", 0.5f);
    if (glued)
    {
        processor.setGlobalParameter ("glue", 80.0f);
        processor.setGlobalParameter ("drive", 0.4f);
    }
}
