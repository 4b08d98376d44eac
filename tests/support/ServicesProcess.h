#pragma once

#include <string>

#include <sys/types.h>

#include "engine/system/DataFolder.h"

namespace lumen {

/// A running `lumenstay-services`, on a free port of 127.0.0.1 and with a state folder of its own.
class ServicesProcess {
public:
    ServicesProcess();
    ~ServicesProcess();

    const std::string& Url() const { return url; }
    std::string PathOf(const std::string& name) const { return state.Path() + "/" + name; }

private:
    TemporaryFolder state;
    pid_t process = 0;
    std::string url;
};

}  // namespace lumen
