#pragma once

#include <string>

namespace lumen {

/// The machine's name, processor and memory. What cannot be read is empty or 0.
struct Hardware {
    Hardware();

    std::string name;
    std::string processor;
    int processorCount = 0;
    int memoryMegabytes = 0;
};

}  // namespace lumen
