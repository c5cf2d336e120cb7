#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Every output sample of a few hits of a resonant voice whose filter rings
// on the edge of self-oscillation, where the ladder takes its injected noise.
std::vector<float> renderHits (ProcessorHarness& h)
{
    std::vector<float> out;
    for (int block = 0; block < 300; ++block)
    {
        h.midi.clear();
        if (block % 75 == 0)
            h.midi.addEvent (juce::MidiMessage::noteOn (1, 36, static_cast<juce::uint8> (110)), 0);
        h.processor->processBlock (h.buffer, h.midi);
        for (int c = 0; c < h.buffer.getNumChannels(); ++c)
            out.insert (out.end(), h.buffer.getReadPointer (c), h.buffer.getReadPointer (c) + h.blockSize);
    }
    return out;
}
} // namespace

// A bounce made twice, or a stem null-tested against its first render, must
// carry the same bits: a render starts every random source from its seed.
TEST (RepeatableRenders, APrepareStartsTheRandomSourcesAgain)
{
    ProcessorHarness h;
    auto patch = kit::makeZantorik16InitPatch();
    patch.vcfResonance = 0.98f;
    patch.vcfCutoff = 400.0f;
    patch.vcaDecay = 1.5f;
    patch.noiseLevel = 0.3f;
    h.processor->setEnginePatch (0, patch);

    const auto first = renderHits (h);
    h.processor->prepareToPlay (h.sampleRate, h.blockSize);
    const auto again = renderHits (h);

    ProcessorHarness other;
    other.processor->setEnginePatch (0, patch);
    const auto elsewhere = renderHits (other);

    ASSERT_EQ (first.size(), again.size());
    EXPECT_TRUE (first == again) << "the same render after a new prepare";
    EXPECT_TRUE (first == elsewhere) << "the same render in another instance";
}
