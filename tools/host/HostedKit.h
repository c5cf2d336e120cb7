#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <string>

namespace kithost
{

// One instance of the plug-in, loaded from its .vst3 or .lv2 bundle through
// JUCE's hosting of that format with every output bus enabled.
class HostedKit
{
public:
    enum class Format
    {
        vst3,
        lv2
    };

    // The format follows the bundle's extension.
    static std::unique_ptr<HostedKit> load (const juce::File& bundle, double sampleRate, int blockSize, juce::String& error);

    juce::AudioPluginInstance& instance() { return *plugin; }
    const juce::PluginDescription& description() const { return desc; }

    // Human-readable listing: identity, buses with channel counts, parameters in order.
    juce::String describe();

    Format format() const { return kind; }

    // The state as the host saves it in a project: the VST3 host's document,
    // or the LV2 host's state in Turtle.
    juce::MemoryBlock saveState();
    void loadState (const juce::MemoryBlock& state);

    // The plug-in's own bytes inside that state, as its wrapper hands them to
    // the plug-in, and its XML document when they hold one.
    juce::MemoryBlock savePluginBytes();
    void loadPluginBytes (const juce::MemoryBlock& bytes);
    std::unique_ptr<juce::XmlElement> savePluginDocument();
    void loadPluginDocument (const juce::XmlElement& document);

    // The session text the plug-in holds (empty when it holds none), and a
    // session text put in its place as a project saved with that kit would
    // carry it, the plug-in's other settings kept. False when the plug-in's
    // state has no session to replace; the plug-in itself ignores a text it
    // refuses.
    std::string sessionText();
    bool loadSessionText (const std::string& text, const juce::String& kitName);
    // A groove's session as a project saved with it would carry it: the
    // session text, the kit name, the groove's tempo and the swing value.
    bool loadGrooveSession (const std::string& text, const juce::String& kitName, double tempo, float swing);

    int totalOutputChannels() { return plugin->getTotalNumOutputChannels(); }

private:
    // The plug-in's document with the session text in place and the kit named,
    // the plug-in's other settings kept; none when its state holds no session.
    std::unique_ptr<juce::XmlElement> documentWithSession (const std::string& text, const juce::String& kitName);

    HostedKit (std::unique_ptr<juce::AudioPluginInstance> p, juce::PluginDescription d, Format f);

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::PluginDescription desc;
    Format kind;
};

// Every test and tool call runs with JUCE's message machinery initialised.
struct HostSession
{
    juce::ScopedJuceInitialiser_GUI juce;
};

} // namespace kithost
