#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/system/Preferences.h"

namespace lumen {

/// What the data folder holds of the game's own (docs/data-folder.md). Each is named here for whichever layer
/// keeps it, since the rule below must see them all.
namespace OwnFile {

/// Every file and folder of them, and the stored settings, which the engine names: the one list, which
/// `IsPlainFileName` refuses in any case.
inline constexpr auto names = std::to_array<std::string_view>({
    Preferences::fileName,
    "data.dat",
    "settings.json",
    "remote_config.json",
    "notifications.json",
    "device_id",
    "ads_data.dat",
    "ads_inhouse_data.dat",
    "profile_name.text",
    "profile_pic.png",
    "bundles",
    "services",
    "EventData",
    "LoginData",
    "adinhouse",
});

/// A name of the list, for the layer that keeps its file; a name that is not on it does not compile. Every
/// name below is taken so.
consteval const char* Listed(const char* name) {
    if (std::ranges::find(names, std::string_view(name)) == names.end()) throw "not one of OwnFile::names";
    return name;
}

inline constexpr const char* save = Listed("data.dat");
inline constexpr const char* settings = Listed("settings.json");
inline constexpr const char* remoteConfig = Listed("remote_config.json");
inline constexpr const char* notifications = Listed("notifications.json");
inline constexpr const char* deviceId = Listed("device_id");
inline constexpr const char* adsData = Listed("ads_data.dat");
inline constexpr const char* inhouseAdsData = Listed("ads_inhouse_data.dat");
inline constexpr const char* profileName = Listed("profile_name.text");
inline constexpr const char* profilePicture = Listed("profile_pic.png");
inline constexpr const char* bundles = Listed("bundles");
inline constexpr const char* services = Listed("services");
inline constexpr const char* events = Listed("EventData");
inline constexpr const char* logins = Listed("LoginData");
inline constexpr const char* inhouseAds = Listed("adinhouse");
/// The start of the name of every photo of a room, which is refused as the start of a name.
inline constexpr const char* photoPrefix = "Pellwick-Screenshot";
}  // namespace OwnFile

/// Whether a file name that a server or a file supplied may name a file that the game keeps for it, in the
/// data folder or a folder of it: not empty nor long, with no control character, no folder separator, no "."
/// or ".." step and no leading dot, and none of the game's own files or folders in any case of its letters,
/// which a file system that ignores case would take for the same. The one rule for every such name.
bool IsPlainFileName(std::string_view name);

/// The same, for a creative kept beside the game's own files: it must also end as a picture or a video does,
/// so that it cannot be taken for a file of another kind.
bool IsCreativeFileName(std::string_view name);

}  // namespace lumen
