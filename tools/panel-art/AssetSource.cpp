#include "AssetSource.h"

namespace art
{

namespace
{

juce::String resourceNameFor (const juce::String& fileName)
{
    return fileName.replaceCharacter ('.', '_');
}

bool writeIfChanged (const juce::File& file, const juce::MemoryBlock& bytes)
{
    juce::MemoryBlock existing;
    if (file.existsAsFile() && file.loadFileAsData (existing) && existing == bytes)
        return true;
    return file.replaceWithData (bytes.getData(), bytes.getSize());
}

// The arrays run to megabytes of text, so they are streamed into one
// growing buffer: appending to a juce::String copies the whole text each
// time, which turned a large picture into minutes of copying.
void writeByteArray (juce::MemoryOutputStream& out, const juce::String& name, const juce::MemoryBlock& bytes)
{
    out << "const unsigned char " << name << "[] = {";
    const auto* data = static_cast<const unsigned char*> (bytes.getData());
    for (size_t i = 0; i < bytes.getSize(); ++i)
    {
        if (i % 24 == 0)
            out << "\n   ";
        out << " " << static_cast<int> (data[i]) << ",";
    }
    out << "\n};\n\n";
}

} // namespace

bool writeAssets (const juce::File& folder, const std::vector<Asset>& assets)
{
    juce::MemoryOutputStream source;
    source << "// Written by kit-panel-art during the build; do not edit.\n"
           << "#include \"KitAssets.h\"\n\n#include <cstring>\n\nnamespace KitAssets\n{\n\nnamespace\n{\n\n";

    juce::String table;
    juce::String list;
    juce::PNGImageFormat png;
    for (size_t i = 0; i < assets.size(); ++i)
    {
        juce::MemoryOutputStream encoded;
        if (! assets[i].image.isValid() || ! png.writeImageToStream (assets[i].image, encoded))
            return false;
        const juce::MemoryBlock bytes = encoded.getMemoryBlock();
        if (! writeIfChanged (folder.getChildFile (assets[i].fileName), bytes))
            return false;

        const juce::String arrayName = "bytes" + juce::String (static_cast<int> (i));
        writeByteArray (source, arrayName, bytes);
        const juce::String resource = resourceNameFor (assets[i].fileName);
        table << "    { \"" << resource << "\", \"" << assets[i].fileName << "\", reinterpret_cast<const char*> ("
              << arrayName << "), " << static_cast<int> (bytes.getSize()) << " },\n";
        list << "    \"" << resource << "\",\n";
    }

    source << "struct Resource\n{\n    const char* name;\n    const char* fileName;\n    const char* data;\n    int size;\n};\n\n"
           << "const Resource resources[] = {\n" << table << "};\n\n"
           << "const Resource* find (const char* name)\n{\n"
           << "    if (name == nullptr)\n        return nullptr;\n"
           << "    for (const auto& resource : resources)\n"
           << "        if (std::strcmp (resource.name, name) == 0)\n            return &resource;\n"
           << "    return nullptr;\n}\n\n} // namespace\n\n"
           << "const char* const namedResourceList[] = {\n" << list << "};\n\n"
           << "const int namedResourceListSize = " << static_cast<int> (assets.size()) << ";\n\n"
           << "const char* getNamedResource (const char* resourceName, int& dataSizeInBytes)\n{\n"
           << "    const Resource* resource = find (resourceName);\n"
           << "    dataSizeInBytes = resource != nullptr ? resource->size : 0;\n"
           << "    return resource != nullptr ? resource->data : nullptr;\n}\n\n"
           << "const char* getNamedResourceOriginalFilename (const char* resourceName)\n{\n"
           << "    const Resource* resource = find (resourceName);\n"
           << "    return resource != nullptr ? resource->fileName : nullptr;\n}\n\n"
           << "} // namespace KitAssets\n";

    return writeIfChanged (folder.getChildFile ("KitAssets.cpp"), source.getMemoryBlock());
}

} // namespace art
