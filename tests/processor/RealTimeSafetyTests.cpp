#include "AllocationCounter.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

TEST (RealTimeSafety, ProcessBlockNeverAllocatesWithHitsAuditionsAndNewSnapshots)
{
    ProcessorHarness h (48000.0, 64);
    for (int v = 0; v < kit::kVoiceCount; ++v)
        h.processor->setEnginePatch (v, costliestPatch());

    juce::MidiBuffer midi;
    long allocations = 0;
    for (int block = 0; block < 1500; ++block)
    {
        midi.clear();
        if (block % 20 == 0)
            for (int note = 36; note <= 43; ++note)
                midi.addEvent (juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (60 + note)), (block + note) % 64);
        if (block % 50 == 7)
            h.processor->auditionVoice (block % kit::kVoiceCount);
        if (block % 100 == 3)
            h.processor->setEnginePatch (block % kit::kVoiceCount, costliestPatch());

        alloccount::open();
        h.processor->processBlock (h.buffer, midi);
        allocations += alloccount::close();
    }
    EXPECT_EQ (allocations, 0);
    EXPECT_GT (h.peak (0), 0.0f);
}
