#include "platform/FileNames.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"

namespace lumen {
namespace {

/// No creative needs more, and the writer's temporary name beside it must still fit in the 255 bytes that a
/// file system takes.
constexpr size_t longestName = 128;

/// Letters compared as a file system that ignores case compares them; the game's own names are ASCII.
bool IsSameName(std::string_view name, std::string_view own) {
    return name.size() == own.size() && ToLower(std::string(name)) == ToLower(std::string(own));
}

constexpr std::array<std::string_view, 4> creativeKinds = {".png", ".jpg", ".jpeg", ".mp4"};

}  // namespace

bool IsPlainFileName(std::string_view name) {
    // A leading dot also refuses the "." and ".." steps, which are the only ones a name without a separator
    // has.
    if (name.empty() || name.size() > longestName || name.front() == '.' || HasControlCharacter(name) ||
        name.find_first_of("/\\") != name.npos)
        return false;
    const std::string_view photoPrefix = OwnFile::photoPrefix;
    return std::ranges::none_of(OwnFile::names,
                                [&](std::string_view own) { return IsSameName(name, own); }) &&
           !IsSameName(name.substr(0, photoPrefix.size()), photoPrefix);
}

bool IsCreativeFileName(std::string_view name) {
    return IsPlainFileName(name) &&
           std::ranges::any_of(creativeKinds, [&](std::string_view kind) { return name.ends_with(kind); });
}

}  // namespace lumen
