#include "levels/Calibration.h"

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/autoplay/Autoplayer.h"
#include "engine/content/Resources.h"
#include "foundation/Foundation.h"
#include "level/loop/GameController.h"

namespace lumen {
namespace {

/// Seconds to react in each game. The slow games come first, as the likelier to fail.
constexpr float reactions[] = {0.6f, 0.55f, 0.5f, 0.4f, 0.3f, 0.3f, 0.3f, 0.3f};
constexpr int mostAttempts = 40;
constexpr float longestGame = 165;

enum class Upgrades { Recommended, None };

struct Trial {
    int gain = 0;
    float seconds = 0;
    /// Empty when the game went well.
    std::string flaw;
};

std::string FlawOf(const GameController& game, float seconds) {
    if (game.guestOut > 0) return "a guest is lost";
    if (game.noServeCount > 0) return "somebody goes unserved";
    if (game.throwCount > 0) return "something is thrown away";
    if (seconds > longestGame) return "it lasts too long";
    // Any fewer, and an objective that counts guests would hang on luck.
    if (game.GetObjectiveGain() * 3 < game.TotalCustomers() * 2) return "the objective is out of reach";
    return "";
}

void UndoUpgrades() {
    GameData& save = DataController::Instance().Data();
    for (auto* items : {&save.rooms, &save.machines, &save.ingredients}) {
        for (ItemState& item : *items) item.level = 1;
    }
}

Trial PlayOnce(const LevelData& level, int seed, float reaction, Upgrades upgrades) {
    const std::string key = level.Key().ToString();
    Driver driver({"--progress", key, "--seed", std::to_string(seed)}, [&] {
        Use<Resources>().Overlay(fmt::format("data/LevelsData/level_{}.json", key), LevelJson(level));
    });
    driver.Run("ready");
    if (upgrades == Upgrades::None) UndoUpgrades();
    driver.Run("level");
    Autoplayer player(driver, reaction);
    player.Play();
    Require(driver.Escapes() == 0, "an exception left a hook, routine or task");
    const GameController& game = GameController::Instance();
    return {game.GetObjectiveGain(), player.SecondsPlayed(), FlawOf(game, player.SecondsPlayed())};
}

/// Stops at the first game with a flaw.
Trial WorstOfAll(const LevelData& level) {
    Trial worst{.gain = INT_MAX, .flaw = ""};
    for (int seed = 0; const float reaction : reactions) {
        Trial trial = PlayOnce(level, ++seed, reaction, Upgrades::Recommended);
        if (!trial.flaw.empty()) return trial;
        worst.gain = std::min(worst.gain, trial.gain);
        worst.seconds = std::max(worst.seconds, trial.seconds);
    }
    return worst;
}

/// The best of a few games, since one lucky game without them can pass a level that asks for the upgrades.
int GainWithoutUpgrades(LevelData level) {
    constexpr int games = 8;
    level.conditions.clear();
    int best = 0;
    for (int seed = 1; seed <= games; ++seed)
        best = std::max(best, PlayOnce(level, seed, Autoplayer::quickestReaction, Upgrades::None).gain);
    return best;
}

}  // namespace

Calibrated Calibrate(const LevelPlan& plan) {
    for (int attempt = 0;; ++attempt) {
        LevelData level = plan.Draft(attempt);
        const Trial worst = WorstOfAll(level);
        if (worst.flaw.empty()) {
            const Results results{worst.gain, worst.seconds,
                                  level.difficulty > 0 ? GainWithoutUpgrades(level) : 0};
            plan.SetGoals(level, results);
            return {level, results, attempt};
        }
        Require(attempt < mostAttempts, "however slowly the guests come, " + worst.flaw);
    }
}

}  // namespace lumen
