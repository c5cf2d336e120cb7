/*
 * Builds the fullest kit state by visiting each pattern, voice and step, turning on the trig and
 * the accent and setting every macro, pan and engine lock from one position per step, then storing
 * it with setStepContent.
 */
#include "FullKit.h"

kit::KitState everyStepLocked()
{
    kit::KitState kit;
    for (int p = 0; p < kit::kPatternCount; ++p)
        for (int v = 0; v < kit::kVoiceCount; ++v)
            for (int s = 0; s < kit::kStepCount; ++s)
            {
                // Positions that differ per step, as hand-set locks do, so
                // the numbers carry their full six digits.
                const float position = static_cast<float> ((p * 131 + v * 37 + s * 11) % 997) / 997.0f;
                kit::StepContent content;
                content.trig = true;
                content.accent = true;
                content.macroLocked = { true, true, true };
                // For p=0, v=1, s=2 the position is 59/997 ≈ 0.059, so the macros become about
                // 0.059, 0.941 and 0.030 and the pan about -0.882.
                content.macroValues = { position, 1.0f - position, 0.5f * position };
                content.panLocked = true;
                content.pan = 2.0f * position - 1.0f;
                for (int c = 0; c < kit::controls::kEngineControlCount; ++c)
                {
                    const auto& row = kit::controls::kEngineControls[c];
                    content.engineLocked[c] = true;
                    content.engineValues[c] = static_cast<float> (row.minimum + (row.maximum - row.minimum) * position);
                }
                kit.setStepContent (p, v, s, content);
            }
    return kit;
}
