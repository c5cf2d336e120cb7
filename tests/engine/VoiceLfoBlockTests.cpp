/*
 * Checks that one `advanceBy` call over a block leaves a `VoiceLfo` where per-sample `advance`
 * calls leave it, for each listed mode, each wave from `kLfoTri` to `kLfoSampleHold`, and blocks
 * of 1, 64 and 333 samples. Both LFOs get the same rate, tempo and shape, and their outputs are
 * compared after each of 300 blocks.
 */
#include "EnginePatch.h"
#include "VoiceLfo.h"

#include <gtest/gtest.h>

#include <cmath>

// A voice that stays idle for a whole block advances its LFO in one step; it
// must land where sample-by-sample stepping lands.
TEST (VoiceLfoBlocks, WholeBlockAdvanceMatchesSingleSteps)
{
    struct Mode
    {
        const char* name;
        float rate;
        bool sync, retrigger;
    };
    const Mode modes[] = {
        { "free 5 Hz", 5.0f, false, false },
        { "free 19 Hz", 19.0f, false, false },
        { "synced 1/16 retriggered", 4.0f, true, true },
        { "synced 1/32 on the song position", 8.0f, true, false },
    };
    constexpr double kRate = 48000.0, kBpm = 133.0;
    // 133 / (60 × 48000) ≈ 4.62e-5 beats advance per sample.
    const double beatsPerSample = kBpm / (60.0 * kRate);

    for (const auto& mode : modes)
        for (int wave = kit::kLfoTri; wave <= kit::kLfoSampleHold; ++wave)
            for (const int block : { 1, 64, 333 })
            {
                SCOPED_TRACE (testing::Message() << mode.name << ", wave " << wave << ", block " << block);
                kit::VoiceLfo stepped, blocked;
                for (auto* lfo : { &stepped, &blocked })
                {
                    lfo->setSampleRate (kRate);
                    lfo->setTempo (kBpm);
                    lfo->setShape (mode.rate, wave, mode.sync, mode.retrigger);
                }
                // Starting a quarter beat in keeps the synced modes off a beat boundary at the
                // start.
                double beat = 0.25;
                for (int b = 0; b < 300; ++b)
                {
                    for (int i = 0; i < block; ++i)
                    {
                        beat += beatsPerSample;
                        stepped.advance (beat);
                    }
                    // The blocked LFO gets the beat at the block's last sample, the same value the
                    // stepped one saw last.
                    blocked.advanceBy (block, beat);
                    // Sample-and-hold must match exactly; the smooth waves may differ by up to
                    // 1e-6.
                    if (wave == kit::kLfoSampleHold)
                        ASSERT_EQ (blocked.output(), stepped.output()) << "block " << b;
                    else if (wave == kit::kLfoSquare)
                        // Only a phase within rounding of the half-way edge may flip the square.
                        ASSERT_TRUE (blocked.output() == stepped.output()) << "block " << b;
                    else
                        ASSERT_NEAR (blocked.output(), stepped.output(), 1.0e-6f) << "block " << b;
                }
            }
}
