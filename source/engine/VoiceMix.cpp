/*
 * Mixes the bank's output, stored as rows of eight voice samples per sample, into the main bus's
 * left and right channels, with each voice scaled by its own pan gains. Runs of four samples are
 * transposed into one vector per voice and summed with vector arithmetic. The last one to three
 * samples are summed one at a time, in the same voice order.
 */
#include "VoiceMix.h"

#include "SimdLanes.h"
#include "VoiceBank.h"

namespace kit
{

void mixVoices (const float* voiceSamples, int samples, std::uint32_t voices, const float* panLeft, const float* panRight, float* left,
                float* right) noexcept
{
    // Each group of four samples is turned into two 4x4 blocks, which only works when every row
    // holds exactly eight voices.
    static_assert (kBankVoices == 8);
    int s = 0;
    // Four samples at a time: their rows of eight voices turned into one
    // vector per voice, holding that voice's four samples.
    for (; s + 4 <= samples; s += 4)
    {
        const float* rows = voiceSamples + kBankVoices * s;
        lanes::Float4 columns[kBankVoices];
        for (int half = 0; half < kBankVoices; half += 4)
        {
            lanes::Float4 a = lanes::load (rows + half), b = lanes::load (rows + kBankVoices + half),
                          c = lanes::load (rows + 2 * kBankVoices + half), d = lanes::load (rows + 3 * kBankVoices + half);
            // After the transpose, a holds the four samples of voice half, b those of voice half +
            // 1, and so on. That order is why they are stored at columns[half], columns[half + 1],
            // and onward.
            lanes::transpose (a, b, c, d);
            columns[half] = a;
            columns[half + 1] = b;
            columns[half + 2] = c;
            columns[half + 3] = d;
        }
        lanes::Float4 sumLeft = lanes::broadcast (0.0f), sumRight = sumLeft;
        lanes::forEachBit (voices, [&] (size_t v)
        {
            sumLeft = sumLeft + columns[v] * lanes::broadcast (panLeft[v]);
            sumRight = sumRight + columns[v] * lanes::broadcast (panRight[v]);
        });
        lanes::store (left + s, sumLeft);
        // With a null right, only the store is skipped; the right sums are still built.
        if (right != nullptr)
            lanes::store (right + s, sumRight);
    }
    for (; s < samples; ++s)
    {
        const float* row = voiceSamples + kBankVoices * s;
        float sumLeft = 0.0f, sumRight = 0.0f;
        lanes::forEachBit (voices, [&] (size_t v)
        {
            sumLeft += row[v] * panLeft[v];
            sumRight += row[v] * panRight[v];
        });
        left[s] = sumLeft;
        if (right != nullptr)
            right[s] = sumRight;
    }
}

} // namespace kit
