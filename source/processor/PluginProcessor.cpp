#include "PluginProcessor.h"

KitProcessor::KitProcessor() : AudioProcessor (busLayout()) {}
KitProcessor::~KitProcessor() = default;

juce::AudioProcessor::BusesProperties KitProcessor::busLayout()
{
    auto props = BusesProperties().withOutput ("MAIN", juce::AudioChannelSet::stereo(), true);
    for (int v = 0; v < 8; ++v)
        props = props.withOutput (juce::String::formatted ("TM %02d", v + 1), juce::AudioChannelSet::mono(), true);
    return props;
}

void KitProcessor::prepareToPlay (double, int) {}

bool KitProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    if (layouts.getMainOutputChannelSet() != juce::AudioChannelSet::stereo())
        return false;
    for (int i = 1; i < layouts.outputBuses.size(); ++i)
        if (! layouts.outputBuses[i].isDisabled() && layouts.outputBuses[i] != juce::AudioChannelSet::mono())
            return false;
    return true;
}

void KitProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    buffer.clear();
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KitProcessor();
}
