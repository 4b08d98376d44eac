#pragma once

// How long ago this process started, for start-up figures. It needs nothing but the system, so that a bare
// program measured beside the game can share it.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <time.h>
#include <unistd.h>

namespace lumen {

/// Seconds since the machine booted, on the clock that the kernel stamps a process's start with.
inline double BootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// When this process started, in seconds since boot, to the kernel's tick.
inline double StartSeconds() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The program's name may hold spaces, so the fields are counted from its closing parenthesis.
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 22; ++field) rest >> skipped;
    unsigned long long ticks = 0;
    rest >> ticks;
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace lumen
