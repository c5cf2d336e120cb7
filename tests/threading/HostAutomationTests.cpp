// Host automation arrives on its own thread while the message thread runs
// commands and the 50 Hz tick and the audio thread renders. Built and run
// under ThreadSanitizer in CI: the listener may only touch its flags.

#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST (HostAutomation, ListenerTickAndCommandsRunAlongsideAutomationAndRendering)
{
    auto processor = std::make_unique<KitProcessor>();
    processor->setRateAndBufferSizeDetails (48000.0, 64);
    processor->prepareToPlay (48000.0, 64);
    std::atomic<bool> done { false };

    // The parameters the automation thread moves, located before it starts.
    std::vector<juce::RangedAudioParameter*> automated;
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        automated.push_back (processor->parameterTree().getParameter (KitProcessor::engineParameterId (v, kit::controls::indexForToken ("vcf_cutoff"))));
        automated.push_back (processor->parameterTree().getParameter (KitProcessor::macroParameterId (v, 0)));
        automated.push_back (processor->parameterTree().getParameter (KitProcessor::volParameterId (v)));
    }
    automated.push_back (processor->parameterTree().getParameter ("swing"));
    automated.push_back (processor->parameterTree().getParameter ("glue"));

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (processor->getTotalNumOutputChannels(), 64);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 37, static_cast<juce::uint8> (100)), 5);
        juce::MidiBuffer none;
        int block = 0;
        while (! done.load (std::memory_order_acquire))
        {
            processor->processBlock (buffer, (block++ % 20) == 0 ? midi : none);
            for (int c = 0; c < buffer.getNumChannels(); ++c)
                ASSERT_TRUE (std::isfinite (buffer.getMagnitude (c, 0, buffer.getNumSamples())));
        }
    });

    std::thread host ([&]
    {
        juce::Random random (3);
        while (! done.load (std::memory_order_acquire))
            for (auto* parameter : automated)
                parameter->setValueNotifyingHost (random.nextFloat());
    });

    for (int i = 0; i < 200; ++i)
    {
        const int voice = i % kit::kVoiceCount;
        processor->beginEditGesture (kit::edit::Reach::CurrentPattern);
        processor->setEngineControl (voice, kit::controls::indexForToken ("vca_decay"), 0.1 + 0.005 * i);
        processor->toggleTrig (voice, i % kit::kStepCount);
        processor->setPerformance (voice, 1, static_cast<float> (i % 10) / 10.0f);
        processor->endEditGesture();
        processor->timerCallback();
        if (i % 7 == 0)
            processor->undo();
        if (i % 50 == 0)
            processor->setRunning (i % 100 == 0);
    }
    done.store (true, std::memory_order_release);
    host.join();
    audio.join();

    // Whatever the automation left behind is taken by the next tick, and then
    // the kit and the parameters agree.
    processor->timerCallback();
    EXPECT_FALSE (processor->pullKnobsIntoState());
}
