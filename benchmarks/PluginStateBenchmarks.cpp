// What the host's state calls and the 50 Hz parameter tick cost on the
// message thread, with the fullest kit there can be.

#include "FullKit.h"
#include "PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// Builds a processor holding the full kit from its own saved state: the binary is read back as
// XML, the KIT element's children are replaced by the full kit's text, and the edited XML is
// loaded with setStateInformation.
std::unique_ptr<KitProcessor> processorWithFullKit()
{
    auto processor = std::make_unique<KitProcessor>();
    processor->prepareToPlay (48000.0, 64);
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    auto document = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
    auto* kitText = document->getChildByName ("KIT");
    kitText->deleteAllChildElements();
    kitText->addTextElement (everyStepLocked().serialize());
    juce::AudioProcessor::copyXmlToBinary (*document, state);
    processor->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    return processor;
}

void BM_GetStateFullKit (benchmark::State& state)
{
    auto processor = processorWithFullKit();
    juce::MemoryBlock block;
    for (auto _ : state)
    {
        // The block is reused each iteration, so the label after the loop gives the size of the
        // last save.
        processor->getStateInformation (block);
        benchmark::DoNotOptimize (block.getData());
    }
    state.SetLabel (std::to_string (block.getSize()) + " bytes");
}
BENCHMARK (BM_GetStateFullKit)->Unit (benchmark::kMicrosecond);

void BM_SetStateFullKit (benchmark::State& state)
{
    auto processor = processorWithFullKit();
    juce::MemoryBlock block;
    processor->getStateInformation (block);
    // Each iteration restores the same block, saved once before the loop, so only the restore is
    // timed.
    for (auto _ : state)
        processor->setStateInformation (block.getData(), static_cast<int> (block.getSize()));
    state.SetLabel ("restore of a kit with every step locked");
}
BENCHMARK (BM_SetStateFullKit)->Unit (benchmark::kMicrosecond);

void BM_TickWithoutChanges (benchmark::State& state)
{
    auto processor = processorWithFullKit();
    // One untimed tick first, so the timed ticks see nothing changed since the previous one.
    processor->timerCallback();
    for (auto _ : state)
        processor->timerCallback();
}
BENCHMARK (BM_TickWithoutChanges)->Unit (benchmark::kMicrosecond);

void BM_TickWithEveryParameterChanged (benchmark::State& state)
{
    auto processor = processorWithFullKit();
    const auto& parameters = processor->getParameters();
    float value = 0.25f;
    for (auto _ : state)
    {
        state.PauseTiming();
        // Starting at 0.25, the value goes 0.75, 0.25, 0.75 and so on, so every parameter changes
        // before each timed tick.
        value = value > 0.5f ? 0.25f : 0.75f;
        for (auto* parameter : parameters)
            parameter->setValueNotifyingHost (value);
        state.ResumeTiming();
        processor->timerCallback();
    }
    state.SetLabel ("all 358 parameters moved since the last tick, then pulled and published");
}
BENCHMARK (BM_TickWithEveryParameterChanged)->Unit (benchmark::kMicrosecond);
} // namespace
