#include "platform/FileNames.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"

namespace lumen {
namespace {

/// No creative needs more, and the writer's temporary name beside it must still fit in the 255 bytes that a
/// file system takes.
constexpr size_t longestName = 128;

/// What the data folder holds of the game's own (docs/data-folder.md), and the prefix of the room photos.
constexpr std::array<std::string_view, 15> ownNames = {
    "data.dat",           "settings.json",   "preferences.json", "remote_config.json",
    "notifications.json", "device_id",       "ads_data.dat",     "ads_inhouse_data.dat",
    "profile_name.text",  "profile_pic.png", "bundles",          "services",
    "EventData",          "LoginData",       "adinhouse"};
constexpr std::string_view photoPrefix = "Pellwick-Screenshot";

constexpr std::array<std::string_view, 4> creativeKinds = {".png", ".jpg", ".jpeg", ".mp4"};

}  // namespace

bool IsPlainFileName(std::string_view name) {
    // A leading dot also refuses the "." and ".." steps, which are the only ones a name without a separator
    // has.
    if (name.empty() || name.size() > longestName || name.front() == '.' || HasControlCharacter(name) ||
        name.find_first_of("/\\") != name.npos)
        return false;
    return std::ranges::find(ownNames, name) == ownNames.end() && !name.starts_with(photoPrefix);
}

bool IsCreativeFileName(std::string_view name) {
    return IsPlainFileName(name) &&
           std::ranges::any_of(creativeKinds, [&](std::string_view kind) { return name.ends_with(kind); });
}

}  // namespace lumen
