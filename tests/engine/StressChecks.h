#pragma once

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// Drives a DSP block with blocks of silence, huge values and random values,
// many times over, and fails on the first output that is not finite.
inline void expectFiniteUnderStress (const std::function<float (float)>& process, int blocks = 200, int blockSize = 64)
{
    juce::Random random (1234);
    for (int b = 0; b < blocks; ++b)
    {
        for (int i = 0; i < blockSize; ++i)
        {
            float input = 0.0f;
            switch (b % 3)
            {
                case 0: input = 0.0f; break;
                case 1: input = (i % 2 == 0 ? 1.0e30f : -1.0e30f); break;
                default: input = 2.0f * random.nextFloat() - 1.0f; break;
            }
            const float output = process (input);
            ASSERT_TRUE (std::isfinite (output)) << "block " << b << " sample " << i << " input " << input;
        }
    }
}
