#include "PluginProcessor.h"

#include "PluginEditor.h"

KitProcessor::KitProcessor()
    : AudioProcessor (busLayout()),
      parameters (*this, nullptr, "ZANTORIKKIT", createParameterLayout())
{
    resetVoiceRuntime (sampleRate);
    locateParameters();
    // The parameters' defaults describe the Init patch, but voices 2 to 8
    // start empty: the host must read the sound the kit really makes, and a
    // host that writes the Init value must change it.
    pushStateIntoKnobs (true);
    for (const auto& id : listenedParameterIds())
        parameters.addParameterListener (id, this);
    // The host may render before it ever touches the kit: give it the initial kit.
    publishSnapshot();
    startTimerHz (50);
}

KitProcessor::~KitProcessor()
{
    stopTimer();
    for (const auto& id : listenedParameterIds())
        parameters.removeParameterListener (id, this);
    // Files dragged out to a host were copied or read by now.
    if (midiDragFolder.isDirectory())
        midiDragFolder.deleteRecursively();
}

juce::AudioProcessorEditor* KitProcessor::createEditor()
{
    return new KitEditor (*this);
}

juce::AudioProcessor::BusesProperties KitProcessor::busLayout()
{
    auto props = BusesProperties().withOutput ("MAIN", juce::AudioChannelSet::stereo(), true);
    for (const char* name : kit::kDirectOutputNames)
        props = props.withOutput (name, juce::AudioChannelSet::mono(), true);
    return props;
}

bool KitProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    if (layouts.getMainOutputChannelSet() != juce::AudioChannelSet::stereo())
        return false;
    for (int i = 1; i < layouts.outputBuses.size(); ++i)
        if (! layouts.outputBuses[i].isDisabled() && layouts.outputBuses[i] != juce::AudioChannelSet::mono())
            return false;
    return true;
}

void KitProcessor::prepareToPlay (double newSampleRate, int)
{
    sampleRate = newSampleRate;
    transport.internalPosition = 0.0;
    transport.stepPosition.store (SequencerState::kNoStep, std::memory_order_relaxed);

    masterBus.prepare (sampleRate, readMasterKnobs());
    resetVoiceRuntime (sampleRate);

    transport.hostWasPlaying = false;
    transport.rewindChain();
    stepAuditions.clear();
    voiceAuditions.clear();

    if (wrapperType == wrapperType_LV2)
        announceValuesAwayFromDefaults();
}

void KitProcessor::announceValuesAwayFromDefaults()
{
    // An LV2 host knows the parameters from the plug-in's description, with
    // the layout's defaults, and the wrapper only starts listening once the
    // processor is built: it prepares the processor right after, so this is
    // where it hears the values the kit really starts with.
    for (auto* parameter : getParameters())
        if (parameter->getValue() != parameter->getDefaultValue())
            parameter->sendValueChangedMessageToListeners (parameter->getValue());
}

void KitProcessor::resetVoiceRuntime (double rate)
{
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        const auto channel = bank.channel (static_cast<size_t> (v));
        kit::resetVoiceChannel (channel.voice, channel.filter, channel.runtime, rate);
    }
}

void KitProcessor::reset()
{
    resetVoiceRuntime (sampleRate > 1.0 ? sampleRate : 44100.0);
    masterBus.resetGlue (readMasterKnobs().glue);
}

kit::MasterBus::Knobs KitProcessor::readMasterKnobs() const
{
    kit::MasterBus::Knobs knobs;
    knobs.glue = std::clamp (readHandle (handles.glue, kit::kDefaultGlue), 0.0f, 100.0f);
    knobs.drive = readHandle (handles.drive, kit::kDefaultDrive);
    knobs.outputGain = 1.5f * readHandle (handles.output, kit::kDefaultOutput);
    return knobs;
}

void KitProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    renderBlock (buffer, midi);
}

int KitProcessor::voiceHitCount (int voice) const
{
    if (! kit::isVoiceIndex (voice))
        return 0;
    return hitCounters[static_cast<size_t> (voice)].load (std::memory_order_acquire);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KitProcessor();
}
