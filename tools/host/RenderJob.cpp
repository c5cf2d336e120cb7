#include "RenderJob.h"

#include <cmath>

namespace kithost
{
namespace
{
// Messages of every kind with random contents: any status byte, data bytes
// outside 0..127, odd system messages and sysex. Each message keeps the
// length its status byte announces, because the VST3 event list a host
// builds carries whole events, not a raw byte stream.
void addGarbage (juce::MidiBuffer& midi, juce::Random& random, int count, int numSamples)
{
    for (int i = 0; i < count; ++i)
    {
        juce::uint8 bytes[16];
        for (auto& b : bytes)
            b = static_cast<juce::uint8> (random.nextInt (256));
        bytes[0] = static_cast<juce::uint8> (0x80 + random.nextInt (0x80));
        int length = juce::MidiMessage::getMessageLengthFromFirstByte (bytes[0]);
        if (bytes[0] == 0xf0)
        {
            length = 3 + random.nextInt (12);
            for (int b = 1; b < length - 1; ++b)
                bytes[b] &= 0x7f;
            bytes[length - 1] = 0xf7;
        }
        // JUCE's VST3 hosting looks a control change's controller number up in
        // a table of 130 entries without a range check: a number above 127
        // reads past it and can set whatever parameter the stray memory names,
        // so the render would depend on the heap's layout. A host's own event
        // list only ever holds controller numbers below 128.
        if ((bytes[0] & 0xf0) == 0xb0)
            bytes[1] &= 0x7f;
        // Sample positions may also lie outside the block, as a careless host sends them.
        midi.addEvent (bytes, length, random.nextInt (numSamples * 2 + 1) - numSamples / 2);
    }
}
} // namespace

juce::AudioBuffer<float> render (juce::AudioPluginInstance& plugin, const std::vector<TimedMidi>& events, const RenderSettings& settings)
{
    const int totalSamples = static_cast<int> (std::ceil (settings.seconds * settings.sampleRate));
    const int outputs = plugin.getTotalNumOutputChannels();
    const int channels = juce::jmax (outputs, plugin.getTotalNumInputChannels());

    juce::AudioBuffer<float> result (outputs, totalSamples);
    result.clear();
    juce::AudioBuffer<float> block (channels, settings.blockSize);
    juce::MidiBuffer midi;

    HostTransport transport (settings.transport);
    plugin.setPlayHead (&transport);
    juce::Random garbage (settings.garbageSeed);

    for (int start = 0; start < totalSamples; start += settings.blockSize)
    {
        const int n = juce::jmin (settings.blockSize, totalSamples - start);
        block.setSize (channels, n, false, false, true);
        block.clear();
        midi.clear();
        for (const auto& e : events)
        {
            const auto at = static_cast<juce::int64> (std::llround (e.seconds * settings.sampleRate));
            if (at >= start && at < start + n)
                midi.addEvent (e.message, static_cast<int> (at - start));
        }
        addGarbage (midi, garbage, settings.garbageMessagesPerBlock, n);

        plugin.processBlock (block, midi);

        for (int c = 0; c < outputs; ++c)
            result.copyFrom (c, start, block, c, 0, n);
        transport.advance (n, settings.sampleRate);
    }
    plugin.setPlayHead (nullptr);
    return result;
}

ChannelLevels measure (const juce::AudioBuffer<float>& audio, int channel, float threshold)
{
    ChannelLevels levels;
    double sum = 0.0;
    const float* data = audio.getReadPointer (channel);
    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const float x = data[i];
        if (! std::isfinite (x))
        {
            levels.finite = false;
            continue;
        }
        levels.peak = std::max (levels.peak, std::abs (x));
        sum += static_cast<double> (x) * x;
        if (levels.firstSoundingSample < 0 && std::abs (x) > threshold)
            levels.firstSoundingSample = i;
    }
    levels.rms = audio.getNumSamples() > 0 ? std::sqrt (sum / audio.getNumSamples()) : 0.0;
    return levels;
}

} // namespace kithost
