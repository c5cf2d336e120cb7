#include "EnginePatch.h"

#include <cmath>

namespace kit
{

const LfoDivision kLfoDivisions[kLfoDivisionCount] = {
    { "4 bars", 16.0 },
    { "2 bars", 8.0 },
    { "1 bar", 4.0 },
    { "1/2", 2.0 },
    { "1/4", 1.0 },
    { "1/8", 0.5 },
    { "1/16", 0.25 },
    { "1/32", 0.125 },
};

int nearestLfoDivision (double cyclesPerBeat)
{
    if (cyclesPerBeat <= 0.0)
        return 0;

    // Closeness is measured as a ratio (log distance), so a rate halfway
    // between two divisions in musical terms lands on the nearer one.
    int best = 0;
    double bestDistance = std::abs (std::log (cyclesPerBeat * kLfoDivisions[0].beats));
    for (int i = 1; i < kLfoDivisionCount; ++i)
    {
        const double distance = std::abs (std::log (cyclesPerBeat * kLfoDivisions[i].beats));
        if (distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace kit
