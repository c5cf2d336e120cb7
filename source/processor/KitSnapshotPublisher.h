#pragma once

#include "KitSnapshot.h"
#include "KitState.h"
#include "LiveState.h"

#include <atomic>

namespace kit
{

// Lock-free triple buffer between the message thread (one writer) and the
// audio thread (one reader). The writer, the reader and the shared index
// always name three different slots, so the writer never touches the slot the
// reader is rendering with, and nothing is ever allocated or freed.
class KitSnapshotPublisher
{
public:
    KitSnapshotPublisher() = default;

    // Writer side (message thread only): flattens the kit into the free slot
    // and makes it the newest snapshot. host may be null for a view of zeros.
    void publish (const KitState& kit, const LiveState& live, int patternRequestSerial, const HostView* host);

    // Reader side, once per block: the newest committed snapshot, valid until
    // the next call.
    const KitSnapshot& takeNewest();

private:
    static constexpr int kFresh = 4;

    void commit();

    KitSnapshot slots[3] {};
    std::uint64_t publications = 0;
    int writeIndex = 0;
    int readIndex = 1;
    std::atomic<int> shared { 2 };
};

} // namespace kit
