#pragma once

#include <fstream>
#include <string>

// The process's highest resident size since the last reset, in MiB, from
// the kernel's own high-water mark (VmHWM); reset by writing 5 to
// /proc/self/clear_refs, so nothing samples and no peak is missed.
namespace peak_rss {

inline double currentMb(const char* field = "VmRSS:")
{
    std::ifstream status("/proc/self/status");
    std::string name;
    double kb = 0;
    while (status >> name) {
        if (name == field) {
            status >> kb;
            break;
        }
        status.ignore(4096, '\n');
    }
    return kb / 1024;
}

inline void reset() { std::ofstream("/proc/self/clear_refs") << "5"; }
inline double sinceResetMb() { return currentMb("VmHWM:"); }

} // namespace peak_rss
