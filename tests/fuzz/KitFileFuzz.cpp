// Fuzz target for the kit file reader. Any bytes may arrive as a kit file;
// the reader must never fault on them, a refused text must leave the caller's
// document as it was, and an accepted text must write a text that reads back
// and writes itself again.
#include "PresetDocumentText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static const std::string untouched = kit::writeKitDocument (kit::makeInitKitDocument());
    const std::string text (reinterpret_cast<const char*> (data), size);

    kit::KitDocument kit = kit::makeInitKitDocument();
    if (! kit::readKitDocument (text, kit))
    {
        if (kit::writeKitDocument (kit) != untouched)
            std::abort();
        return 0;
    }

    const std::string written = kit::writeKitDocument (kit);
    kit::KitDocument again;
    if (! kit::readKitDocument (written, again) || kit::writeKitDocument (again) != written)
        std::abort();
    return 0;
}
