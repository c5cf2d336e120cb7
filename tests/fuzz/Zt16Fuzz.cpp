// Fuzz target for the ZANTORIK-16 preset import and its XML reader. Any
// bytes may arrive as a ".zt16" file; the import must never fault, a refused
// text must leave the caller's patch as it was, and an accepted one must give
// a patch already inside every range.
#include "PatchLine.h"
#include "Zt16Import.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const std::string text (reinterpret_cast<const char*> (data), size);
    kit::EnginePatch before;
    before.vcfCutoff = 321.0f;
    before.retrigPulses = 4;

    kit::EnginePatch patch = before;
    if (! kit::readZt16Patch (text, patch))
    {
        if (! kit::samePatchAsWritten (before, patch) || patch.retrigPulses != 4)
            std::abort();
        return 0;
    }

    kit::EnginePatch sanitised = patch;
    kit::sanitiseEnginePatch (sanitised);
    if (! kit::samePatchAsWritten (sanitised, patch) || patch.lfoDest < 0 || patch.lfoDest >= kit::kLfoDestCount)
        std::abort();
    return 0;
}
