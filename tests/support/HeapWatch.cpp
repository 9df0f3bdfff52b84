/*
 * Passes the heap calls of the program through record, which adds them to the calling thread's
 * watch if there is one. They come either from a sanitizer's hooks or from replacements of malloc
 * and its relatives that forward to glibc.
 */
#include "tests/support/HeapWatch.h"

namespace
{
thread_local HeapWatch* activeWatch = nullptr;

void record (std::size_t bytes)
{
    if (activeWatch != nullptr)
    {
        ++activeWatch->numCalls;
        activeWatch->bytesAllocated += bytes;
    }
}
} // namespace

// One watch per thread at a time: the destructor clears the pointer and brings back no earlier
// watch.
HeapWatch::HeapWatch() { activeWatch = this; }
HeapWatch::~HeapWatch() { activeWatch = nullptr; }

extern "C"
{
#ifdef QUORRIX_SANITIZED
    // A sanitizer has its own allocator, and reports to these.
    int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                   void (*) (const volatile void*));

    [[maybe_unused]] static const int hooks = __sanitizer_install_malloc_and_free_hooks (
        [] (const volatile void*, std::size_t size) { record (size); }, [] (const volatile void*) { record (0); });
#else
    #pragma GCC visibility push(default)

    // Defined in the program, these take the place of glibc's for every library.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void __libc_free (void*);

    void* malloc (std::size_t size) { return record (size), __libc_malloc (size); }
    void* calloc (std::size_t count, std::size_t size) { return record (count * size), __libc_calloc (count, size); }
    // One call with the whole new size: growing a block from 100 to 150 bytes adds 150.
    void* realloc (void* block, std::size_t size) { return record (size), __libc_realloc (block, size); }
    // Zero bytes, so that a free raises numCalls alone.
    void free (void* block) { record (0), __libc_free (block); }

    #pragma GCC visibility pop
#endif
}
