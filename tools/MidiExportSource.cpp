/*
 * Fills an ExportSource from one of three file kinds: a bare session text, a plug-in state as a
 * host saves it, or a groove document. Each reader first loads the whole file through
 * readSmallFile, which refuses anything larger than kit::kMaxDocumentBytes. On failure a reader
 * puts a message naming the file's full path into error and returns false. Each reader sets only
 * the fields its format carries.
 */
#include "MidiExportSource.h"

#include "GrooveDocument.h"
#include "PresetDocumentText.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace kithost
{

namespace
{

bool readSmallFile (const juce::File& file, juce::MemoryBlock& bytes)
{
    // The size is checked before loading, so an oversized file is refused without being read; a
    // missing path or a directory fails existsAsFile.
    return file.existsAsFile() && file.getSize() <= static_cast<juce::int64> (kit::kMaxDocumentBytes) && file.loadFileAsData (bytes);
}

std::string_view textOf (const juce::MemoryBlock& bytes)
{
    // A view over the loaded bytes with no terminating null, so it is only valid while bytes lives
    // and is always used with its length.
    return { static_cast<const char*> (bytes.getData()), bytes.getSize() };
}

// The swing parameter's stored value, 0 when the state has none.
double storedSwing (const juce::XmlElement& root)
{
    // Looks at every child of the root and at each of their children for an element whose id is
    // swing; the first match wins and is clamped to 0..1, so a stored 1.3 reads as 1.0.
    for (const auto* tree : root.getChildIterator())
        for (const auto* parameter : tree->getChildIterator())
            if (parameter->getStringAttribute ("id") == "swing")
                return juce::jlimit (0.0, 1.0, parameter->getDoubleAttribute ("value", 0.0));
    return 0.0;
}

} // namespace

bool readSessionSource (const juce::File& file, ExportSource& out, juce::String& error)
{
    juce::MemoryBlock bytes;
    if (! readSmallFile (file, bytes))
    {
        error = "cannot read session file " + file.getFullPathName();
        return false;
    }
    if (! out.kit.deserialize (std::string (textOf (bytes))))
    {
        error = "not a valid session text: " + file.getFullPathName();
        return false;
    }
    out.name = file.getFileNameWithoutExtension();
    return true;
}

bool readStateSource (const juce::File& file, ExportSource& out, juce::String& error)
{
    juce::MemoryBlock bytes;
    if (! readSmallFile (file, bytes))
    {
        error = "cannot read state file " + file.getFullPathName();
        return false;
    }
    const auto root = juce::AudioProcessor::getXmlFromBinary (bytes.getData(), static_cast<int> (bytes.getSize()));
    // Only a root tagged ZANTORIK_KIT_SESSION is accepted, and the session text is the whole text
    // inside its KIT child.
    const auto* session = root != nullptr && root->hasTagName ("ZANTORIK_KIT_SESSION") ? root->getChildByName ("KIT") : nullptr;
    if (session == nullptr || ! out.kit.deserialize (session->getAllSubText().toStdString()))
    {
        error = "not a ZANTORIK-KIT state this version can open: " + file.getFullPathName();
        return false;
    }
    // The live state's result is not checked, so a missing or unreadable liveState attribute does
    // not fail the read.
    out.live.deserialize (root->getStringAttribute ("liveState").toStdString());
    out.swing = storedSwing (*root);
    out.name = root->getStringAttribute ("kitName");
    // A state with no kitName, or an empty one, is named Init Kit.
    if (out.name.isEmpty())
        out.name = "Init Kit";
    return true;
}

bool readGrooveSource (const juce::File& file, ExportSource& out, juce::String& error)
{
    juce::MemoryBlock bytes;
    kit::GrooveDocument groove;
    // The groove is parsed only when the file was read, and both failures give the same message.
    if (! readSmallFile (file, bytes) || ! kit::readGrooveDocument (textOf (bytes), groove))
    {
        error = "not a groove this version can open: " + file.getFullPathName();
        return false;
    }
    out.kit = groove.session;
    out.swing = groove.swing;
    out.tempo = groove.tempo;
    out.name = file.getFileNameWithoutExtension();
    return true;
}

} // namespace kithost
