#include "PerformanceMapping.h"
#include "VoiceRig.h"

#include <gtest/gtest.h>

#include <cmath>

TEST (PerformanceMapping, TuneAndDecayMacrosAtTheirEdges)
{
    kit::EnginePatch base = kit::makeZantorik16InitPatch();
    base.vco1Freq = 5000.0f;
    base.vco2Freq = 330.0f;
    base.clickTune = 800.0f;
    base.vco1Decay = 0.8f;
    base.vcaDecay = 1.0f;
    base.vcfDecay = 3.0f;
    base.noiseDecay = 0.01f;
    base.clickDecay = 0.006f;

    struct Case
    {
        float tune, decay;
        float vco1Freq, vco2Freq, clickTune;
        float vco1Decay, vcaDecay, vcfDecay, noiseDecay, clickDecay;
    };
    const Case cases[] = {
        // Mid travel leaves the patch exactly as it is.
        { 0.5f, 0.5f, 5000.0f, 330.0f, 800.0f, 0.8f, 1.0f, 3.0f, 0.01f, 0.006f },
        // +12 semitones doubles every pitch, held at 8 kHz.
        { 1.0f, 0.5f, 8000.0f, 660.0f, 1600.0f, 0.8f, 1.0f, 3.0f, 0.01f, 0.006f },
        // -12 semitones halves them.
        { 0.0f, 0.5f, 2500.0f, 165.0f, 400.0f, 0.8f, 1.0f, 3.0f, 0.01f, 0.006f },
        // x0.25, with the noise and click decays never below 5 ms.
        { 0.5f, 0.0f, 5000.0f, 330.0f, 800.0f, 0.2f, 0.25f, 0.75f, 0.005f, 0.005f },
        // x4, capped at 2 s (10 s for the filter).
        { 0.5f, 1.0f, 5000.0f, 330.0f, 800.0f, 2.0f, 2.0f, 10.0f, 0.04f, 0.024f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "tune " << c.tune << " decay " << c.decay);
        auto patch = base;
        const float macros[3] = { c.tune, c.decay, 1.0f };
        kit::applyPerformanceToPatch (patch, macros);
        EXPECT_FLOAT_EQ (patch.vco1Freq, c.vco1Freq);
        EXPECT_FLOAT_EQ (patch.vco2Freq, c.vco2Freq);
        EXPECT_FLOAT_EQ (patch.clickTune, c.clickTune);
        EXPECT_FLOAT_EQ (patch.vco1Decay, c.vco1Decay);
        EXPECT_FLOAT_EQ (patch.vcaDecay, c.vcaDecay);
        EXPECT_FLOAT_EQ (patch.vcfDecay, c.vcfDecay);
        EXPECT_FLOAT_EQ (patch.noiseDecay, c.noiseDecay);
        EXPECT_FLOAT_EQ (patch.clickDecay, c.clickDecay);
    }
}

TEST (PerformanceMapping, LoadingGivesTheChannelItsValues)
{
    KitVoice voice;
    auto patch = busyPatch();
    patch.vcfCutoff = 1e9f;       // sanitised into range
    patch.postDrive = 3.0f;
    // A MIDI note of velocity 64 at a VEL macro of 0.85.
    const float macros[3] = { 0.5f, 0.5f, 0.85f * 64.0f / 127.0f };
    const auto settings = kit::applyPerformanceControls (voice, patch, macros);
    EXPECT_NEAR (settings.velocity, 0.457f, 0.001f);
    EXPECT_EQ (settings.cutoff, 20000.0f);
    EXPECT_EQ (settings.postDrive, 3.0f);
    EXPECT_EQ (settings.preTrim, patch.preTrim);
}

TEST (VoiceHit, RetrigPulseCount)
{
    struct Case { int pulses; int destination; float modulation; int expected; };
    const Case cases[] = {
        { 4, kit::kLfoOff, 2.0f, 4 },       // only the RETRIG destination moves it
        { 1, kit::kLfoRetrig, 2.0f, 8 },    // full positive swing
        { 1, kit::kLfoRetrig, -2.0f, 1 },   // full negative swing
        { 8, kit::kLfoRetrig, -2.0f, 1 },
        { 4, kit::kLfoRetrig, 0.0f, 4 },
        { 1, kit::kLfoRetrig, 1.0f, 5 },    // 3.5 steps round to the even 4
        { 8, kit::kLfoRetrig, -1.0f, 5 },   // 3.5 steps from the top
        { 12, kit::kLfoOff, 0.0f, 8 },
        { -3, kit::kLfoOff, 0.0f, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (kit::hitPulseCount (c.pulses, c.destination, c.modulation), c.expected)
            << c.pulses << " " << c.destination << " " << c.modulation;
}

TEST (VoiceHit, RetrigDestinationFiresThePulsesItSets)
{
    const auto countPulses = [] (int lfoWave)
    {
        auto patch = plainPatch();
        patch.vco1Level = 0.0f;
        patch.clickLevel = 1.0f;
        patch.clickDecay = 0.005f;
        patch.clickVcfBypass = true;
        patch.retrigPulses = 1;
        patch.lfoDest = kit::kLfoRetrig;
        patch.lfoAmount = 1.0f;
        patch.lfoRetrig = true;
        patch.lfoWave = lfoWave;
        VoiceRig rig;
        rig.hit (patch);
        int onsets = 0;
        bool wasClicking = false;
        for (int i = 0; i < 24000; ++i)
        {
            rig.advance();
            const bool clicking = rig.voice.processFrame().clickBypass != 0.0f;
            onsets += (clicking && ! wasClicking) ? 1 : 0;
            wasClicking = clicking;
        }
        return onsets;
    };
    // A square starts at +1, a triangle at -1.
    EXPECT_EQ (countPulses (kit::kLfoSquare), 8);
    EXPECT_EQ (countPulses (kit::kLfoTri), 1);
}

TEST (VoiceHit, ResonantLowPassIsPrimedOnceAndKeepsRinging)
{
    EXPECT_EQ (kit::primingPulseLength (100.0f, 48000.0), 240);
    EXPECT_EQ (kit::primingPulseLength (1.0f, 48000.0), 4800);
    EXPECT_EQ (kit::primingPulseLength (20000.0f, 48000.0), 1);
    EXPECT_EQ (kit::primingPulseLength (1.0f, 1000.0), 100);

    auto patch = plainPatch();
    patch.vcfResonance = 0.95f;
    patch.vcfCutoff = 100.0f;
    VoiceRig rig;
    rig.hit (patch);
    EXPECT_TRUE (rig.runtime.primed);
    // Primed, the filter already rings at its full oscillation; from rest it
    // would take seconds to build up from the injected noise.
    const auto peakOnSilence = [] (MoogLadderFilter filter)
    {
        float peak = 0.0f;
        for (int i = 0; i < 4800; ++i)
            peak = std::max (peak, std::abs (filter.process (0.0f)));
        return peak;
    };
    MoogLadderFilter unprimed = rig.filter;
    unprimed.clearState();
    EXPECT_GT (peakOnSilence (rig.filter), 0.05f);
    EXPECT_LT (peakOnSilence (unprimed), 0.001f);

    rig.render (2400);
    // The next hit neither clears nor primes again: the filter goes on from
    // exactly where it was.
    MoogLadderFilter before = rig.filter;
    rig.hit (patch);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ (rig.filter.process (0.0f), before.process (0.0f)) << i;

    // Below the self-oscillation threshold the priming is forgotten.
    patch.vcfResonance = 0.5f;
    rig.hit (patch);
    rig.step();
    EXPECT_FALSE (rig.runtime.primed);
}

TEST (VoiceHit, RetriggerHandsTheFilterToTheTail)
{
    auto patch = plainPatch();
    patch.vcfCutoff = 800.0f;
    patch.vcfResonance = 0.5f;
    VoiceRig rig;
    rig.hit (patch);
    rig.render (1000);
    const MoogLadderFilter ringing = rig.filter;
    rig.hit (patch);
    EXPECT_TRUE (rig.voice.tailCaptured());
    // The tail filter carries on from the ringing state; the main one starts
    // from rest.
    MoogLadderFilter copy = ringing;
    MoogLadderFilter rest = ringing;
    rest.clearState();
    for (int i = 0; i < 100; ++i)
    {
        const float x = std::sin (0.1f * static_cast<float> (i));
        ASSERT_EQ (rig.runtime.tailFilter.process (x), copy.process (x));
        ASSERT_EQ (rig.filter.process (x), rest.process (x));
    }

    // A hit of a silent voice captures nothing.
    VoiceRig quiet;
    quiet.hit (patch);
    EXPECT_FALSE (quiet.voice.tailCaptured());
}
