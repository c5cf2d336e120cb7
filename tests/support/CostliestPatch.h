#pragma once

#include "EnginePatch.h"

// The costliest sound a voice can make: both oscillators on the triangle at
// full level, metal mode, FM, noise and click, a resonant enveloped filter,
// the LFO and both drives. Shared by the real-time tests and the benchmarks.
kit::EnginePatch costliestPatch();
