#pragma once

#include <string_view>

namespace lumen {

/// What the data folder holds of the game's own (docs/data-folder.md), but the stored settings, which the
/// engine names (`Preferences::fileName`). Each is named here for whichever layer keeps it, since the rule
/// below must see them all; a name added here is added to its list in FileNames.cpp.
namespace OwnFile {
inline constexpr const char* save = "data.dat";
inline constexpr const char* settings = "settings.json";
inline constexpr const char* remoteConfig = "remote_config.json";
inline constexpr const char* notifications = "notifications.json";
inline constexpr const char* deviceId = "device_id";
inline constexpr const char* adsData = "ads_data.dat";
inline constexpr const char* inhouseAdsData = "ads_inhouse_data.dat";
inline constexpr const char* profileName = "profile_name.text";
inline constexpr const char* profilePicture = "profile_pic.png";
inline constexpr const char* bundles = "bundles";
inline constexpr const char* services = "services";
inline constexpr const char* events = "EventData";
inline constexpr const char* logins = "LoginData";
inline constexpr const char* inhouseAds = "adinhouse";
/// The start of the name of every photo of a room.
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
