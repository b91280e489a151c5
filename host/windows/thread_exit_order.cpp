// When a thread ends, winpthreads runs its key destructors in the order the
// keys were made. With emulated TLS (mingw-w64), libgcc's key frees the
// thread's thread_local storage and libstdc++'s key runs the thread_local
// destructors; libgcc's key is made at the first thread_local use, so it
// usually comes first and the destructors run on freed memory. Qt's own
// (a regular expression's JIT stack, on any thread that matched one) then
// frees a stale pointer, and a crash inside a thread's exit leaves
// winpthreads' key lock held: the process then never ends.
//
// Registering one empty thread-exit destructor before anything else runs
// makes libstdc++'s key the first, so destructors run while the storage lives.
#ifdef __MINGW32__
#include <cxxabi.h>
#endif
#if defined(__MINGW32__) && defined(__GLIBCXX__)

namespace {

char anchor;

// Before the program's other initializers, in case one uses a thread_local.
__attribute__((constructor(101))) void makeThreadExitKeyFirst()
{
    __cxxabiv1::__cxa_thread_atexit([](void*) {}, &anchor, nullptr);
}

} // namespace
#endif
