/*
 * Builds the host parameter list in order. It starts with three macros and a volume for each of
 * the eight voices, then the global glue, drive, output, swing and run parameters. Next comes
 * every engine control for every voice, and last a session parameter kept out of automation.
 * Engine entries take their range, step, default and skew from the control table and the init
 * patch, and every voice name starts with that voice's output name.
 */
#include "ExpectedParameters.h"

#include "EnginePatch.h"
#include "KitTypes.h"

#include <cmath>
#include <cstdio>

namespace
{
std::string directOutput (int voice)
{
    char text[8];
    // Voice 0 gives "TM 01", six bytes with the terminator, which fits the 8-byte buffer.
    std::snprintf (text, sizeof (text), "TM %02d", voice + 1);
    return text;
}

ExpectedParameter plainFloat (std::string id, std::string name, float end, float defaultValue)
{
    ExpectedParameter p;
    p.id = std::move (id);
    p.name = std::move (name);
    p.end = end;
    p.defaultValue = defaultValue;
    return p;
}
} // namespace

float ExpectedParameter::normalisedDefault() const
{
    const float proportion = (defaultValue - start) / (end - start);
    // Only floats are skewed: a range of 0 to 10 with default 2.5 and skew 0.5 gives 0.25^0.5 =
    // 0.5. Choices and bools stay linear.
    return kind == Kind::Float ? std::pow (proportion, skew) : proportion;
}

std::vector<ExpectedParameter> expectedParameters()
{
    const char* const slots[] = { "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8" };
    const char* const macroLabels[] = { "TUNE", "DECAY", "VEL" };
    const float velDefaults[] = { 0.85f, 0.75f, 0.8f, 0.8f, 0.7f, 0.7f, 0.78f, 0.78f };

    std::vector<ExpectedParameter> list;
    for (int v = 0; v < 8; ++v)
        for (int m = 0; m < 3; ++m)
            list.push_back (plainFloat (std::string ("m_") + slots[v] + "_" + std::to_string (m), directOutput (v) + " " + macroLabels[m], 1.0f,
                                        m == 2 ? velDefaults[v] : 0.5f));
    for (int v = 0; v < 8; ++v)
        list.push_back (plainFloat (std::string ("vol_") + slots[v], directOutput (v) + " VOL", 2.0f, 1.0f));
    list.push_back (plainFloat ("glue", "Glue", 100.0f, 0.0f));
    list.push_back (plainFloat ("drive", "Drive", 1.0f, 0.0f));
    list.push_back (plainFloat ("output", "Output", 1.0f, 0.7f));
    list.push_back (plainFloat ("swing", "Swing", 1.0f, 0.0f));
    auto run = plainFloat ("run", "Run", 1.0f, 0.0f);
    run.kind = ExpectedParameter::Kind::Bool;
    run.interval = 1.0f;
    list.push_back (run);

    const auto init = kit::makeZantorik16InitPatch();
    for (int v = 0; v < 8; ++v)
        for (const auto& c : kit::controls::kEngineControls)
        {
            ExpectedParameter p;
            p.id = std::string ("e_") + slots[v] + "_" + c.id;
            p.name = directOutput (v) + " " + kit::controls::hostNameForToken (c.id);
            p.control = &c;
            p.defaultValue = static_cast<float> (c.get (init));
            p.start = static_cast<float> (c.minimum);
            if (c.kind == 0)
            {
                p.end = static_cast<float> (c.maximum);
                p.interval = static_cast<float> (c.interval);
                const float centre = static_cast<float> (c.centre);
                if (p.start < centre && centre < p.end)
                    p.skew = std::log (0.5f) / std::log ((centre - p.start) / (p.end - p.start));
            }
            else
            {
                // A non-float control with choices runs from 0 to count − 1; without choices it is
                // a bool.
                p.kind = c.choiceCount > 0 ? ExpectedParameter::Kind::Choice : ExpectedParameter::Kind::Bool;
                p.end = c.choiceCount > 0 ? static_cast<float> (c.choiceCount - 1) : 1.0f;
                p.interval = 1.0f;
            }
            list.push_back (p);
        }

    auto session = plainFloat ("session", "Session", 1.0f, 0.0f);
    session.automatable = false;
    list.push_back (session);
    return list;
}
