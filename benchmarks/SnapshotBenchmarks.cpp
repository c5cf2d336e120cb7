// Publishing a snapshot of the fullest kit: every step's effective patch is
// computed on the message thread, so this bounds what one edit costs there.

#include "FullKit.h"
#include "KitSnapshotPublisher.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void BM_SnapshotPublishFullKit (benchmark::State& state)
{
    const kit::KitState kit = everyStepLocked();
    const kit::LiveState live;
    auto publisher = std::make_unique<kit::KitSnapshotPublisher>();
    int serial = 0;
    for (auto _ : state)
    {
        publisher->publish (kit, live, ++serial, nullptr);
        benchmark::DoNotOptimize (publisher->takeNewest().patternRequestSerial);
    }
    state.SetLabel ("one publication of a kit with every step locked");
}
BENCHMARK (BM_SnapshotPublishFullKit)->Unit (benchmark::kMicrosecond);
} // namespace
