// Corrects the values of the enumerated parameters' scale points in the LV2
// bundle's description, in place: lv2-scale-points <bundle>/dsp.ttl.
//
// The framework's LV2 description gives a choice parameter its plain range
// (0 to the number of choices less one) but writes its scale points at the
// normalised positions 0..1, so a host that offers the labels would send
// "Saw" as 0.33 and get the first choice. Each scale point's value is moved
// onto the plain range: index = normalised position × maximum. Switches
// (range 0..1) are unaffected.

#include "Lv2Description.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

namespace
{
std::string correctedStatement (const std::string& statement)
{
    if (statement.find ("lv2:enumeration") == std::string::npos)
        return statement;
    static const std::regex maximumPattern (R"(lv2:maximum ([-0-9.eE+]+))");
    std::smatch maximum;
    if (! std::regex_search (statement, maximum, maximumPattern))
        return statement;
    const double top = std::stod (maximum[1].str());

    static const std::regex valuePattern (R"(rdf:value ([-0-9.eE+]+))");
    std::string out;
    auto from = statement.cbegin();
    for (std::sregex_iterator it (statement.begin(), statement.end(), valuePattern), end; it != end; ++it)
    {
        out.append (from, (*it)[0].first);
        out += "rdf:value " + std::to_string (std::lround (std::stod ((*it)[1].str()) * top));
        from = (*it)[0].second;
    }
    out.append (from, statement.cend());
    return out;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: lv2-scale-points <bundle>/dsp.ttl\n");
        return 2;
    }
    std::string text;
    if (! lv2description::read (argv[1], text))
        return 1;
    return lv2description::write (argv[1], lv2description::mapStatements (text, correctedStatement)) ? 0 : 1;
}
