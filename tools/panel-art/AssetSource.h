#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace art
{

struct Asset
{
    juce::String fileName;
    juce::Image image;
};

// Encodes each image as PNG, writes the files, and writes KitAssets.cpp with
// the encoded bytes and the lookup by resource name (the file name with its
// dot turned into an underscore). Only files whose bytes changed are
// rewritten, so a rebuild recompiles nothing when the art stayed the same.
bool writeAssets (const juce::File& folder, const std::vector<Asset>& assets);

} // namespace art
