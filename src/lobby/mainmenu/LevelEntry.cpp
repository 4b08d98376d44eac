/*
 * Turns hotels and levels into the next step towards play: the level on offer, the panel to open,
 * the bundle to wait for and the scene to load.
 */
#include "lobby/mainmenu/LevelEntry.h"

#include "foundation/Foundation.h"
#include "services/assets/AddressableAssetBundleMonitor.h"
#include "services/assets/DownloadAssetPanel.h"

namespace lumen {

const LevelData* LevelOfferedBy(int hotel) {
    const LevelDataController& levels = LevelDataController::Instance();
    if (levels.LatestKey().chapter == hotel) return levels.GetLastestLevel();
    // Uses the hotel's total as the id of its last level. A hotel beyond the latest would get its
    // last level too, so callers keep to hotels already reached.
    return levels.GetLevelData(hotel, levels.GetTotalHotelLevels(hotel));
}

const char* PanelBeforeLevel(const LevelData& level) {
    const auto due = HotelDataController::Instance().GetUpgradeProgress(level.chapter, level.id);
    // The test of due comes first, because the marker can only be looked up when there is one.
    const bool isGateOpen = !due || DataController::Instance().Data().HasMarker(due->itemId + due->level);
    return isGateOpen ? LobbyPanel::play : LobbyPanel::upgrade;
}

void HandleLoadAssetAsync(const Template<DownloadAssetPanel>& downloadPanel, Callback action) {
    const int hotel = LevelDataController::Instance().CurrentLevel().chapter;
    DownloadAssetPanel::WhenInstalled(downloadPanel, HotelLabel(hotel), std::move(action));
}

void LoadCurrentLevel() {
    const LevelData& level = LevelDataController::Instance().CurrentLevel();
    SceneController::Instance().LoadLevelScene(HotelDataController::Instance().SceneOf(level));
}

}  // namespace lumen
