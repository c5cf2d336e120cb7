#include "FactoryContent.h"

#include "EngineControls.h"

#include <cstring>

namespace factory
{

void Score::lane (int pattern, int voice, const char* steps)
{
    const auto count = static_cast<int> (std::strlen (steps));
    for (int step = 0; step < kit::kStepCount && step < count; ++step)
    {
        const char c = steps[step];
        kit.setTrig (pattern, voice, step, c == 'x' || c == 'X');
        kit.setAccent (pattern, voice, step, c == 'X');
    }
}

void Score::length (int pattern, int voice, int steps)
{
    kit.setLength (pattern, voice, steps);
}

void Score::tune (int pattern, int voice, int step, int semitones)
{
    // The tune macro spans -12..+12 semitones over 0..1.
    auto content = kit.getStepContent (pattern, voice, step);
    content.macroLocked[0] = true;
    content.macroValues[0] = 0.5f + static_cast<float> (semitones) / 24.0f;
    kit.setStepContent (pattern, voice, step, content);
}

void Score::decay (int pattern, int voice, int step, float position)
{
    auto content = kit.getStepContent (pattern, voice, step);
    content.macroLocked[1] = true;
    content.macroValues[1] = position;
    kit.setStepContent (pattern, voice, step, content);
}

void Score::lock (int pattern, int voice, int step, const char* control, double value)
{
    const int index = kit::controls::indexForToken (control);
    if (index < 0)
        return;
    auto content = kit.getStepContent (pattern, voice, step);
    content.engineLocked[static_cast<size_t> (index)] = true;
    content.engineValues[static_cast<size_t> (index)] = static_cast<float> (value);
    kit.setStepContent (pattern, voice, step, content);
}

void Score::chain (const std::vector<int>& patterns)
{
    kit.setChain (patterns);
    kit.chainEnabled = ! patterns.empty();
}

} // namespace factory
