/*
 * Runs the processor for 1500 blocks of 64 samples under a scripted host play head and counts heap
 * allocations made only inside processBlock. The test expects the count to stay at zero. Every
 * voice gets the costliest patch and trigs on every third step, offset by voice, and patterns 0
 * and 1 are chained. Between blocks the loop adds note bursts, auditions, new patches, step
 * auditions, raw parameter writes and timer callbacks. The play head stops after block 1200, so
 * the stopping path is also covered.
 */
#include "AllocationCounter.h"
#include "ProcessorHarness.h"
#include "ScriptedPlayHead.h"

#include <gtest/gtest.h>

TEST (RealTimeSafety, ProcessBlockNeverAllocatesWithHitsAuditionsSequencerAutomationAndNewSnapshots)
{
    ProcessorHarness h (48000.0, 64);
    ScriptedPlayHead head;
    h.processor->setPlayHead (&head);
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        h.processor->setEnginePatch (v, costliestPatch());
        for (int s = v % 3; s < kit::kStepCount; s += 3)
            h.processor->toggleTrig (v, s);
    }
    h.processor->setRouting (5, kit::Output::Direct);
    h.processor->setClamp (1, true);
    h.processor->setClamp (2, true);
    ASSERT_TRUE (h.processor->appendChainPattern (0));
    ASSERT_TRUE (h.processor->appendChainPattern (1));
    h.processor->setChainEnabled (true);

    juce::MidiBuffer midi;
    long allocations = 0;
    for (int block = 0; block < 1500; ++block)
    {
        midi.clear();
        // Every 20 blocks, notes 36 to 43 arrive with velocities 96 to 103, at offsets (block +
        // note) mod 64 spread across the block.
        if (block % 20 == 0)
            for (int note = 36; note <= 43; ++note)
                midi.addEvent (juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (60 + note)), (block + note) % 64);
        if (block % 50 == 7)
            h.processor->auditionVoice (block % kit::kVoiceCount);
        if (block % 100 == 3)
            h.processor->setEnginePatch (block % kit::kVoiceCount, costliestPatch());
        if (block % 300 == 150)
            h.processor->auditionStep (block % kit::kVoiceCount, 3);
        // Host automation the kit has not taken yet: the render loop merges it
        // into new and ringing hits, and the master bus follows its knobs.
        if (block % 10 == 5)
        {
            const auto voice = block % kit::kVoiceCount;
            h.processor->parameterTree().getRawParameterValue (KitProcessor::engineParameterId (voice, kit::controls::indexForToken ("vcf_cutoff")))
                ->store (200.0f + static_cast<float> (block));
            h.processor->parameterTree().getRawParameterValue (KitProcessor::macroParameterId (voice, 0))->store (static_cast<float> (block % 100) / 100.0f);
            h.processor->parameterTree().getRawParameterValue ("glue")->store (static_cast<float> (block % 100));
            h.processor->parameterTree().getRawParameterValue ("drive")->store (static_cast<float> (block % 7) / 7.0f);
            h.processor->parameterTree().getRawParameterValue ("swing")->store (static_cast<float> (block % 5) / 5.0f);
        }
        // The timer callback runs outside the counted region, so only allocations inside
        // processBlock are counted.
        if (block % 200 == 100)
            h.processor->timerCallback();
        head.playing = block < 1200; // the sequencer runs, then the host stops

        alloccount::open();
        h.processor->processBlock (h.buffer, midi);
        allocations += alloccount::close();
        head.advance (64, 48000.0);
    }
    h.processor->setPlayHead (nullptr);
    EXPECT_EQ (allocations, 0);
    // A nonzero final peak shows audio was actually rendered, so the zero count is not due to
    // silence.
    EXPECT_GT (h.peak (0), 0.0f);
}
