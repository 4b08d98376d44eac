/*
 * Draws a random prize for a number of passed levels and wraps it in a pack; multiples of
 * LobbyEffect::levelsPerBar, 0 included, use the richer table and skin 2.
 */
#include "lobby/mainmenu/ProgressBox.h"

#include "engine/core/Random.h"
#include "lobby/mainmenu/LobbyEffect.h"

namespace lumen {
namespace {

struct Prize {
    BoostType type;
    int amount;
};

int Percent() {
    return Rng().Range(0, 100);
}

Prize PlainPrize() {
    if (Percent() <= 60) return {BoostType::Coin, Rng().Range(150, 250)};
    return {BoostType::Gem, 2};
}

Prize GrandPrize() {
    const int roll = Percent();
    // The limits are cumulative: a roll of 40 gives coins and 70 gives gems, while 90 falls
    // through to a second roll between one Magic and one Candy.
    if (roll <= 45) return {BoostType::Coin, Rng().Range(500, 600)};
    if (roll <= 85) return {BoostType::Gem, Rng().Range(4, 6)};
    return {Percent() <= 50 ? BoostType::Magic : BoostType::Candy, 1};
}

}  // namespace

ProgressBox ProgressBox::Draw(int passedLevels) {
    const bool isGrand = passedLevels % LobbyEffect::levelsPerBar == 0;
    const Prize prize = isGrand ? GrandPrize() : PlainPrize();
    return {{.id = "progress_box", .items = {IdOf(prize.type)}, .amounts = {prize.amount}}, isGrand ? 2 : 1};
}

}  // namespace lumen
