#pragma once

#include <atomic>

// Counts heap allocations made on the calling thread while a window is open.
// The global operator new of the test program feeds it.
namespace alloccount
{
void open();
long close(); // returns the allocations counted since open()
} // namespace alloccount
