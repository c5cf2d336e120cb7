#include "PerformanceMapping.h"
#include "VoiceLfo.h"
#include "VoiceRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST (VoiceModulation, EveryLfoDestinationChangesTheHit)
{
    // A retriggered square LFO at full depth sits at +1 when the hit starts
    // (then falls to -1 half a cycle later), so every destination is moved
    // from the first sample on, including those read only at the hit.
    auto base = busyPatch();
    base.lfoWave = kit::kLfoSquare;
    base.lfoRetrig = true;
    base.lfoRate = 8.0f;
    base.lfoAmount = 1.0f;
    base.vcfMode = false;

    const auto renderWith = [&base] (int destination, float& capturedPan)
    {
        auto patch = base;
        patch.lfoDest = destination;
        VoiceRig rig;
        rig.render (100);
        rig.hit (patch, 0.5f);
        capturedPan = rig.runtime.capturedLfoPan;
        return rig.render (12000);
    };

    float offPan = 0.0f;
    const auto off = renderWith (kit::kLfoOff, offPan);
    EXPECT_EQ (offPan, 0.0f);

    for (int destination = 1; destination < kit::kLfoDestCount; ++destination)
    {
        SCOPED_TRACE (testing::Message() << "destination " << destination);
        float pan = 0.0f;
        const auto modulated = renderWith (destination, pan);
        if (destination == kit::kLfoPan)
        {
            // Pan is the processor's business; the hit captures the offset.
            EXPECT_EQ (pan, 1.0f);
            EXPECT_EQ (modulated, off);
            continue;
        }
        double difference = 0.0;
        for (size_t i = 0; i < off.size(); ++i)
            difference = std::max (difference, static_cast<double> (std::abs (modulated[i] - off[i])));
        EXPECT_GT (difference, 1.0e-3);
    }
}

TEST (VoiceModulation, HeldModulationGivesTheSameSamplesAsRecomputingEverySample)
{
    // The voice recomputes its modulated values only when an input changed.
    // Reloading the same base values before every sample forces the full
    // recomputation, so both voices must agree sample for sample: across a
    // retrigger (new velocity), a channel ramp moving mid-hit and LFO waves
    // that hold still (square, sample-and-hold) or move every sample.
    // The FM amount is left out: a reload puts its ramp back on the base
    // value, which restarts the ramp.
    const float macros[3] = { 0.5f, 0.5f, 0.7f };
    for (const int wave : { kit::kLfoSquare, kit::kLfoSampleHold, kit::kLfoTri })
    {
        for (int destination = 0; destination < kit::kLfoDestCount; ++destination)
        {
            if (destination == kit::kLfoFmAmount)
                continue;
            SCOPED_TRACE (testing::Message() << "wave " << wave << ", destination " << destination);
            auto patch = busyPatch();
            patch.lfoWave = wave;
            patch.lfoRate = 40.0f;
            patch.lfoAmount = 0.6f;
            patch.lfoDest = destination;

            VoiceRig held, reloaded;
            for (int i = 0; i < 6000; ++i)
            {
                held.advance();
                reloaded.advance();
                if (i == 0 || i == 3000)
                {
                    kit::startHit (held.voice, held.filter, held.runtime, patch, macros, i == 3000, VoiceRig::kRate);
                    kit::startHit (reloaded.voice, reloaded.filter, reloaded.runtime, patch, macros, i == 3000, VoiceRig::kRate);
                }
                if (i == 1500)
                {
                    held.runtime.vco2Level.setTargetValue (0.9f);
                    reloaded.runtime.vco2Level.setTargetValue (0.9f);
                    held.runtime.preDrive.setTargetValue (4.0f);
                    reloaded.runtime.preDrive.setTargetValue (4.0f);
                }
                kit::applyPerformanceControls (reloaded.voice, patch, macros);
                const float expected = kit::renderVoiceChannel (reloaded.voice, reloaded.filter, reloaded.runtime);
                const float actual = kit::renderVoiceChannel (held.voice, held.filter, held.runtime);
                ASSERT_EQ (actual, expected) << "sample " << i;
            }
        }
    }
}

TEST (VoiceModulation, ModulatedDecayMovesInTheSkewedRange)
{
    juce::NormalisableRange<float> range (0.01f, 2.0f);
    range.setSkewForCentre (0.4f);
    // Half the modulation is a move of that much of the knob's travel.
    EXPECT_NEAR (KitVoice::modulatedDecay (range, 0.01f, 1.0f), 0.4f, 1.0e-5f);
    EXPECT_NEAR (KitVoice::modulatedDecay (range, 0.4f, -1.0f), 0.01f, 1.0e-6f);
    EXPECT_NEAR (KitVoice::modulatedDecay (range, 0.4f, 2.0f), 2.0f, 1.0e-6f);
    EXPECT_NEAR (KitVoice::modulatedDecay (range, 5.0f, 0.0f), 2.0f, 1.0e-6f);
}

TEST (VoiceLfo, SyncedSampleAndHoldDrawsOncePerBeatAndRepeatsOnEveryPass)
{
    constexpr double kRate = 48000.0;
    kit::VoiceLfo lfo;
    lfo.setSampleRate (kRate);
    lfo.setTempo (120.0);
    lfo.setShape (1.0f, kit::kLfoSampleHold, true, false); // "1/4"

    const auto pass = [&lfo]
    {
        std::vector<float> values;
        const int samplesPerBeat = 24000;
        for (int i = 0; i < 4 * samplesPerBeat; ++i)
        {
            lfo.advance (static_cast<double> (i) / samplesPerBeat);
            if (values.empty() || values.back() != lfo.output())
                values.push_back (lfo.output());
        }
        return values;
    };

    const auto first = pass();
    ASSERT_EQ (first.size(), 4u);
    EXPECT_EQ (std::set<float> (first.begin(), first.end()).size(), 4u);
    EXPECT_EQ (pass(), first);
}

TEST (VoiceLfo, WaveShapesOverOneCycle)
{
    constexpr double kRate = 1000.0;
    struct Case { int wave; float atQuarter; float atHalf; float atThreeQuarters; };
    const Case cases[] = {
        { kit::kLfoTri, 0.0f, 1.0f, 0.0f },
        { kit::kLfoSaw, -0.5f, 0.0f, 0.5f },
        { kit::kLfoSquare, 1.0f, -1.0f, -1.0f },
    };
    for (const auto& c : cases)
    {
        kit::VoiceLfo lfo;
        lfo.setSampleRate (kRate);
        lfo.setShape (1.0f, c.wave, false, false);
        std::vector<float> out;
        for (int i = 0; i < 1000; ++i)
        {
            lfo.advance (0.0);
            out.push_back (lfo.output());
        }
        EXPECT_NEAR (out[249], c.atQuarter, 1.0e-4f) << c.wave;
        EXPECT_NEAR (out[499], c.atHalf, 1.0e-4f) << c.wave;
        EXPECT_NEAR (out[749], c.atThreeQuarters, 1.0e-4f) << c.wave;
    }
}
