#pragma once

namespace lumen {

/// The ids of collectibles. Packs and saves may hold other numbers too.
enum class BoostType {
    MoveSpeed = 1000000,
    WorkSpeed = 2000000,
    GoldEarn = 3000000,
    Magic = 4000000,
    Candy = 5000000,
    /// Its quantity is in seconds.
    UnlimitedHeartTime = 6000000,
    Coin = 9000000,
    Gem = 10000000,
    Heart = 11000000,
    /// Only travels in packs: the balance is the stars of passed levels less `GameData::SpendStar`.
    Star = 12000000
};

constexpr auto EnumNames(BoostType) {
    return "MoveSpeed=1000000 WorkSpeed=2000000 GoldEarn=3000000 Magic=4000000 Candy=5000000 "
           "UnlimitedHeartTime=6000000 Coin=9000000 Gem=10000000 Heart=11000000 Star=12000000";
}

constexpr int IdOf(BoostType type) {
    return static_cast<int>(type);
}

/// Whether the id is one of the above.
constexpr bool IsKnown(BoostType type) {
    switch (type) {
        case BoostType::MoveSpeed:
        case BoostType::WorkSpeed:
        case BoostType::GoldEarn:
        case BoostType::Magic:
        case BoostType::Candy:
        case BoostType::UnlimitedHeartTime:
        case BoostType::Coin:
        case BoostType::Gem:
        case BoostType::Heart:
        case BoostType::Star: return true;
    }
    return false;
}

/// A collectible's place in lists of icons and cells.
constexpr int IconIndexOf(BoostType type) {
    return IdOf(type) / IdOf(BoostType::MoveSpeed) - 1;
}

}  // namespace lumen
