// A thread's thread_local destructors under the Windows build's emulated TLS,
// run under wine: one registered with libstdc++'s DLL, as Qt's are, runs while
// the thread's thread_local variables still hold their values, on a C++
// thread and on a plain Win32 one (as Qt starts its threads).
//   thread_exit_tests.exe thread_exit

#include "check.h"

#include <string>
#include <thread>

#include <windows.h>

namespace {

using ThreadAtExit = int (*)(void (*)(void*), void*, void*);

thread_local int value = 0;
int seenAtExit = -1;
char anchor;

void setAndReadAtExit()
{
    value = 42;
    const auto threadAtExit = reinterpret_cast<ThreadAtExit>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"libstdc++-6.dll"), "__cxa_thread_atexit")));
    if (threadAtExit)
        threadAtExit([](void*) { seenAtExit = value; }, &anchor, nullptr);
}

DWORD WINAPI win32Thread(void*)
{
    setAndReadAtExit();
    return 0;
}

check::Group threadExit("thread_exit", [] {
    CHECK(GetProcAddress(GetModuleHandleW(L"libstdc++-6.dll"), "__cxa_thread_atexit") != nullptr);
    const std::pair<const char*, void (*)()> threads[] = {
        {"std::thread", [] { std::thread(setAndReadAtExit).join(); }},
        {"CreateThread",
         [] {
             HANDLE h = CreateThread(nullptr, 0, win32Thread, nullptr, 0, nullptr);
             WaitForSingleObject(h, INFINITE);
             CloseHandle(h);
         }},
    };
    for (const auto& [kind, runThread] : threads) {
        seenAtExit = -1;
        runThread();
        CHECK_EQ_IN(std::string(kind), seenAtExit, 42);
    }
});

} // namespace

int main(int argc, char** argv)
{
    return check::run(argc, argv);
}
