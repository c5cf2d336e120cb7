// A Linux host runs the plug-in's 50 Hz tick on the framework's own thread
// until it attaches its run loop (when the editor opens), and meanwhile saves
// and restores the state on its UI thread while automation moves the knobs.
// Built and run under ThreadSanitizer in CI: the tick and the state calls
// must take turns with the kit.

#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST (StateCalls, SaveAndRestoreOnTheHostsThreadWhileTheTickRunsOnAnother)
{
    auto processor = std::make_unique<KitProcessor>();
    processor->setRateAndBufferSizeDetails (48000.0, 64);
    processor->prepareToPlay (48000.0, 64);
    auto* cutoff = processor->parameterTree().getParameter (KitProcessor::engineParameterId (2, kit::controls::indexForToken ("vcf_cutoff")));
    ASSERT_NE (cutoff, nullptr);

    // Two sessions to restore in turn, each with its own cutoff.
    std::vector<juce::MemoryBlock> states (2);
    for (size_t s = 0; s < states.size(); ++s)
    {
        processor->beginEditGesture (kit::edit::Reach::CurrentPattern);
        processor->setEngineControl (2, kit::controls::indexForToken ("vcf_cutoff"), s == 0 ? 300.0 : 3000.0);
        processor->toggleTrig (2, static_cast<int> (s));
        processor->endEditGesture();
        processor->getStateInformation (states[s]);
    }

    std::atomic<bool> done { false };
    std::atomic<int> ticks { 0 };
    std::thread frameworkThread ([&]
    {
        juce::Random random (7);
        while (! done.load (std::memory_order_acquire))
        {
            // Automation dirties the knobs, so every tick has work to do.
            cutoff->setValueNotifyingHost (random.nextFloat());
            processor->timerCallback();
            ticks.fetch_add (1, std::memory_order_relaxed);
        }
    });

    for (int round = 0; round < 200; ++round)
    {
        processor->setStateInformation (states[static_cast<size_t> (round % 2)].getData(), static_cast<int> (states[static_cast<size_t> (round % 2)].getSize()));
        juce::MemoryBlock saved;
        processor->getStateInformation (saved);
        ASSERT_GT (saved.getSize(), 0u);
    }
    done.store (true, std::memory_order_release);
    frameworkThread.join();
    EXPECT_GT (ticks.load(), 0);

    // Once the threads are done, a restore is whole: the saved session comes
    // back as it was.
    processor->setStateInformation (states[1].getData(), static_cast<int> (states[1].getSize()));
    processor->timerCallback();
    EXPECT_TRUE (processor->kit().getTrig (0, 2, 0));
    EXPECT_TRUE (processor->kit().getTrig (0, 2, 1));
    EXPECT_NEAR (processor->kit().getEngineControlValue (2, kit::controls::indexForToken ("vcf_cutoff")), 3000.0, 1.0e-3);
}
