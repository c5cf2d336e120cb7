// Fuzz target for the groove file reader. Any bytes may arrive as a groove;
// the reader must never fault on them, a refused text must leave the
// caller's groove as it was, and an accepted text must write a text that
// reads back and writes itself again.
#include "GrooveDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static const std::string untouched = kit::writeGrooveDocument (kit::GrooveDocument {});
    const std::string text (reinterpret_cast<const char*> (data), size);

    kit::GrooveDocument groove;
    if (! kit::readGrooveDocument (text, groove))
    {
        if (kit::writeGrooveDocument (groove) != untouched)
            std::abort();
        return 0;
    }

    const std::string written = kit::writeGrooveDocument (groove);
    kit::GrooveDocument again;
    if (! kit::readGrooveDocument (written, again) || kit::writeGrooveDocument (again) != written)
        std::abort();
    return 0;
}
