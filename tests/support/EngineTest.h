#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/system/DataFolder.h"

namespace lumen {

/// Runs the bare engine, with no window and a virtual clock.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Start(); }

    /// Quits, and starts again on the same data folder.
    void Start(uint64_t seed = 1, Vec2 screenSize = {1920, 1080}) {
        app.reset();
        app = std::make_unique<Application>(AppOptions{.dataFolder = folder.Path(),
                                                       .screenSize = screenSize,
                                                       .seed = seed,
                                                       .now = DateTime(2026, 3, 14)});
    }

    /// Loads a scene with these root objects, written as a YAML list.
    static Object& Load(const std::string& objects) {
        static int count = 0;
        const std::string name = "Test" + std::to_string(++count);
        Use<Resources>().Overlay("scenes/" + name + ".yaml", "children:\n" + objects);
        return Use<World>().LoadSceneNow(name, LoadMode::AdditiveActive);
    }

    static Object& NewObject(const std::string& name = "Object") {
        return Use<World>().ActiveScene().AddChild(name);
    }

    void Frames(int count = 1) const {
        while (count-- > 0) app->Frame();
    }
    void Run(double seconds) const { Frames(static_cast<int>(std::lround(seconds / Clock::frameLength))); }

    TemporaryFolder folder;
    std::unique_ptr<Application> app;
};

}  // namespace lumen
