#pragma once

#include "EngineControls.h"

#include <string>
#include <vector>

// The host parameters as a host must see them, written out from the kit's
// own tables, for the checks of the in-process layout and of the real VST3.
struct ExpectedParameter
{
    enum class Kind
    {
        Float,
        Choice,
        Bool
    };

    std::string id;
    std::string name;
    Kind kind = Kind::Float;
    float start = 0.0f;
    float end = 1.0f;
    float interval = 0.0f;
    float skew = 1.0f;
    float defaultValue = 0.0f;
    bool automatable = true;
    // The engine control behind an engine parameter, else null.
    const kit::controls::EngineControl* control = nullptr;

    // Where the default sits on the host's 0..1 scale.
    float normalisedDefault() const;
};

std::vector<ExpectedParameter> expectedParameters();
