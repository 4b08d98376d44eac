/*
 * Registers the upgrade panel with its rows and completion views, and the hotel selection with its
 * islands. Their headers lie under the lobby folder, but RegisterLobbyComponents does not list
 * them.
 */
#include "app/Components.h"
#include "engine/content/Description.h"
#include "lobby/hotels/SelectHotelState.h"
#include "lobby/upgrades/NoCoinPanel.h"
#include "lobby/upgrades/UpgradeComplete.h"
#include "lobby/upgrades/UpgradeElement.h"
#include "lobby/upgrades/UpgradePanelState.h"
#include "lobby/upgrades/UpgradeStats.h"

namespace lumen {

void RegisterUpgradeComponents(Registry& registry) {
    registry.Add<UpgradePanelState, UpgradeElement, StatRow, ChooseScrollRect, NoCoinPanel>();
    registry.Add<UpgradeComplete, UpgradeCompleteController>();
    registry.Add<SelectHotelState, IslandElement>();
}

}  // namespace lumen
