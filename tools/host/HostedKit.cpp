#include "HostedKit.h"

namespace kithost
{

HostedKit::HostedKit (std::unique_ptr<juce::AudioPluginInstance> p, juce::PluginDescription d)
    : plugin (std::move (p)), desc (std::move (d))
{
}

std::unique_ptr<HostedKit> HostedKit::load (const juce::File& bundle, double sampleRate, int blockSize, juce::String& error)
{
    if (! bundle.exists())
    {
        error = "no plug-in bundle at " + bundle.getFullPathName();
        return {};
    }

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());
    if (found.isEmpty())
    {
        error = "the bundle holds no VST3 plug-in: " + bundle.getFullPathName();
        return {};
    }

    auto instance = format.createInstanceFromDescription (*found[0], sampleRate, blockSize, error);
    if (instance == nullptr)
        return {};

    // A DAW normally switches the auxiliary outputs on when the user routes
    // them; the tool wants all nine so it can write every bus to the file.
    instance->enableAllBuses();
    instance->setRateAndBufferSizeDetails (sampleRate, blockSize);
    instance->prepareToPlay (sampleRate, blockSize);
    return std::unique_ptr<HostedKit> (new HostedKit (std::move (instance), *found[0]));
}

juce::String HostedKit::describe()
{
    juce::String text;
    text << "name: " << desc.name << "\n"
         << "vendor: " << desc.manufacturerName << "\n"
         << "category: " << desc.category << "\n"
         << "version: " << desc.version << "\n"
         << "instrument: " << (desc.isInstrument ? "yes" : "no") << "\n"
         << "midi input: " << (plugin->acceptsMidi() ? "yes" : "no") << "\n"
         << "tail seconds: " << juce::String (plugin->getTailLengthSeconds(), 14) << "\n";

    text << "input buses: " << plugin->getBusCount (true) << "\n";
    text << "output buses: " << plugin->getBusCount (false) << "\n";
    for (int i = 0; i < plugin->getBusCount (false); ++i)
        if (auto* bus = plugin->getBus (false, i))
            text << "  bus " << i << ": \"" << bus->getName() << "\" channels " << bus->getNumberOfChannels()
                 << (bus->isEnabled() ? "" : " (disabled)") << "\n";

    const auto& params = plugin->getParameters();
    text << "parameters: " << params.size() << "\n";
    for (int i = 0; i < params.size(); ++i)
    {
        auto* p = params[i];
        juce::String id;
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (p))
            id = hosted->getParameterID();
        text << "  " << i << "\t" << id << "\t\"" << p->getName (256) << "\"\tdefault " << juce::String (p->getDefaultValue(), 6)
             << "\tvalue \"" << p->getCurrentValueAsText() << "\"" << (p->isAutomatable() ? "" : "\tnot automatable") << "\n";
    }
    return text;
}

juce::MemoryBlock HostedKit::saveState()
{
    juce::MemoryBlock block;
    plugin->getStateInformation (block);
    return block;
}

void HostedKit::loadState (const juce::MemoryBlock& state)
{
    plugin->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

// The VST3 host keeps the component's state base64-encoded in an element of
// its own document; the wrapper appends its private data after the plug-in's.
namespace
{
const char* const kComponentState = "IComponent";

std::unique_ptr<juce::XmlElement> hostDocument (const juce::MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
}
} // namespace

juce::MemoryBlock HostedKit::savePluginBytes()
{
    juce::MemoryBlock bytes;
    if (const auto host = hostDocument (saveState()))
        if (const auto* component = host->getChildByName (kComponentState))
            bytes.fromBase64Encoding (component->getAllSubText());
    return bytes;
}

void HostedKit::loadPluginBytes (const juce::MemoryBlock& bytes)
{
    const auto host = hostDocument (saveState());
    if (host == nullptr)
        return;
    auto* component = host->getChildByName (kComponentState);
    if (component == nullptr)
        component = host->createNewChildElement (kComponentState);
    component->deleteAllChildElements();
    component->addTextElement (bytes.toBase64Encoding());
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (*host, state);
    loadState (state);
}

std::unique_ptr<juce::XmlElement> HostedKit::savePluginDocument()
{
    const auto bytes = savePluginBytes();
    return juce::AudioProcessor::getXmlFromBinary (bytes.getData(), static_cast<int> (bytes.getSize()));
}

void HostedKit::loadPluginDocument (const juce::XmlElement& document)
{
    juce::MemoryBlock bytes;
    juce::AudioProcessor::copyXmlToBinary (document, bytes);
    loadPluginBytes (bytes);
}

namespace
{
const char* const kSessionElement = "KIT";
}

std::string HostedKit::sessionText()
{
    const auto document = savePluginDocument();
    const auto* session = document != nullptr ? document->getChildByName (kSessionElement) : nullptr;
    return session != nullptr ? session->getAllSubText().toStdString() : std::string();
}

bool HostedKit::loadGrooveSession (const std::string& text, const juce::String& kitName, double tempo, float swing)
{
    auto document = savePluginDocument();
    auto* session = document != nullptr ? document->getChildByName (kSessionElement) : nullptr;
    if (session == nullptr)
        return false;
    session->deleteAllChildElements();
    session->addTextElement (juce::String::fromUTF8 (text.c_str(), static_cast<int> (text.size())));
    document->setAttribute ("kitName", kitName);
    document->setAttribute ("initKit", 0);
    document->setAttribute ("grooveTempo", tempo);
    bool swingSet = false;
    for (auto* tree : document->getChildIterator())
        for (auto* parameter : tree->getChildWithTagNameIterator ("PARAM"))
            if (parameter->getStringAttribute ("id") == "swing")
            {
                parameter->setAttribute ("value", swing);
                swingSet = true;
            }
    if (! swingSet)
        return false;
    loadPluginDocument (*document);
    return true;
}

bool HostedKit::loadSessionText (const std::string& text, const juce::String& kitName)
{
    auto document = savePluginDocument();
    auto* session = document != nullptr ? document->getChildByName (kSessionElement) : nullptr;
    if (session == nullptr)
        return false;
    session->deleteAllChildElements();
    session->addTextElement (juce::String::fromUTF8 (text.c_str(), static_cast<int> (text.size())));
    document->setAttribute ("kitName", kitName);
    document->setAttribute ("initKit", 0);
    loadPluginDocument (*document);
    return true;
}

} // namespace kithost
