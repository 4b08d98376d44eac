#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "lobby/upgrades/UpgradeItem.h"

namespace lumen {

class Image;
class Text;

/// Announces finished upgrades, one after the other. It changes no level.
class UpgradeComplete : public Component {
public:
    static constexpr const char* HAS_CLAIM_UPGRADE_COMPLETED = "has_claim_upgrade_complete";

    static void Describe(Description& d);
    static void Spawn(const Template<UpgradeComplete>& popup, std::vector<UpgradeItem> finished);
    /// The stored setting that is 1 once the upgrade from the item's saved level has been announced.
    static std::string FlagOf(const UpgradeItem& item);

    void OnClickOk();

private:
    void GetInfo(const UpgradeItem& item) const;
    void RemoveElement();

    Ref<Text> message, nextLevelText;
    Ref<Image> itemIcon;
    Sound openClip;
    std::vector<UpgradeItem> queue;
};

/// Finds, in every hotel, the upgrades that ran out while their list was not shown.
class UpgradeCompleteController : public Component {
public:
    static void Describe(Description& d);

    bool CanSpawnUpgradeCompletePanel() const;
    /// Opens the popup for all of them, if there are any.
    void SelectElementsWithId() const;

private:
    Template<UpgradeComplete> upgradeComplete;
};

}  // namespace lumen
