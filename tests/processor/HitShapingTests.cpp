/*
 * Plays single hits through the processor harness and measures peaks to check how the mixer shapes
 * them. It covers routing to the main pair or to a voice's own output, the volume, velocity and
 * pan gain laws, choking between clamped voices, and the master output, glue and drive parameters.
 * renderHit plays one note and keeps each channel's peak over the render. steadyPatch gives a
 * plain sine, so level ratios follow the gains. In these tests channels 0 and 1 are the main pair,
 * channel 2 + v is the own output of voice v, and note 36 + v plays voice v.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Peak of a channel over a whole render of one hit.
struct HitLevels
{
    float left = 0.0f, right = 0.0f;
    // Peak of each voice's own output, indexed by voice.
    float direct[kit::kVoiceCount] {};
};

HitLevels renderHit (ProcessorHarness& h, int note, int velocity)
{
    HitLevels levels;
    // The render is 40 blocks of 256 samples, 10240 in all, with the note only in the first block,
    // long enough to take in the whole hit.
    for (int block = 0; block < 40; ++block)
    {
        if (block == 0)
            h.renderBlock (256, { { 0, note, velocity } });
        else
            h.renderBlock (256);
        levels.left = std::max (levels.left, h.peak (0));
        levels.right = std::max (levels.right, h.peak (1));
        for (int v = 0; v < kit::kVoiceCount; ++v)
            levels.direct[v] = std::max (levels.direct[v], h.peak (2 + v));
    }
    return levels;
}

// A steady sound without drives, so levels scale linearly with the mix gains.
kit::EnginePatch steadyPatch()
{
    kit::EnginePatch p = kit::makeZantorik16InitPatch();
    p.vco1Wave = kit::kWaveSine;
    p.vco1Freq = 440.0f;
    p.vco1Level = 0.5f;
    p.vcaDecay = 0.5f;
    p.vcfCutoff = 20000.0f;
    kit::sanitiseEnginePatch (p);
    return p;
}
} // namespace

TEST (HitShaping, RoutingSendsAVoiceToMainOrToItsOwnOutput)
{
    ProcessorHarness main;
    main.processor->setEnginePatch (3, steadyPatch());
    const auto onMain = renderHit (main, 39, 127);
    EXPECT_GT (onMain.left, 0.05f);
    EXPECT_EQ (onMain.direct[3], 0.0f);

    ProcessorHarness h;
    h.processor->setEnginePatch (3, steadyPatch());
    h.processor->setRouting (3, kit::Output::Direct);
    const auto direct = renderHit (h, 39, 127);
    EXPECT_GT (direct.direct[3], 0.05f);
    EXPECT_LT (direct.left, 1.0e-6f) << "a voice on its own output leaves the main mix";
    for (int v = 0; v < kit::kVoiceCount; ++v)
        if (v != 3)
            EXPECT_EQ (direct.direct[v], 0.0f) << v;
}

TEST (HitShaping, VolumePanAndVelocityScaleTheHit)
{
    // Direct outputs carry the voice after volume and without the main bus,
    // so the ratios are exact gain laws; pan shows on the main bus.
    auto directPeak = [] (float volume, int velocity)
    {
        ProcessorHarness h;
        h.processor->setEnginePatch (0, steadyPatch());
        h.processor->setRouting (0, kit::Output::Direct);
        h.processor->setVol (0, volume);
        return renderHit (h, 36, velocity).direct[0];
    };
    const float unity = directPeak (1.0f, 127);
    ASSERT_GT (unity, 0.01f);
    // Half volume gives a quarter of the level, and 1.5 gives +6 dB, a ratio of about 1.995.
    EXPECT_NEAR (directPeak (0.5f, 127) / unity, 0.25f, 0.01f);        // square law below unity
    EXPECT_NEAR (directPeak (1.5f, 127) / unity, std::pow (10.0f, 6.0f / 20.0f), 0.02f); // +6 dB
    EXPECT_EQ (directPeak (0.0f, 127), 0.0f);
    // The default VEL macro of voice 0 is 0.85: velocity 0.05 + 0.95 x 0.85 x 64/127.
    EXPECT_NEAR (directPeak (1.0f, 64) / unity, (0.05f + 0.95f * 0.85f * 64.0f / 127.0f) / (0.05f + 0.95f * 0.85f), 0.02f);

    struct PanCase
    {
        float pan, left, right;
    };
    // A hard pan puts √2 times the centre level on one side and nothing on the other, so at centre
    // each side gets 1/√2 of a hard-panned side.
    for (const auto c : { PanCase { 0.0f, 1.0f, 1.0f }, PanCase { -1.0f, std::sqrt (2.0f), 0.0f }, PanCase { 1.0f, 0.0f, std::sqrt (2.0f) } })
    {
        ProcessorHarness h;
        h.processor->setEnginePatch (0, steadyPatch());
        h.processor->setPan (0, c.pan);
        const auto levels = renderHit (h, 36, 127);
        ProcessorHarness centre;
        centre.processor->setEnginePatch (0, steadyPatch());
        const auto reference = renderHit (centre, 36, 127);
        EXPECT_NEAR (levels.left / reference.left, c.left, 0.01f) << "pan " << c.pan;
        EXPECT_NEAR (levels.right / reference.right, c.right, 0.01f) << "pan " << c.pan;
    }
}

TEST (HitShaping, ClampedVoicesChokeEachOther)
{
    auto renderPair = [] (bool clampBoth, bool hitBothTogether)
    {
        ProcessorHarness h;
        for (int v : { 2, 3 })
        {
            h.processor->setEnginePatch (v, steadyPatch());
            h.processor->setRouting (v, kit::Output::Direct);
            // Voice 2 always has the clamp flag; voice 3 has it only when clampBoth is set.
            h.processor->setClamp (v, clampBoth || v == 2);
        }
        h.renderBlock (256, { { 0, 39, 127 } }); // voice 3 starts ringing
        if (hitBothTogether)
            h.renderBlock (256, { { 0, 38, 127 }, { 0, 39, 127 } });
        else
            h.renderBlock (256, { { 0, 38, 127 } }); // voice 2 hit
        for (int b = 0; b < 8; ++b) // 43 ms: the 5.6 ms choke fade is long over
            h.renderBlock (256);
        // The peak of voice 3's own output in the last block shows whether it is still ringing.
        return h.peak (2 + 3);
    };
    EXPECT_EQ (renderPair (true, false), 0.0f) << "a clamped voice chokes a ringing clamped voice";
    EXPECT_GT (renderPair (false, false), 0.01f) << "a voice without the clamp flag is never choked";
    EXPECT_GT (renderPair (true, true), 0.01f) << "hits in the same sample choke neither";
}

TEST (HitShaping, MasterKnobsShapeTheMainBusThroughTheirParameters)
{
    // The same hit under different master settings; levels of the steady
    // part of the tone, after the knob ramps have settled.
    const auto steadyLevel = [] (std::initializer_list<std::pair<const char*, float>> knobs) {
        ProcessorHarness h;
        h.processor->setEnginePatch (3, steadyPatch());
        for (const auto& [id, value] : knobs)
            h.processor->setGlobalParameter (id, value);
        h.renderBlock (256, { { 0, 39, 127 } });
        for (int block = 0; block < 8; ++block)
            h.renderBlock (256);
        return h.peak (0);
    };
    const float standard = steadyLevel ({});
    ASSERT_GT (standard, 0.02f);
    // Setting output to 0.35 halves the level heard at the default setting.
    EXPECT_NEAR (steadyLevel ({ { "output", 0.35f } }), 0.5f * standard, 0.02f * standard) << "output is a plain gain";
    EXPECT_NEAR (steadyLevel ({ { "output", 0.0f } }), 0.0f, 1.0e-6f);
    const float glued = steadyLevel ({ { "glue", 100.0f } });
    EXPECT_TRUE (std::isfinite (glued));
    EXPECT_NE (glued, standard) << "the glue compressor acts on the bus";
    const float driven = steadyLevel ({ { "drive", 1.0f } });
    EXPECT_TRUE (std::isfinite (driven));
    EXPECT_NE (driven, standard) << "the drive stage acts on the bus";
}
