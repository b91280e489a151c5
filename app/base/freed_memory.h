#pragma once

#ifdef __GLIBC__
#include <malloc.h>
#endif

// glibc's allocator keeps what is freed, in each thread's heap, for the next
// allocation: after a large free (a screen's million rows, a report, a
// copy) the process stays that large. These give it back; elsewhere the
// allocator does so by itself and they do nothing.

// Returns the free memory of every heap to the system.
inline void giveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Gives back the freed memory when it goes out of scope, however the scope ends.
struct GiveBackFreedMemoryOnExit {
    GiveBackFreedMemoryOnExit() = default;
    GiveBackFreedMemoryOnExit(const GiveBackFreedMemoryOnExit&) = delete;
    GiveBackFreedMemoryOnExit& operator=(const GiveBackFreedMemoryOnExit&) = delete;
    ~GiveBackFreedMemoryOnExit() { giveBackFreedMemory(); }
};

// For a program that comes to rest between large pieces of work: blocks of
// a megabyte and more are mapped on their own and unmapped when freed, and
// a heap gives back what lies free at its end beyond 4 MiB. Otherwise glibc
// raises both bounds as large blocks come and go (to 32 and 64 MiB), and
// each thread's heap keeps that much at its end, which trimming leaves.
inline void keepHeapLean()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}
