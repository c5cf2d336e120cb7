#include "EngineControlValue.h"
#include "LadderLanes.h"
#include "VoiceBank.h"
#include "VoiceRig.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <iostream>
#include <cmath>
#include <limits>
#include <memory>

namespace
{

// The bank runs the same float operations as the per-voice channel, only
// with the voices side by side in vector lanes. What may legitimately differ
// is rounding where a compiler fuses a multiply and an add in one path and
// not in the other (half an ulp per operation); through the filter's
// feedback that stays far below 1e-5 of full scale.
constexpr float kTolerance = 1.0e-5f;

bool agrees (float bank, float reference)
{
    return std::abs (bank - reference) <= kTolerance * std::max (1.0f, std::abs (reference));
}

// Every engine control at a random point of its range, as a loaded preset
// or a lock could set it: covers metal and additive oscillators, high-pass
// and self-oscillating low-pass filters, LFO destinations and drives.
kit::EnginePatch randomPatch (juce::Random& random)
{
    kit::EnginePatch patch = kit::makeZantorik16InitPatch();
    for (const auto& control : kit::controls::kEngineControls)
    {
        const double value = control.minimum + random.nextDouble() * (control.maximum - control.minimum);
        control.set (patch, kit::quantiseEngineValue (control, value));
    }
    kit::sanitiseEnginePatch (patch);
    return patch;
}

// Eight voices driven as the processor drives them: as a bank working four
// lanes to an instruction, as a bank working eight where the processor can
// (four again where it cannot), and as eight separate channels.
struct BankAndReference
{
    static constexpr double kRate = VoiceRig::kRate;

    std::unique_ptr<kit::VoiceBank> bank = std::make_unique<kit::VoiceBank>();
    std::unique_ptr<kit::VoiceBank> wideBank = std::make_unique<kit::VoiceBank>();
    std::array<VoiceRig, kit::kBankVoices> reference;

    BankAndReference()
    {
        bank->useWideLanes (false);
        wideBank->useWideLanes (true);
        for (size_t v = 0; v < kit::kBankVoices; ++v)
            for (auto* b : { bank.get(), wideBank.get() })
            {
                const auto channel = b->channel (v);
                kit::resetVoiceChannel (channel.voice, channel.filter, channel.runtime, kRate);
                channel.voice.setTempo (120.0);
            }
    }

    void hit (size_t v, const kit::EnginePatch& patch, const float* macros, bool accent)
    {
        for (auto* b : { bank.get(), wideBank.get() })
        {
            const auto channel = b->channel (v);
            kit::startHit (channel.voice, channel.filter, channel.runtime, patch, macros, accent, kRate);
        }
        kit::startHit (reference[v].voice, reference[v].filter, reference[v].runtime, patch, macros, accent, kRate);
    }

    // Host automation reaching a ringing hit: the channel's ramps glide.
    void follow (size_t v, const kit::EnginePatch& patch, const float* macros)
    {
        for (auto* b : { bank.get(), wideBank.get() })
        {
            const auto channel = b->channel (v);
            kit::followChannelSettings (channel.filter, channel.runtime, kit::applyPerformanceControls (channel.voice, patch, macros));
        }
        kit::followChannelSettings (reference[v].filter, reference[v].runtime,
                                    kit::applyPerformanceControls (reference[v].voice, patch, macros));
    }

    void choke (size_t v)
    {
        for (auto* runtime : { &bank->channel (v).runtime, &wideBank->channel (v).runtime, &reference[v].runtime })
            if (! runtime->choking)
            {
                runtime->chokeTarget = runtime->chokeLevel;
                runtime->choking = true;
            }
    }
};

} // namespace

// Random patches, velocities, accents, retriggers (with tails), host
// automation and choke fades on all eight voices, with voices dropping in
// and out of the active set: every voice's sample from the bank must match
// the same voice run alone through renderVoiceChannel, and the bank working
// eight lanes at a time must give exactly the bits of the one working four.
TEST (VoiceBank, RendersEveryVoiceAsTheSingleVoiceChannelDoes)
{
    if (! kit::lanes::wideLanesAvailable())
        std::cout << "[ NOTE     ] no 256-bit lanes on this processor: both banks work four lanes at a time\n";
    for (const juce::int64 seed : { 1, 2, 3 })
    {
        SCOPED_TRACE (seed);
        juce::Random random (seed);
        BankAndReference rig;
        std::array<kit::EnginePatch, kit::kBankVoices> patches;
        for (auto& patch : patches)
            patch = randomPatch (random);

        std::array<float, kit::kBankVoices> peak {};
        std::uint32_t keep = 0xff;
        double beat = 0.0;
        for (int i = 0; i < 40000; ++i)
        {
            for (size_t v = 0; v < kit::kBankVoices; ++v)
            {
                rig.bank->voice (v).advanceLfo (beat);
                rig.wideBank->voice (v).advanceLfo (beat);
                rig.reference[v].voice.advanceLfo (beat);
            }
            beat += 120.0 / (60.0 * BankAndReference::kRate);

            for (size_t v = 0; v < kit::kBankVoices; ++v)
            {
                const int event = random.nextInt (12000);
                const float macros[3] = { random.nextFloat(), random.nextFloat(), random.nextFloat() };
                if (event < 3)
                {
                    if (event == 0)
                        patches[v] = randomPatch (random);
                    rig.hit (v, patches[v], macros, random.nextBool());
                }
                else if (event < 5)
                {
                    rig.follow (v, randomPatch (random), macros);
                }
                else if (event < 7 && rig.reference[v].voice.isSounding())
                {
                    rig.choke (v);
                }
            }

            if (i % 1500 == 0)
                keep = static_cast<std::uint32_t> (random.nextInt (256)) | static_cast<std::uint32_t> (random.nextInt (256));

            std::uint32_t active = 0;
            for (size_t v = 0; v < kit::kBankVoices; ++v)
                if ((keep & (1u << v)) != 0 && (rig.reference[v].voice.isSounding() || random.nextInt (4) == 0))
                    active |= 1u << v;

            float out[kit::kBankVoices], wideOut[kit::kBankVoices];
            rig.bank->render (active, out);
            rig.wideBank->render (active, wideOut);
            for (size_t v = 0; v < kit::kBankVoices; ++v)
            {
                const bool runs = (active & (1u << v)) != 0;
                const float expected = runs ? kit::renderVoiceChannel (rig.reference[v].voice, rig.reference[v].filter, rig.reference[v].runtime) : 0.0f;
                peak[v] = std::max (peak[v], std::abs (expected));
                ASSERT_TRUE (agrees (out[v], expected)) << "voice " << v << " sample " << i << ": bank " << out[v] << ", alone " << expected;
                ASSERT_EQ (std::bit_cast<std::uint32_t> (wideOut[v]), std::bit_cast<std::uint32_t> (out[v]))
                    << "voice " << v << " sample " << i << ": eight lanes " << wideOut[v] << ", four " << out[v];
            }
        }

        // The comparison means something only if every voice was heard.
        for (size_t v = 0; v < kit::kBankVoices; ++v)
            EXPECT_GT (peak[v], 0.01f) << "voice " << v;
    }
}

// The render loop runs the bank's channels over runs of samples, ending a
// run before every hit. Random patches (LFOs moving the voices' values from
// sample to sample), hits, host automation and chokes between runs of
// random length: every sample must have the bits that rendering it alone
// gives.
TEST (VoiceBank, RunsOfSamplesGiveTheBitsOfOneSampleAtATime)
{
    constexpr double kRate = 48000.0;
    juce::Random random (7);
    auto single = std::make_unique<kit::VoiceBank>();
    auto runs = std::make_unique<kit::VoiceBank>();
    for (size_t v = 0; v < kit::kBankVoices; ++v)
        for (auto* bank : { single.get(), runs.get() })
        {
            const auto channel = bank->channel (v);
            kit::resetVoiceChannel (channel.voice, channel.filter, channel.runtime, kRate);
            channel.voice.setTempo (120.0);
        }

    constexpr int kMaxRun = kit::VoiceBank::kMaxPendingSamples;
    float expected[kMaxRun][kit::kBankVoices];
    float runOut[kMaxRun * kit::kBankVoices];
    int started = 0, runLength = 1, checked = 0;
    float peak = 0.0f;
    auto finishRun = [&] (int firstSample)
    {
        ASSERT_EQ (runs->finishSamples (runOut), started);
        for (int k = 0; k < started; ++k)
            for (size_t v = 0; v < kit::kBankVoices; ++v)
            {
                ASSERT_EQ (std::bit_cast<std::uint32_t> (runOut[k * kit::kBankVoices + static_cast<int> (v)]), std::bit_cast<std::uint32_t> (expected[k][v]))
                    << "voice " << v << " sample " << firstSample + k << " of a run of " << started;
                peak = std::max (peak, std::abs (expected[k][v]));
            }
        checked += started;
        started = 0;
        runLength = 1 + random.nextInt (kMaxRun);
    };

    double beat = 0.0;
    for (int i = 0; i < 30000; ++i)
    {
        if (i % 700 == 0 || random.nextInt (400) == 0)
        {
            finishRun (i - started);
            const float macros[3] = { random.nextFloat(), random.nextFloat(), random.nextFloat() };
            const auto v = static_cast<size_t> (random.nextInt (kit::kBankVoices));
            const auto patch = randomPatch (random);
            const int what = random.nextInt (3);
            for (auto* bank : { single.get(), runs.get() })
            {
                const auto channel = bank->channel (v);
                if (what == 0)
                    kit::startHit (channel.voice, channel.filter, channel.runtime, patch, macros, i % 3 == 0, kRate);
                else if (what == 1)
                    kit::followChannelSettings (channel.filter, channel.runtime, kit::applyPerformanceControls (channel.voice, patch, macros));
                else if (! channel.runtime.choking)
                {
                    channel.runtime.chokeTarget = channel.runtime.chokeLevel;
                    channel.runtime.choking = true;
                }
            }
        }

        std::uint32_t active = 0;
        for (size_t v = 0; v < kit::kBankVoices; ++v)
        {
            single->voice (v).advanceLfo (beat);
            runs->voice (v).advanceLfo (beat);
            if (single->voice (v).isSounding())
                active |= 1u << v;
        }
        beat += 120.0 / (60.0 * kRate);

        single->render (active, expected[started]);
        runs->startSample (active);
        if (++started == runLength)
            finishRun (i + 1 - started);
    }
    finishRun (30000 - started);

    EXPECT_EQ (checked, 30000);
    EXPECT_GT (peak, 0.01f) << "the comparison means something only if the voices were heard";
}

// The ladders in lanes against MoogLadderFilter::process on the same input:
// low-pass and high-pass lanes, the noise of nearly self-oscillating ones, a
// non-finite sample that must reset only its own lane, lanes left out of a
// sample keeping their state, and filters handed out of the lanes and back.
TEST (VoiceBank, LadderLanesFollowTheFilter)
{
    struct Setting
    {
        float cutoff;
        float resonance;
        bool highPass;
    };
    const std::array<Setting, kit::LadderLanes::kLanes> settings { {
        { 80.0f, 0.0f, false }, { 1000.0f, 0.5f, false }, { 5000.0f, 0.95f, false }, { 19000.0f, 1.0f, false },
        { 300.0f, 0.85f, false }, { 2000.0f, 0.3f, true }, { 12000.0f, 0.99f, false }, { 5.0f, 0.7f, true },
    } };

    std::array<MoogLadderFilter, kit::LadderLanes::kLanes> inLanes, alone;
    kit::LadderLanes lanes;
    for (size_t l = 0; l < settings.size(); ++l)
    {
        for (auto* filter : { &inLanes[l], &alone[l] })
        {
            filter->reset (48000.0);
            filter->setCutoff (settings[l].cutoff);
            filter->setResonance (settings[l].resonance);
            filter->setHighPass (settings[l].highPass);
        }
        lanes.load (inLanes[l], static_cast<int> (l));
    }

    juce::Random random (7);
    for (int i = 0; i < 20000; ++i)
    {
        if (i % 500 == 0)
        {
            // New coefficients for some lanes only.
            const auto changed = static_cast<std::uint32_t> (random.nextInt (256));
            float cutoffs[kit::LadderLanes::kLanes], resonances[kit::LadderLanes::kLanes];
            for (size_t l = 0; l < settings.size(); ++l)
            {
                cutoffs[l] = 5.0f + 24000.0f * random.nextFloat();
                resonances[l] = 1.1f * random.nextFloat();
                if ((changed & (1u << l)) != 0)
                {
                    alone[l].setCutoff (cutoffs[l]);
                    alone[l].setResonance (resonances[l]);
                }
            }
            lanes.setCutoffs (cutoffs, changed);
            lanes.setResonances (resonances, changed);
        }
        if (i == 15000)
        {
            // Out of the lanes and back, as the bank hands filters to a hit.
            kit::LadderLanes reloaded;
            for (size_t l = 0; l < settings.size(); ++l)
            {
                lanes.store (inLanes[l], static_cast<int> (l));
                reloaded.load (inLanes[l], static_cast<int> (l));
            }
            lanes = reloaded;
        }

        // One lane sits out for a stretch now and then.
        const std::uint32_t resting = (i / 1000) % 3 == 1 ? 1u << ((i / 1000) % 8) : 0u;
        const std::uint32_t running = 0xffu & ~resting;
        float raw[kit::LadderLanes::kLanes], input[kit::LadderLanes::kLanes], output[kit::LadderLanes::kLanes];
        for (size_t l = 0; l < settings.size(); ++l)
        {
            raw[l] = input[l] = i == 9000 && l == 2 ? std::numeric_limits<float>::quiet_NaN() : 4.0f * random.nextFloat() - 2.0f;
            const int lane = static_cast<int> (l);
            if ((running & (1u << l)) != 0 && ! lanes.isHighPass (lane) && lanes.noiseAmount (lane) > 0.0f)
                input[l] = inLanes[l].injectNoise (input[l], lanes.noiseAmount (lane));
        }
        lanes.process (input, running, output);
        for (size_t l = 0; l < settings.size(); ++l)
        {
            if ((running & (1u << l)) == 0)
            {
                ASSERT_EQ (output[l], 0.0f);
                continue;
            }
            const float expected = alone[l].process (raw[l]);
            ASSERT_TRUE (agrees (output[l], expected)) << "lane " << l << " sample " << i << ": lanes " << output[l] << ", alone " << expected;
        }
    }
}
