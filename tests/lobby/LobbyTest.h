#pragma once

#include "foundation/Foundation.h"
#include "support/GameTest.h"

namespace lumen {

/// Plays in the lobby, and stands in for the levels by setting what they hand over.
class LobbyTest : public GameTest {
protected:
    /// Before level 6 no offer or daily reward comes between the player and the menus.
    void Enter(const std::string& progress = "1_4", std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--progress", progress});
        Start(std::move(options));
        Arrive();
    }

    /// Runs until the frame in which the lobby's chain starts.
    void Arrive() {
        SceneController::Instance().LoadMenu();
        Play("ready");
    }

    void ArriveAfterWinning(LevelKey level, int coins = 100) {
        Levels().currentLevel = Levels().lastestPassLevel = Levels().GetLevelData(level.chapter, level.id);
        Levels().totalCoinGain = coins;
        Arrive();
    }

    /// The text on the object at that path of the scene.
    static std::string TextOf(const std::string& path) {
        const Object* object = Use<World>().ActiveScene().Find(path);
        return object ? object->Get<Text>().GetText() : "(no such object)";
    }

    /// Calls a button's handlers twice in one frame, which no shield can come between.
    static void DoubleClick(const std::string& path) {
        const Event<>& onClick = Use<World>().ActiveScene().Find(path)->Get<Button>().onClick;
        onClick();
        onClick();
    }

    static DataController& Player() { return DataController::Instance(); }
    static LevelDataController& Levels() { return LevelDataController::Instance(); }
};

}  // namespace lumen
