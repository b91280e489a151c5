// When a thread ends, winpthreads runs its key destructors in the order the
// keys were made. With emulated TLS (mingw-w64), libgcc's key frees the
// thread's thread_local storage and libstdc++'s key runs the thread_local
// destructors; libgcc's key is made at the first thread_local use, so it
// usually comes first and the destructors run on freed memory. Qt's own
// (a regular expression's JIT stack, one on Qt Quick's render thread) then
// free stale pointers, and a crash inside a thread's exit leaves winpthreads'
// key lock held: the process then never ends.
//
// Registering one empty thread-exit destructor with libstdc++'s DLL before
// anything else runs makes its key the first, so destructors run while the
// storage lives. It is looked up in the DLL because the program itself may
// link the C runtime's __cxa_thread_atexit instead, which has no such key.
#include <version>

#if defined(__MINGW32__) && defined(__GLIBCXX__)
#include <windows.h>

namespace {

char anchor;

// Before the program's other initializers, in case one uses a thread_local.
__attribute__((constructor(101))) void makeThreadExitKeyFirst()
{
    using ThreadAtExit = int (*)(void (*)(void*), void*, void*);
    const HMODULE libstdcxx = GetModuleHandleW(L"libstdc++-6.dll");
    if (!libstdcxx)
        return; // linked statically: no DLL's destructors to order
    const auto threadAtExit =
        reinterpret_cast<ThreadAtExit>(reinterpret_cast<void*>(GetProcAddress(libstdcxx, "__cxa_thread_atexit")));
    if (threadAtExit)
        threadAtExit([](void*) {}, &anchor, nullptr);
}

} // namespace
#endif
