#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// Single-producer, single-consumer ring of fixed size. The message thread
// pushes auditions, the render loop drains them; neither ever waits. One slot
// stays empty to tell a full ring from an empty one, so it holds Size - 1.
template <typename Entry, int Size>
class AuditionRing
{
public:
    // Writer side. A full ring drops the request rather than blocking the editor.
    bool push (const Entry& entry)
    {
        const int w = writeIndex.load (std::memory_order_relaxed);
        const int next = (w + 1) % Size;
        if (next == readIndex.load (std::memory_order_acquire))
            return false;
        entries[static_cast<size_t> (w)] = entry;
        writeIndex.store (next, std::memory_order_release);
        return true;
    }

    // Reader side: copies up to maxCount waiting entries in order into out and
    // empties the ring; returns how many were copied.
    template <typename Output>
    int drain (Output& out, int maxCount)
    {
        const int w = writeIndex.load (std::memory_order_acquire);
        int r = readIndex.load (std::memory_order_relaxed);
        int count = 0;
        while (r != w)
        {
            if (count < maxCount)
                out[static_cast<size_t> (count++)] = entries[static_cast<size_t> (r)];
            r = (r + 1) % Size;
        }
        readIndex.store (r, std::memory_order_release);
        return count;
    }

    // Only while no other thread uses the ring (prepareToPlay).
    void clear()
    {
        writeIndex.store (0, std::memory_order_relaxed);
        readIndex.store (0, std::memory_order_relaxed);
    }

private:
    std::array<Entry, Size> entries {};
    std::atomic<int> writeIndex { 0 };
    std::atomic<int> readIndex { 0 };
};

struct StepAuditionRequest
{
    std::int32_t pattern = 0;
    std::int32_t voice = 0;
    std::int32_t step = 0;
    bool forced = false;
};
