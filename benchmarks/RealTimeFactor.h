#pragma once

#include <benchmark/benchmark.h>

// Reports the real-time factor as the counter "realtime_x": seconds of audio
// rendered per second of the benchmark's time, so 50 means fifty times faster
// than playback.
inline void reportRealTime (benchmark::State& state, double audioSeconds)
{
    state.counters["realtime_x"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
}
