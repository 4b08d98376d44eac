#pragma once

#include <string>

namespace lumen {

struct UpgradableData;

/// The table in which an id is looked up.
enum class IdType { RestRoom, Machine, Ingredient };

constexpr auto EnumNames(IdType) {
    return "RestRoom Machine Ingredient";
}

/// A room, station or ingredient, as the tables and the save know it. An id that its table lacks throws.
struct UpgradeItem {
    const UpgradableData& Row() const;
    /// In the player's language.
    std::string Name() const;
    /// The last level of its hotel at which it is still locked.
    int LockedUntil() const;
    bool IsUnlocked() const;

    int Level() const;
    /// Whether an upgrade has been started, and its level not yet applied.
    bool IsStamped() const;
    /// Whether its table holds an upgrade from the saved level.
    bool HasNextLevel() const;
    /// Of that upgrade, in seconds: all of it, and what is left by the wall clock. A stamp ahead of the clock
    /// is mended to now and saved (`Utils::MendCountdownStamp`).
    float Duration() const;
    float SecondsLeft() const;

    int id = 0;
    IdType type = IdType::Machine;
};

}  // namespace lumen
