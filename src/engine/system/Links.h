#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumen {

/// Hands addresses to the desktop's handlers. A run without a window only keeps the list.
class Links {
public:
    /// Opens an http, https, mailto or market address; any other is logged and refused.
    bool Open(const std::string& url);
    /// Opens where an advertisement leads, which a server chose: an http, https or market address only.
    bool OpenAdvertised(const std::string& url);

    /// A market address that `Open` takes.
    static bool IsStoreAddress(const std::string& url);
    /// Whether the desktop names a program for addresses of `scheme` ("market", "mailto"), as a phone has its
    /// store and its mail. A desktop seldom has one for market addresses, and not always one for mail. A run
    /// without a window has none, unless it was told otherwise.
    bool HasProgramFor(const std::string& scheme);
    bool HasStoreProgram() { return HasProgramFor("market"); }
    bool HasMailProgram() { return HasProgramFor("mailto"); }
    /// Answers in place of the desktop, as for a run without a window that plays one with such a program.
    void SetProgramFor(const std::string& scheme, bool isThere) { programs[scheme] = isThere; }

    /// Shows a file that the game itself wrote to the data folder.
    bool OpenDataFile(const std::string& path);

    const std::vector<std::string>& Opened() const { return opened; }

private:
    bool OpenOneOf(std::span<const std::string_view> schemes, const std::string& url);
    bool Launch(const std::string& address);

    std::vector<std::string> opened;
    /// By scheme, once asked.
    std::map<std::string, bool> programs;
};

bool OpenUrl(const std::string& url);

}  // namespace lumen
