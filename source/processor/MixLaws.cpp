#include "KitSnapshot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit
{

float volumeGain (float volume)
{
    return static_cast<float> (controls::volumeKnobGain (volume));
}

PanGains panGains (float pan)
{
    // A pan that is not a number counts as hard left rather than poisoning the mix.
    const double q = std::isnan (pan) ? -1.0 : std::clamp (static_cast<double> (pan), -1.0, 1.0);
    const double a = (q + 1.0) * std::numbers::pi / 4.0;
    return { static_cast<float> (std::numbers::sqrt2 * std::cos (a)), static_cast<float> (std::numbers::sqrt2 * std::sin (a)) };
}

} // namespace kit
