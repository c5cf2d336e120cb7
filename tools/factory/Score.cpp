/*
 * Writes step patterns, locks and kit-wide settings into `kit` through short calls. Step strings
 * mark a trig with 'x' and a trig with accent with 'X'. `notes` and `sweep` act only on steps that
 * already hold a trig, so the lane has to be written first; `notes` does this itself. `tune`,
 * `decay` and `velocity` lock macros 0, 1 and 2, and `lock` locks an engine control found by its
 * token.
 */
#include "FactoryContent.h"

#include "EngineControls.h"

#include <cstring>

namespace factory
{

void Score::lane (int pattern, int voice, const char* steps)
{
    const auto count = static_cast<int> (std::strlen (steps));
    // Stops at kStepCount or at the end of the string. Any other character clears both trig and
    // accent, and steps past the string keep what they had.
    for (int step = 0; step < kit::kStepCount && step < count; ++step)
    {
        const char c = steps[step];
        kit.setTrig (pattern, voice, step, c == 'x' || c == 'X');
        kit.setAccent (pattern, voice, step, c == 'X');
    }
}

void Score::loop (int pattern, int voice, const char* steps)
{
    lane (pattern, voice, steps);
    // The full string length is passed on, even when it is longer than kStepCount.
    length (pattern, voice, static_cast<int> (std::strlen (steps)));
}

void Score::length (int pattern, int voice, int steps)
{
    kit.setLength (pattern, voice, steps);
}

void Score::notes (int pattern, int voice, const char* steps, std::initializer_list<int> semitones)
{
    lane (pattern, voice, steps);
    auto note = semitones.begin();
    for (int step = 0; step < kit::kStepCount && steps[step] != '\0' && note != semitones.end(); ++step)
    {
        if (! kit.getTrig (pattern, voice, step))
            continue;
        kit.clearPerformanceLock (pattern, voice, step, 0);
        // A zero uses up its semitone but leaves the tune unlocked. Example: "x.x" with {0, 7}
        // leaves step 0 unlocked and locks step 2 at 0.5 + 7/24 ≈ 0.79.
        if (*note != 0)
            tune (pattern, voice, step, *note);
        ++note;
    }
}

void Score::tune (int pattern, int voice, int step, int semitones)
{
    // The tune macro spans -12..+12 semitones over 0..1.
    auto content = kit.getStepContent (pattern, voice, step);
    content.macroLocked[0] = true;
    // -12 gives 0, 0 gives 0.5 and +12 gives 1.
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

void Score::velocity (int pattern, int voice, int step, float value)
{
    auto content = kit.getStepContent (pattern, voice, step);
    content.macroLocked[2] = true;
    content.macroValues[2] = value;
    kit.setStepContent (pattern, voice, step, content);
}

void Score::sweep (int pattern, int voice, const char* control, double from, double to)
{
    for (int step = 0; step < kit::kStepCount; ++step)
        if (kit.getTrig (pattern, voice, step))
            lock (pattern, voice, step, control, from + (to - from) * step / (kit::kStepCount - 1.0));
}

void Score::copy (int from, int to)
{
    kit.setPatternContent (to, kit.getPatternContent (from));
}

void Score::pan (int voice, float position)
{
    kit.setPan (voice, position);
}

void Score::clamp (int voice)
{
    kit.setClamp (voice, true);
}

void Score::lock (int pattern, int voice, int step, const char* control, double value)
{
    const int index = kit::controls::indexForToken (control);
    // An unknown token locks nothing.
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
    // An empty list turns chaining off.
    kit.chainEnabled = ! patterns.empty();
}

} // namespace factory
