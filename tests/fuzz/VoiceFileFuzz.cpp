// Fuzz target for the voice file reader, standalone and as an instrument
// block of a kit (chosen by the first byte). The reader must never fault, a
// refused text must leave the caller's document as it was, and an accepted
// text must write a text that reads back and writes itself again.
#include "PresetDocumentText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool insideKit = (data[0] & 1) != 0;
    const std::string text (reinterpret_cast<const char*> (data + 1), size - 1);
    static const std::string untouched = kit::writeVoiceDocument (kit::makeInitVoiceDocument (2), false);

    kit::VoiceDocument voice = kit::makeInitVoiceDocument (2);
    if (! kit::readVoiceDocument (text, voice, insideKit))
    {
        if (kit::writeVoiceDocument (voice, false) != untouched)
            std::abort();
        return 0;
    }

    const std::string written = kit::writeVoiceDocument (voice, insideKit);
    kit::VoiceDocument again;
    if (! kit::readVoiceDocument (written, again, insideKit) || kit::writeVoiceDocument (again, insideKit) != written)
        std::abort();
    return 0;
}
