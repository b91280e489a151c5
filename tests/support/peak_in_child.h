#pragma once

#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <QByteArray>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// AddressSanitizer keeps freed memory in quarantine: peaks are measured in the plain build only.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool peaksAreMeasurable = false;
#elif defined(__has_feature)
inline constexpr bool peaksAreMeasurable = !__has_feature(address_sanitizer);
#else
inline constexpr bool peaksAreMeasurable = true;
#endif

// Runs `work` in a child process of its own, so that nothing else the
// tests hold counts, and gives how far its resident size rose above where
// it began (the kernel's peak, reset at the start), in megabytes; -1 when
// the child reported nothing. `message` gets what `work` threw.
inline long peakMegabytesInChild(const std::function<void()>& work, QByteArray* message = nullptr)
{
    struct Report {
        long megabytes = -1;
        char message[512] = {};
    };
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (const int clear = open("/proc/self/clear_refs", O_WRONLY); clear >= 0) {
            [[maybe_unused]] const auto written = write(clear, "5", 1);
            close(clear);
        }
        const auto resident = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return usage.ru_maxrss; // kilobytes, since the reset
        };
        Report r;
        const long before = resident();
        try {
            work();
        } catch (const std::exception& e) {
            strncpy(r.message, e.what(), sizeof r.message - 1);
        }
        r.megabytes = (resident() - before) / 1024;
        [[maybe_unused]] const auto sent = write(channel[1], &r, sizeof r);
        _exit(0);
    }
    close(channel[1]);
    Report r;
    const bool read = ::read(channel[0], &r, sizeof r) == sizeof r;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (message && read)
        *message = r.message;
    return read ? r.megabytes : -1;
}
