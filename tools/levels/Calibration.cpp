#include "levels/Calibration.h"

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/autoplay/Autoplayer.h"
#include "engine/content/Resources.h"
#include "level/loop/GameController.h"

namespace lumen {
namespace {

/// Seconds to react in each game. The slow games come first, as the likelier to fail.
constexpr float reactions[] = {0.6f, 0.5f, 0.3f, 0.3f, 0.3f};
constexpr float easingStep = 1.07f;
constexpr float mostEase = 3;
constexpr float longestGame = 165;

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
    // With fewer than one for every other guest, an objective would hang on luck.
    if (game.GetObjectiveGain() * 2 < game.TotalCustomers()) return "the objective is out of reach";
    return "";
}

Trial PlayOnce(const LevelData& level, int seed, float reaction) {
    const std::string key = level.Key().ToString();
    Driver driver({"--progress", key, "--seed", std::to_string(seed)}, [&] {
        Use<Resources>().Overlay(fmt::format("data/LevelsData/level_{}.json", key), LevelJson(level));
    });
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
        const Trial trial = PlayOnce(level, ++seed, reaction);
        if (!trial.flaw.empty()) return trial;
        worst.gain = std::min(worst.gain, trial.gain);
        worst.seconds = std::max(worst.seconds, trial.seconds);
    }
    return worst;
}

}  // namespace

Calibrated Calibrate(const LevelPlan& plan) {
    for (float ease = 1;; ease *= easingStep) {
        LevelData level = plan.Draft(ease);
        const Trial worst = WorstOfAll(level);
        if (worst.flaw.empty()) {
            plan.SetGoals(level, worst.gain, worst.seconds);
            return {level, ease, worst.gain, worst.seconds};
        }
        Require(ease < mostEase, "however slowly the guests come, " + worst.flaw);
    }
}

}  // namespace lumen
