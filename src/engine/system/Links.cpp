/*
 * Checks an address against the schemes its caller allows, then records it and passes it to SDL.
 * Files in the data folder take a path check instead and end in the same launch step. Whether the
 * desktop has a program for a scheme is read from its association lists and remembered in a map,
 * which callers may also fill beforehand.
 */
#include "engine/system/Links.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"

namespace lumen {
namespace {

constexpr std::string_view storeScheme = "market://";

// Refuses spaces and control characters. The letter is unsigned because a byte of 0x80 or more
// would be negative as a signed char and so be refused as well.
bool IsPlain(const std::string& url) {
    return std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

/// The folders of a list such as XDG_DATA_DIRS, or the fallback's when it is unset.
std::vector<std::string> FoldersOf(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    std::vector<std::string> folders;
    // An empty variable counts as unset, and relative folders are dropped.
    for (const std::string& folder : Split(value && *value ? value : fallback, ':')) {
        if (folder.starts_with('/')) folders.push_back(folder);
    }
    return folders;
}

/// Whether a list of the desktop's programs by kind names one for addresses of the scheme, other than to take
/// it away.
bool NamesProgram(const std::string& list, const std::string& scheme) {
    const std::string handler = "x-scheme-handler/" + scheme + "=";
    bool isRemoval = false;
    for (const std::string& line : Split(list, '\n')) {
        const std::string_view entry = Trim(line);
        // Each section header sets the flag anew, so entries are skipped only from "[Removed
        // Associations]" to the next header.
        if (entry.starts_with('[')) isRemoval = entry == "[Removed Associations]";
        // The entry must be longer than the handler, as "x-scheme-handler/mailto=" with nothing
        // after it names no program.
        if (!isRemoval && entry.starts_with(handler) && entry.size() > handler.size()) return true;
    }
    return false;
}

}  // namespace

bool Links::Open(const std::string& url) {
    constexpr std::string_view schemes[] = {"http://", "https://", "mailto:", storeScheme};
    return OpenOneOf(schemes, url);
}

bool Links::OpenAdvertised(const std::string& url) {
    constexpr std::string_view schemes[] = {"http://", "https://", storeScheme};
    return OpenOneOf(schemes, url);
}

bool Links::OpenOneOf(std::span<const std::string_view> schemes, const std::string& url) {
    const std::string lower = ToLower(url);
    const bool isKnown = std::ranges::any_of(schemes, [&](auto scheme) { return lower.starts_with(scheme); });
    if (isKnown && IsPlain(url)) return Launch(url);
    Log::Warning("Refused to open a link of a kind that may not open here");
    return false;
}

bool Links::IsStoreAddress(const std::string& url) {
    return ToLower(url).starts_with(storeScheme) && IsPlain(url);
}

bool Links::HasProgramFor(const std::string& scheme) {
    // Comes before the window check, so an answer that was set holds without a window too. A
    // desktop's answer is kept for the run, and a program installed later goes unnoticed.
    if (const auto known = programs.find(scheme); known != programs.end()) return known->second;
    if (!App().Options().hasWindow) return false;
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home ? home : "";
    std::vector<std::string> lists;
    for (const std::string& folder : FoldersOf("XDG_CONFIG_HOME", homeFolder + "/.config"))
        lists.push_back(folder + "/mimeapps.list");
    for (const std::string& folder : FoldersOf("XDG_CONFIG_DIRS", "/etc/xdg"))
        lists.push_back(folder + "/mimeapps.list");
    std::vector<std::string> dataFolders = FoldersOf("XDG_DATA_HOME", homeFolder + "/.local/share");
    std::ranges::move(FoldersOf("XDG_DATA_DIRS", "/usr/local/share:/usr/share"),
                      std::back_inserter(dataFolders));
    for (const std::string& folder : dataFolders) {
        lists.push_back(folder + "/applications/mimeapps.list");
        lists.push_back(folder + "/applications/mimeinfo.cache");
    }
    return programs[scheme] = std::ranges::any_of(lists, [&](const std::string& path) {
               const auto list = ReadFile(path);
               return list && NamesProgram(*list, scheme);
           });
}

bool Links::OpenDataFile(const std::string& path) {
    // Resolves ".." before the comparison: with the data folder at "/d", "/d/../etc/x" becomes
    // "/etc/x" and is refused. The prefix ends in a slash, so "/d2/x" does not match either.
    const std::string normal = std::filesystem::path(path).lexically_normal();
    return normal.starts_with(std::filesystem::path(DataPath("")).lexically_normal().string()) &&
           Launch(normal);
}

bool Links::Launch(const std::string& address) {
    // Recorded before the attempt, so the list also holds addresses that failed to open.
    opened.push_back(address);
    if (!App().Options().hasWindow || SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Could not open a link: {}", SDL_GetError());
    return false;
}

bool OpenUrl(const std::string& url) {
    return Use<Links>().Open(url);
}

}  // namespace lumen
