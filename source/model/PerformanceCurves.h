#pragma once

namespace kit
{

// Double-precision forms of tuneSemitones and decayMultiplier. The panel's
// text entry inverts them by bisection, which needs more resolution than the
// float results the voice uses.
double tuneCurve (double position);
double decayCurve (double position);

} // namespace kit
