#pragma once

// The panel's pictures, compiled into the plug-in. They are drawn during the
// build by the panel art tool, which also writes the definitions below.
namespace KitAssets
{

// The bytes of the named resource and their count, or null and 0 for an
// unknown name.
const char* getNamedResource (const char* resourceName, int& dataSizeInBytes);

// The file the named resource was made from, or null for an unknown name.
const char* getNamedResourceOriginalFilename (const char* resourceName);

extern const char* const namedResourceList[];
extern const int namedResourceListSize;

} // namespace KitAssets
