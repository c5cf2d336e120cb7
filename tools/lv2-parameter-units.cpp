// Gives the parameters in the LV2 bundle's description their units and
// steps, in place: lv2-parameter-units <bundle>/dsp.ttl.
//
// The framework's LV2 description gives every parameter its range and
// default but no unit, so a host can show "8000" where the VST3 shows
// "8.00 kHz". The engine controls' table says what each plain value
// measures; a parameter whose plain value is in hertz, seconds or semitones
// gets that unit, and "glue", a percentage on 0..100, the percent unit. A
// control that counts (the click's retrigger pulses) is marked an integer
// with one step per count. Values that are fractions shown as percent or
// decibels keep no unit: their plain value is not in that unit. The LFO rate
// stays without one as well, since it reads as a tempo division while synced.

#include "EngineControls.h"
#include "KitTypes.h"
#include "Lv2Description.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// The unit and step properties of the parameter with this symbol, one
// property a line, or nothing.
std::string propertiesFor (const std::string& symbol)
{
    if (symbol == "glue")
        return "\tunits:unit units:pc ;\n";
    // Engine parameters are "e_" + slot token + "_" + control token.
    if (symbol.rfind ("e_", 0) != 0)
        return {};
    const size_t tokenAt = symbol.find ('_', 2);
    if (tokenAt == std::string::npos)
        return {};
    const int index = kit::controls::indexForToken (symbol.substr (tokenAt + 1));
    if (index < 0)
        return {};
    const auto& control = kit::controls::kEngineControls[index];
    if (control.kind != kit::controls::kContinuous || std::string (control.id) == "lfo_rate")
        return {};
    switch (control.unit)
    {
        case kit::controls::kUnitHertz: return "\tunits:unit units:hz ;\n";
        case kit::controls::kUnitTime: return "\tunits:unit units:s ;\n";
        case kit::controls::kUnitSemitones: return "\tunits:unit units:semitone12TET ;\n";
        case kit::controls::kUnitCount:
            return "\tlv2:portProperty lv2:integer ;\n\tpprop:rangeSteps "
                   + std::to_string (std::lround (control.maximum - control.minimum) + 1) + " ;\n";
        default: return {};
    }
}

std::string withUnits (std::string statement)
{
    const std::string kind = "\ta lv2:Parameter ;\n";
    const size_t kindAt = statement.find (kind);
    const bool done = statement.find ("units:unit") != std::string::npos || statement.find ("pprop:rangeSteps") != std::string::npos;
    if (statement.rfind ("plug:", 0) != 0 || kindAt == std::string::npos || done)
        return statement;
    const std::string properties = propertiesFor (statement.substr (5, statement.find ('\n') - 5));
    statement.insert (kindAt + kind.size(), properties);
    return statement;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: lv2-parameter-units <bundle>/dsp.ttl\n");
        return 2;
    }
    std::string text;
    if (! lv2description::read (argv[1], text))
        return 1;
    return lv2description::write (argv[1], lv2description::mapStatements (text, withUnits)) ? 0 : 1;
}
