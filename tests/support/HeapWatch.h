#pragma once

#include <cstddef>

/** Counts what this thread does with the heap while the object lives, whether through new or malloc. */
struct HeapWatch
{
    HeapWatch();
    ~HeapWatch();

    int numCalls = 0; ///< allocations and frees
    std::size_t bytesAllocated = 0;
};
