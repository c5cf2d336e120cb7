#pragma once

#include "PluginProcessor.h"

// A busy groove with ordinary drum sounds: all eight lanes trigged on most
// steps, most steps locked (cutoff, decay and velocity) and swing; glued, the
// main bus also runs both glue stages and its drive. Shared by the benchmark
// and the scene renders that check an optimisation leaves the sound alone.
kit::EnginePatch busyKitSound (int voice);
void loadBusyKit (KitProcessor& processor, bool glued);
