#pragma once

#include "engine/scene/Component.h"

namespace lumen {
class Text;
}  // namespace lumen

namespace lumen::Zenq {

/// Most of the client's operations, on buttons and keys: Escape posts a progress score, Backspace reads the
/// events, Return claims the finished ones, S and E time "map_1".
class ZenqSample : public Component {
public:
    static void Describe(Description& d);

    void SendEvent();
    void CheckJson();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLoggedIn();
    void ReadEvents();
    void ClaimFinished();

    int score = 700;
    Ref<Text> txtStatus;
    Ref<Text> txtErrorMessage;
    Ref<Text> txtJsonStatus;
};

/// Task durations on keys: S starts "quest_1", C makes it ready, E finishes it.
class ZenqDurationSample : public Component {
public:
    static void Describe(Description& d);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    Routine WaitForLogin();

    std::string currentLevel = "1";
    std::vector<std::string> taskNames{"quest_1", "quest_2", "quest_3"};
};

/// Logs what the device says of itself.
class Test : public Component {
private:
    void OnStart() override;
};

/// Starts afresh: deletes every stored setting, then logs in from its button.
class TestEventBatch : public Component {
public:
    static void Describe(Description& d);

    void Login();
    void SendEvent();

private:
    void OnStart() override;
};

/// Logs the configuration and the login.
class TestSetting : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace lumen::Zenq
