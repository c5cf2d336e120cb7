/*
 * Loads one built plug-in bundle through JUCE's VST3 or LV2 hosting and works on its saved state
 * at three levels. saveState and loadState move the host's whole project state. savePluginBytes
 * and loadPluginBytes dig the plug-in's own base64 bytes out of that state and write them back in
 * place. The document and session methods read those bytes as an XML document whose KIT child
 * holds the session text. Every write path first saves the current state and edits that copy, so
 * settings it does not touch are kept.
 */
#include "HostedKit.h"

namespace kithost
{

HostedKit::HostedKit (std::unique_ptr<juce::AudioPluginInstance> p, juce::PluginDescription d, Format f)
    : plugin (std::move (p)), desc (std::move (d)), kind (f)
{
}

namespace
{
// The plug-in's URI, from the bundle's manifest: the subject described as
// an lv2:Plugin.
juce::String lv2PluginUri (const juce::File& bundle)
{
    const auto manifest = bundle.getChildFile ("manifest.ttl").loadFileAsString();
    // The manifest is read as plain text: the first "a lv2:Plugin" marks the description, and its
    // subject is the last <...> before it. The result is empty when there is no such marker or no
    // bracketed subject before it.
    const int kindAt = manifest.indexOf ("a lv2:Plugin");
    if (kindAt < 0)
        return {};
    const auto before = manifest.substring (0, kindAt);
    const int open = before.lastIndexOfChar ('<');
    const int close = before.indexOfChar (open, '>');
    return open >= 0 && close > open ? before.substring (open + 1, close) : juce::String();
}

void findInBundle (const juce::File& bundle, HostedKit::Format format, juce::OwnedArray<juce::PluginDescription>& found,
                   std::unique_ptr<juce::AudioPluginFormat>& hosting)
{
    if (format == HostedKit::Format::lv2)
    {
        auto lv2 = std::make_unique<juce::LV2PluginFormat>();
        // Only the folder holding this bundle is searched, so the URI names this build of it.
        lv2->searchPathsForPlugins (juce::FileSearchPath (bundle.getParentDirectory().getFullPathName()), false, false);
        const auto uri = lv2PluginUri (bundle);
        // Without a URI nothing is looked up, found stays empty, and load reports that the bundle
        // holds no LV2 plug-in.
        if (uri.isNotEmpty())
            lv2->findAllTypesForFile (found, uri);
        // The format object goes back to the caller because load creates the instance through it.
        hosting = std::move (lv2);
        return;
    }
    hosting = std::make_unique<juce::VST3PluginFormat>();
    hosting->findAllTypesForFile (found, bundle.getFullPathName());
}
} // namespace

std::unique_ptr<HostedKit> HostedKit::load (const juce::File& bundle, double sampleRate, int blockSize, juce::String& error)
{
    if (! bundle.exists())
    {
        error = "no plug-in bundle at " + bundle.getFullPathName();
        return {};
    }

    // Any bundle whose extension is not .lv2 is taken as VST3.
    const auto format = bundle.hasFileExtension ("lv2") ? Format::lv2 : Format::vst3;
    std::unique_ptr<juce::AudioPluginFormat> hosting;
    juce::OwnedArray<juce::PluginDescription> found;
    findInBundle (bundle, format, found, hosting);
    if (found.isEmpty())
    {
        error = juce::String ("the bundle holds no ") + (format == Format::lv2 ? "LV2" : "VST3") + " plug-in: " + bundle.getFullPathName();
        return {};
    }

    // Only the first type the bundle yields is loaded; when creation fails, the format has already
    // written error.
    auto instance = hosting->createInstanceFromDescription (*found[0], sampleRate, blockSize, error);
    if (instance == nullptr)
        return {};

    // A DAW normally switches the auxiliary outputs on when the user routes
    // them; the tool wants all nine so it can write every bus to the file.
    instance->enableAllBuses();
    // Rate and block size are set after the buses are enabled and before prepareToPlay, so the
    // instance is prepared for the full layout.
    instance->setRateAndBufferSizeDetails (sampleRate, blockSize);
    instance->prepareToPlay (sampleRate, blockSize);
    return std::unique_ptr<HostedKit> (new HostedKit (std::move (instance), *found[0], format));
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
        // Only hosted parameters carry an ID; any other parameter gets an empty ID column.
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (p))
            id = hosted->getParameterID();
        text << "  " << i << "\t" << id << "\t\"" << p->getName (256) << "\"\tdefault " << juce::String (p->getDefaultValue(), 6)
             << "\tvalue \"" << p->getCurrentValueAsText() << "\"" << (p->isAutomatable() ? "" : "\tnot automatable") << "\n";
    }
    return text;
}

// The block is whatever the format's host writes, so its layout differs between VST3 and LV2 as
// described below.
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
// The LV2 host's Turtle holds the plug-in's bytes base64-encoded as one
// string property of the saved state.
namespace
{
const char* const kComponentState = "IComponent";
const char* const kLv2StateProperty = ":StateString>";

std::unique_ptr<juce::XmlElement> hostDocument (const juce::MemoryBlock& state)
{
    // Returns null when the block is not in JUCE's binary XML form; the VST3 paths then return no
    // bytes or load nothing.
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
}

// Where the base64 text of the plug-in's bytes lies in the LV2 state: the
// quoted literal after the property. Empty range when there is none.
juce::Range<int> lv2StateText (const juce::String& turtle)
{
    const int property = turtle.indexOf (kLv2StateProperty);
    if (property < 0)
        return {};
    // The range spans the characters between the first two quotes after the property, without the
    // quotes; a missing closing quote also gives the empty range.
    const int open = turtle.indexOfChar (property, '"');
    const int close = open >= 0 ? turtle.indexOfChar (open + 1, '"') : -1;
    return close > open ? juce::Range<int> (open + 1, close) : juce::Range<int>();
}
} // namespace

juce::MemoryBlock HostedKit::savePluginBytes()
{
    juce::MemoryBlock bytes;
    if (kind == Format::lv2)
    {
        // The state's raw bytes are read as Turtle text and only the located literal is
        // base64-decoded; when there is no literal, the block stays empty.
        const auto turtle = saveState().toString();
        const auto text = lv2StateText (turtle);
        if (! text.isEmpty())
            bytes.fromBase64Encoding (turtle.substring (text.getStart(), text.getEnd()));
        return bytes;
    }
    if (const auto host = hostDocument (saveState()))
        if (const auto* component = host->getChildByName (kComponentState))
            bytes.fromBase64Encoding (component->getAllSubText());
    return bytes;
}

void HostedKit::loadPluginBytes (const juce::MemoryBlock& bytes)
{
    if (kind == Format::lv2)
    {
        // The current state is the template: only the base64 literal is swapped, so every other
        // property in the Turtle is loaded back as it was saved. Without a literal nothing is
        // loaded.
        const auto turtle = saveState().toString();
        const auto text = lv2StateText (turtle);
        if (text.isEmpty())
            return;
        const auto replaced = turtle.replaceSection (text.getStart(), text.getLength(), bytes.toBase64Encoding());
        // The edited Turtle is loaded as its UTF-8 bytes, without a terminating zero.
        loadState (juce::MemoryBlock (replaced.toRawUTF8(), replaced.getNumBytesAsUTF8()));
        return;
    }
    const auto host = hostDocument (saveState());
    if (host == nullptr)
        return;
    auto* component = host->getChildByName (kComponentState);
    // A host document without the component element gets one, so the bytes still reach the
    // plug-in.
    if (component == nullptr)
        component = host->createNewChildElement (kComponentState);
    // Removing the old children first leaves the new base64 text as the element's only content.
    component->deleteAllChildElements();
    component->addTextElement (bytes.toBase64Encoding());
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (*host, state);
    loadState (state);
}

std::unique_ptr<juce::XmlElement> HostedKit::savePluginDocument()
{
    const auto bytes = savePluginBytes();
    // Returns null when the plug-in's bytes are not JUCE binary XML, which the session methods
    // treat as holding no session.
    return juce::AudioProcessor::getXmlFromBinary (bytes.getData(), static_cast<int> (bytes.getSize()));
}

void HostedKit::loadPluginDocument (const juce::XmlElement& document)
{
    juce::MemoryBlock bytes;
    // The document is written back in the same binary XML form that savePluginDocument reads, then
    // placed inside the host's state.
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
    // Joins the text of every text node below the KIT element; the result is empty when there is
    // no document or no KIT child.
    return session != nullptr ? session->getAllSubText().toStdString() : std::string();
}

std::unique_ptr<juce::XmlElement> HostedKit::documentWithSession (const std::string& text, const juce::String& kitName)
{
    auto document = savePluginDocument();
    auto* session = document != nullptr ? document->getChildByName (kSessionElement) : nullptr;
    if (session == nullptr)
        return nullptr;
    // All of KIT's children are replaced by one text node; fromUTF8 with the explicit size keeps
    // every byte of the string.
    session->deleteAllChildElements();
    session->addTextElement (juce::String::fromUTF8 (text.c_str(), static_cast<int> (text.size())));
    // The kit name and initKit go on the document's root, beside its other attributes, so they
    // reach the plug-in in the same load.
    document->setAttribute ("kitName", kitName);
    document->setAttribute ("initKit", 0);
    return document;
}

bool HostedKit::loadGrooveSession (const std::string& text, const juce::String& kitName, double tempo, float swing)
{
    auto document = documentWithSession (text, kitName);
    if (document == nullptr)
        return false;
    document->setAttribute ("grooveTempo", tempo);
    bool swingSet = false;
    // Every PARAM child with id swing, under any child of the root, takes the value. If there is
    // none, the call returns false before loading, so the plug-in's state is left untouched.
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
    // Unlike loadGrooveSession, this leaves tempo and swing as the plug-in's current state holds
    // them.
    auto document = documentWithSession (text, kitName);
    if (document == nullptr)
        return false;
    loadPluginDocument (*document);
    return true;
}

} // namespace kithost
