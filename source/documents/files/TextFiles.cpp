#include "TextFiles.h"

#include "PresetDocumentText.h"
#include "TextLines.h"

#include <algorithm>
#include <cstdio>

namespace kit::files
{
namespace
{

bool startsWith (const juce::MemoryBlock& data, std::initializer_list<unsigned char> mark)
{
    if (data.getSize() < mark.size())
        return false;
    const auto* bytes = static_cast<const unsigned char*> (data.getData());
    return std::equal (mark.begin(), mark.end(), bytes);
}

} // namespace

bool loadTextFile (const juce::File& file, std::string& text)
{
    if (! file.existsAsFile())
        return false;
    juce::FileInputStream stream (file);
    if (! stream.openedOk() || stream.getTotalLength() > static_cast<juce::int64> (kMaxDocumentBytes))
        return false;
    // Read one byte past the limit, so a file that grew after its size was
    // taken is refused as well.
    juce::MemoryBlock data;
    const auto read = stream.readIntoMemoryBlock (data, static_cast<juce::int64> (kMaxDocumentBytes + 1));
    if (read > kMaxDocumentBytes || stream.getStatus().failed())
        return false;

    if (startsWith (data, { 0xff, 0xfe }) || startsWith (data, { 0xfe, 0xff }))
        text = juce::String::createStringFromData (data.getData(), static_cast<int> (data.getSize())).toStdString();
    else if (startsWith (data, { 0xef, 0xbb, 0xbf }))
        text.assign (static_cast<const char*> (data.getData()) + 3, data.getSize() - 3);
    else
        text.assign (static_cast<const char*> (data.getData()), data.getSize());
    return true;
}

bool replaceFileWithText (const juce::File& target, std::string_view text)
{
    if (target == juce::File() || target.isDirectory() || ! target.getParentDirectory().isDirectory())
        return false;
    const juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);
    const std::string stored = withCrLfLineEnds (text);
    {
        juce::FileOutputStream stream (temporary.getFile());
        if (! stream.openedOk() || ! stream.write (stored.data(), stored.size()))
            return false;
        stream.flush();
        if (stream.getStatus().failed())
            return false;
    }
    if (temporary.getFile().getSize() != static_cast<juce::int64> (stored.size()))
        return false;
    // One rename replaces the target atomically. The framework's own
    // replacement falls back to deleting the target and copying when a rename
    // fails, which can lose the old file; here a failed rename just leaves it.
    const auto from = temporary.getFile().getFullPathName().toStdString();
    const auto to = target.getFullPathName().toStdString();
    return std::rename (from.c_str(), to.c_str()) == 0;
}

} // namespace kit::files
