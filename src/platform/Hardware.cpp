/*
 * Fills in the machine's description from system calls and /proc; a source that fails leaves its
 * field at the default.
 */
#include "platform/Hardware.h"

#include <fstream>

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "engine/core/Strings.h"

namespace lumen {

Hardware::Hardware() : processorCount(get_nprocs()) {
    if (utsname system{}; uname(&system) == 0) name = system.nodename;
    // `totalram` counts units of `mem_unit` bytes; shifting the product by 20 gives megabytes, so
    // 8 GiB becomes 8192.
    if (struct sysinfo system{}; sysinfo(&system) == 0)
        memoryMegabytes = static_cast<int>(system.totalram * system.mem_unit >> 20);

    std::ifstream processors("/proc/cpuinfo");
    // Stops at the first processor with a name, as the others need not be read.
    for (std::string line; processor.empty() && std::getline(processors, line);) {
        if (line.starts_with("model name")) processor = Trim(line.substr(line.find(':') + 1));
    }
}

}  // namespace lumen
