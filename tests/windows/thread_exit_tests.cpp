// A thread's thread_local destructors under the Windows build's emulated TLS,
// run under wine: each runs while the thread's thread_local variables still
// hold their values, on a C++ thread and on a plain Win32 one (as Qt's are).
//   thread_exit_tests.exe thread_exit

#include "check.h"

#include <string>
#include <thread>

#include <windows.h>

namespace {

thread_local int value = 0;
int seenAtExit = -1;

struct ReadsValueAtExit {
    ~ReadsValueAtExit() { seenAtExit = value; }
};
thread_local ReadsValueAtExit reader;

void useBoth()
{
    value = 42;
    (void)&reader; // made now, so its destructor runs when the thread ends
}

DWORD WINAPI win32Thread(void*)
{
    useBoth();
    return 0;
}

check::Group threadExit("thread_exit", [] {
    const std::pair<const char*, void (*)()> threads[] = {
        {"std::thread", [] { std::thread(useBoth).join(); }},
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
