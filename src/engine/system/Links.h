#pragma once

#include <string>
#include <vector>

namespace lumen {

/// Hands addresses to the desktop's handlers. A run without a window only keeps the list.
class Links {
public:
    /// Opens an http, https, mailto or market address; any other is logged and refused.
    bool Open(const std::string& url);

    /// Shows a file that the game itself wrote to the data folder.
    bool OpenDataFile(const std::string& path);

    const std::vector<std::string>& Opened() const { return opened; }

private:
    bool Launch(const std::string& address);

    std::vector<std::string> opened;
};

bool OpenUrl(const std::string& url);

}  // namespace lumen
