#pragma once

#include "engine/content/Template.h"

namespace lumen {

class DownloadAssetPanel;
struct LevelData;

/// The states of the panel machine "SubCanvas", and the shop's in "Sub2Canvas".
namespace LobbyPanel {
constexpr int none = 0;
constexpr const char* play = "PlayPanelState";
constexpr const char* upgrade = "UpgradePanelState";
constexpr const char* settings = "SettingState";
constexpr const char* refill = "RefillEnergyState";
constexpr const char* shop = "ShopPanel";
}  // namespace LobbyPanel

/// The level that a hotel offers: the latest one, or its last if the player is in another hotel.
const LevelData* LevelOfferedBy(int hotel);

/// The play panel, or the upgrade panel while a recommendation for the level has yet to be shown.
const char* PanelBeforeLevel(const LevelData& level);

/// Runs `action` once the current level's hotel is on the device, which may take a download.
void HandleLoadAssetAsync(const Template<DownloadAssetPanel>& downloadPanel, Callback action);

void LoadCurrentLevel();

}  // namespace lumen
