#include "VoiceBank.h"

#include "VoiceChannel.h"

namespace kit
{

void renderVoiceChannels (VoiceBank& bank, std::uint32_t activeMask, float* out) noexcept
{
    for (size_t v = 0; v < kBankVoices; ++v)
        out[v] = (activeMask & (1u << v)) != 0 ? renderVoiceChannel (bank.voices[v], bank.filters[v], bank.runtimes[v]) : 0.0f;
}

} // namespace kit
