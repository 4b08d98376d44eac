#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "lobby/upgrades/UpgradeItem.h"

namespace lumen {

class Image;
class Text;

enum class StatType { ProductionTime, Cost, Slot, Patience, CheckInCost, CheckOutCost, CompletionTime };

/// One number that an upgrade changes.
struct Stat {
    const char* labelKey;
    StatType type;
    float now;
    /// None at the maximum level.
    std::optional<float> next;
    /// The value that fills the bar.
    float full;
};

/// What describes an item at its saved level, the most important first.
std::vector<Stat> StatsOf(const UpgradeItem& item, const std::vector<UpgradeItem>& linked, int maxLevel);

/// Shows a `Stat` as numbers and a bar, with the part that the upgrade adds or takes away picked out.
class StatRow : public Component {
public:
    static void Describe(Description& d);

    void FillStatPanel(const Stat& stat) const;

private:
    Ref<Text> statText, currentValueText, upgradeValueText;
    Ref<Image> icon, currentBar;
    Ref<Object> track, upgradeBar, arrow;
    /// By `StatType`.
    std::vector<Sprite> iconSprites, upgradeBarSprites;
};

}  // namespace lumen
