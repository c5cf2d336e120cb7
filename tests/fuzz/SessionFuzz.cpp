// Fuzz target for the session text reader. Any bytes may arrive as a saved
// plug-in state; the reader must never fault on them, a refused text must
// leave the kit exactly as it was, and a text it accepts must write a text
// that reads back to itself.
#include "KitState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static const std::string untouched = kit::KitState().serialize();
    const std::string text (reinterpret_cast<const char*> (data), size);

    kit::KitState kit;
    if (! kit.deserialize (text))
    {
        if (kit.serialize() != untouched)
            std::abort();
        return 0;
    }

    const std::string written = kit.serialize();
    kit::KitState again;
    if (! again.deserialize (written) || again.serialize() != written)
        std::abort();
    return 0;
}
