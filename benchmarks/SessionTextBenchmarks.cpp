// Writing and reading the session text of the largest kit there can be:
// every step of every voice in every pattern trigged, accented and locked
// (all three macros, the pan and all forty engine controls). The host saves
// this text with the project and the processor writes it to notice session
// changes, so its cost bounds both. Reported per round trip, with the size
// of the text as a counter.

#include "FullKit.h"
#include "KitState.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

void reportText (benchmark::State& state, const std::string& text)
{
    state.counters["text_bytes"] = static_cast<double> (text.size());
    state.SetBytesProcessed (static_cast<std::int64_t> (state.iterations()) * static_cast<std::int64_t> (text.size()));
}

void BM_SessionTextWrite (benchmark::State& state)
{
    const kit::KitState kit = everyStepLocked();
    std::string text;
    for (auto _ : state)
    {
        text = kit.serialize();
        benchmark::DoNotOptimize (text.data());
    }
    reportText (state, text);
}

void BM_SessionTextRead (benchmark::State& state)
{
    const std::string text = everyStepLocked().serialize();
    kit::KitState kit;
    for (auto _ : state)
    {
        const bool accepted = kit.deserialize (text);
        benchmark::DoNotOptimize (accepted);
    }
    reportText (state, text);
}

void BM_SessionTextRoundTrip (benchmark::State& state)
{
    const kit::KitState original = everyStepLocked();
    kit::KitState restored;
    std::string text;
    for (auto _ : state)
    {
        text = original.serialize();
        const bool accepted = restored.deserialize (text);
        benchmark::DoNotOptimize (accepted);
    }
    if (! restored.deserialize (original.serialize()) || restored.serialize() != text)
        state.SkipWithError ("the full kit did not survive its session text");
    reportText (state, text);
}

BENCHMARK (BM_SessionTextWrite)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_SessionTextRead)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_SessionTextRoundTrip)->Unit (benchmark::kMicrosecond);

} // namespace
