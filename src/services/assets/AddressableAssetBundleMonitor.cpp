/*
 * Decides which bundles to fetch ahead, runs their downloads and picks the server for each. When
 * the trigger scene has loaded, the player's progress is turned into labels, and a routine
 * downloads the ones not yet installed one after another. Downloads are kept by label in
 * asyncTasks, so a panel asking for the same bundle joins the one already there. The server choice
 * is an index per bundle, read from the preferences at registration, moved on by a retry and
 * applied by the address hook that registration installs in AssetBundles.
 */
#include "services/assets/AddressableAssetBundleMonitor.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "foundation/data/DecorateConfig.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/bundles/AssetBundles.h"
#include "services/logserver/APIController.h"

namespace lumen {
namespace {

constexpr int defaultServer = -1;
/// Past this share of a hotel's levels or a room's furniture, the next one is fetched.
constexpr double nearlyDone = 0.75;

// The app version is part of the key, so a remembered server is forgotten with the next version
// and the bundle starts from the default one again.
std::string IndexKey(const std::string& bundleName) {
    return ToLower(bundleName) + Use<Device>().appVersion;
}

void ForecastHotels(std::vector<std::string>& labels) {
    const LevelDataController& levels = LevelDataController::Instance();
    const LevelKey latest = levels.LatestKey();
    // With 20 levels in the chapter, level 15 is not past 0.75 * 20 and level 16 is. The second
    // condition holds back a chapter that has no hotel data. The result is added to the chapter
    // below as 0 or 1.
    const bool needsNext = latest.id > nearlyDone * levels.GetTotalHotelLevels(latest.chapter) &&
                           std::ssize(HotelDataController::Instance().hotelsData) > latest.chapter;
    for (int chapter = 1; chapter <= latest.chapter + needsNext; ++chapter)
        labels.push_back(HotelLabel(chapter));
}

const DecoRoomData* ConfiguredRoom(int house, int room) {
    const HouseData* configured = GetHouseDataDefault(house);
    return configured ? configured->GetDecoRoomData(room) : nullptr;
}

void ForecastRooms(std::vector<std::string>& labels) {
    const DataController& data = DataController::Instance();
    int lastHouse = data.DecoCurrentHouse();
    int lastRoom = data.DecoCurrentRoom();
    const DecoRoomData* current = ConfiguredRoom(lastHouse, lastRoom);
    if (!current) return;

    const int placed = data.GetInGameDecoHouse(lastHouse).GetInGameDecoRoom(lastRoom).NumberFurnitureUnlock();
    // With 8 pieces in the room, 6 placed are not yet enough and 7 are.
    if (placed > nearlyDone * current->TotalFurniture()) {
        ++lastRoom;
        if (ConfiguredRoom(lastHouse + 1, 0)) {
            ++lastHouse;
            lastRoom = 0;
        }
    }
    // Earlier houses give all their rooms, the last one only those up to lastRoom: with lastHouse
    // 2 and lastRoom 1, house 1 in full, then Room2_0 and Room2_1. Houses count from 1 and rooms
    // from 0, and the first room without a configuration ends its house.
    for (int house = 1; house <= lastHouse; ++house) {
        for (int room = 0; ConfiguredRoom(house, room) && (house < lastHouse || room <= lastRoom); ++room)
            labels.push_back(RoomLabel(house, room));
    }
}

}  // namespace

std::string HotelLabel(int chapter) {
    return fmt::format("Hotel{}", chapter);
}

std::string RoomLabel(int house, int room) {
    return fmt::format("Room{}_{}", house, room);
}

void AddressableAssetBundleMonitor::Describe(Description& d) {
    ManagerBase::Describe(d);
    d.Field("triggerScene", &AddressableAssetBundleMonitor::triggerScene);
    d.Field("fallbackRemoteUrls", &AddressableAssetBundleMonitor::fallbackRemoteUrls);
}

void AddressableAssetBundleMonitor::OnRegistration() {
    for (const std::string& server : fallbackRemoteUrls)
        remoteUrls.push_back(Use<Settings>().Address(server));
    // The index arithmetic divides by the number of servers and the address hook reads the first
    // one, so an empty list has to stop here.
    if (remoteUrls.empty()) throw std::runtime_error("bundles need at least one server");

    for (const std::string& label : Use<AssetBundles>().Labels()) {
        bundleNames.push_back(ToLower(label));
        bundleRemoteUrlIndexes[ToLower(label)] = Prefs().GetInt(IndexKey(label), defaultServer);
    }
    // Descending order puts "hotel12" before "hotel1". MyCustomTransform takes the first name it
    // finds in a file's name, and in ascending order "hotel1" would claim the files of hotel 12.
    std::ranges::sort(bundleNames, std::greater());
    // The hook can outlive this object, so it holds a Ref and passes addresses through unchanged
    // once the monitor is gone.
    Use<AssetBundles>().transformAddress =
        [self = Ref<AddressableAssetBundleMonitor>(*this)](const std::string& location) {
            return self ? self->MyCustomTransform(location) : location;
        };
    Subscribe(this, KyxMessageType::OnSceneLoaded);
}

void AddressableAssetBundleMonitor::OnDestroy() {
    Unsubscribe(this);
}

void AddressableAssetBundleMonitor::Handle(const Message& message) {
    if (message.Get<std::string>() == triggerScene) HeuristicForeCastAssetBundle();
}

std::vector<std::string> AddressableAssetBundleMonitor::ForecastLabels() {
    std::vector<std::string> labels;
    ForecastHotels(labels);
    ForecastRooms(labels);
    return labels;
}

void AddressableAssetBundleMonitor::HeuristicForeCastAssetBundle() {
    StartRoutine(BatchDownloadAssetbyLabels(ForecastLabels()));
}

Routine AddressableAssetBundleMonitor::BatchDownloadAssetbyLabels(std::vector<std::string> labels) {
    std::erase_if(labels, [](const std::string& label) { return Use<AssetBundles>().IsInstalled(label); });
    for (const std::string& label : labels) {
        const double start = GameTime();
        LogAnalytics("a_start_download_assets", {{label, 0}});
        // Holding its own pointer keeps this download alive and followed even if a retry puts a
        // new one in the map meanwhile. A failure is reported and the loop goes on with the next
        // label.
        const Operation download = DownloadAssetByLabel(label, false);
        co_await Until([download] { return download->isDone; });
        if (download->HasSucceeded()) {
            LogAnalytics("a_completed_download_assets", {{label, GameTime() - start}});
        } else {
            ReportFailure("a_failed_download_assets", label, GameTime() - start, download->error);
        }
    }
}

void AddressableAssetBundleMonitor::ReportFailure(const std::string& event, const std::string& label,
                                                  double seconds, const std::string& reason) {
    LogAnalytics(event, {{label, seconds}});
    APIController::Instance().LogEvent(ZubLog(event, label + "_" + reason));
}

AddressableAssetBundleMonitor::Operation AddressableAssetBundleMonitor::DownloadAssetByLabel(
    const std::string& assetLabel, bool resetDownload) {
    // A label seen for the first time gets an empty entry here, which the test below treats like a
    // failed one. The reference makes the assignment replace the entry in the map. A download that
    // merely hangs has no error, so only resetDownload replaces it.
    Operation& stored = asyncTasks[assetLabel];
    if (resetDownload || !stored || !stored->error.empty()) stored = Use<AssetBundles>().Download(assetLabel);
    return stored;
}

// Compares the pointers, so a download that has since been replaced under its label is "unknown".
std::string AddressableAssetBundleMonitor::GetDictionaryKeyByValue(const Operation& operation) const {
    for (const auto& [label, stored] : asyncTasks) {
        if (stored == operation) return label;
    }
    return "unknown";
}

int AddressableAssetBundleMonitor::GetRemoteBundleIndex(const std::string& bundleName) const {
    const auto found = bundleRemoteUrlIndexes.find(ToLower(bundleName));
    const int count = static_cast<int>(remoteUrls.size());
    // The modulo keeps a stored index valid when the list of servers has become shorter: a 4 with
    // three servers counts as 1.
    return found == bundleRemoteUrlIndexes.end() || found->second < 0 ? defaultServer : found->second % count;
}

void AddressableAssetBundleMonitor::IncreaseRemoteBundleIndex(const std::string& bundleName) {
    // Goes from -1 to 0 and then round, never back to -1. With three servers the indexes 0, 1 and
    // 2 mean the second, the third and the first server, so each retry asks a different one.
    const int next = (GetRemoteBundleIndex(bundleName) + 1) % static_cast<int>(remoteUrls.size());
    bundleRemoteUrlIndexes[ToLower(bundleName)] = next;
}

void AddressableAssetBundleMonitor::StoreRemoteBundleIndex(const std::string& bundleName) const {
    Prefs().SetInt(IndexKey(bundleName), GetRemoteBundleIndex(bundleName));
}

std::string AddressableAssetBundleMonitor::MyCustomTransform(const std::string& location) const {
    // Only the file's name counts: a server may well be called "hotel1.example.com".
    const std::string file = location.substr(location.rfind('/') + 1);
    const auto name = std::ranges::find_if(
        bundleNames, [&](const std::string& candidate) { return file.find(candidate) != file.npos; });
    if (name == bundleNames.end()) return location;

    const int index = GetRemoteBundleIndex(*name);
    Log::Info("{} bundle index: {}", *name, index);
    if (index == defaultServer) {
        Log::Info("Default host: {}", location);
        return location;
    }
    // Only the default server's address is exchanged, so a location that does not contain it stays
    // as it is.
    std::string address =
        ReplaceAll(location, remoteUrls.front(), remoteUrls[(index + 1) % remoteUrls.size()]);
    Log::Info("Fallback bundle url: {}", address);
    return address;
}

}  // namespace lumen
