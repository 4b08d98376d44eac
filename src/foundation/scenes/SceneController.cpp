/*
 * Replaces one scene with another, in most routes behind the curtain of a separate loading scene.
 * LoadScene picks a route from its two bundle flags and starts it through Run, which keeps
 * isLoadingScene set until the route ends, so that a request made meanwhile is dropped. A route to
 * a bundle scene leaves that scene in currentScene, which is what BundleToBundle unloads the next
 * time. The bar covers three stretches in turn: unloading, loading, and the wait for assets, which
 * a message can cut short through Handle.
 */
#include "foundation/scenes/SceneController.h"

#include "engine/Engine.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/save/DataController.h"
#include "foundation/scenes/LoadSceneController.h"
#include "platform/remote/Analytics.h"

namespace lumen {
namespace {

using Operation = std::shared_ptr<const SceneOperation>;

constexpr const char* loadingScene = "Loading";
constexpr const char* menuScene = "Menu";
constexpr int reportedLoads = 3;

// Seconds.
constexpr float curtainCloses = 0.75f;
constexpr float builtInCurtainCloses = 0.4f;
constexpr float barAppears = 0.25f;
constexpr float curtainOpens = 0.8f;
constexpr float builtInPoll = 0.06f;
constexpr float assetPoll = 0.1f;
// With assetPoll this caps the wait for assets at 20 * 0.1 = 2 seconds.
constexpr int assetPolls = 20;
constexpr float barFills = 0.12f;

// How far the bar has come when the old scene is gone, and when the new one is there.
constexpr float unloaded = 0.5f;
constexpr float loaded = 0.75f;

// Takes the operation by value, so that the coroutine itself keeps it alive while it waits.
Routine Finish(Operation operation, float pollSeconds = 0) {
    while (!operation->isDone) co_await RealSeconds(pollSeconds);
}

// The controller belongs to the loading scene, so it can be used only until a route unloads
// load->scene.
LoadSceneController& CurtainOf(const Operation& load) {
    return *load->scene->FindAllBelow<LoadSceneController>().at(0);
}

}  // namespace

void SceneController::OnRegistration() {
    SetTimeScale(1);
}

void SceneController::OnStart() {
    Subscribe(this, KyxMessageType::OnRoomLoaded);
}

void SceneController::LoadScene(const std::string& sceneName, bool saveData, bool isCurrentAddressable,
                                bool isNextAddressable, bool waitForAssets) {
    SetTimeScale(1);
    if (isLoadingScene) return;
    // Set after the check above, so that a dropped request cannot change what the load under way
    // waits for.
    shouldWaitForAssetLoading = waitForAssets;
    if (saveData) DataController::Instance().SaveData();

    if (isNextAddressable) {
        StartRoutine(Run(isCurrentAddressable ? BundleToBundle(sceneName) : BuiltInToBundle(sceneName)));
    } else if (!isCurrentAddressable) {
        StartRoutine(Run(BuiltInToBuiltIn(sceneName)));
    }
    // Does not wait for the route to end. The two routes with a curtain send OnLoadingCompleted
    // when they are through.
    Send(KyxMessageType::OnSceneLoaded, sceneName);
}

// Clears the flag after a failure too; if the exception got past this point, LoadScene would turn
// down every later request.
Routine SceneController::Run(Routine route) {
    isLoadingScene = true;
    try {
        co_await std::move(route);
    } catch (const std::exception& error) {
        Log::Error("A change of scene broke off: {}", error.what());
    }
    isLoadingScene = false;
}

Routine SceneController::BundleToBundle(std::string sceneName) {
    World& world = Use<World>();
    if (loadCount < reportedLoads) LogAnalytics("start_loading");
    const Operation loading = world.LoadScene(loadingScene, LoadMode::Additive);
    co_await Finish(loading);
    const Ref<LoadSceneController> curtain = CurtainOf(loading);
    // In real time: a panel that stops game time behind the curtain must not hold the load up for ever.
    co_await RealSeconds(curtainCloses);
    curtain->ShowProgressBar();
    co_await RealSeconds(barAppears);

    for (const Operation unload = world.UnloadScene(currentScene); !unload->isDone;) {
        // Unloading fills the first half of the bar: a progress of 0.4 shows as 0.2.
        curtain->UpdateProgressBar(unloaded * unload->progress);
        co_await NextFrame();
    }
    // Set once more, because the old scene went on running while the curtain closed and may have
    // stopped time since LoadScene set it.
    SetTimeScale(1);
    co_await LoadWithProgress(sceneName, curtain);
    // The old scene is gone by now, so after a failure the lobby is the way back.
    if (!currentScene && sceneName != menuScene) co_await LoadWithProgress(menuScene, curtain);
    co_await FinishProgress(curtain);

    curtain->HideProgressBar();
    curtain->FadeOut();
    float passed = 0;
    while (passed < curtainOpens) {
        co_await NextFrame();
        // Counts game time while it runs and real time while it stands still, so that a scene
        // which opens paused cannot keep this loop from ending.
        passed += TimeScale() > 0 && DeltaTime() > 0 ? DeltaTime() : RealDeltaTime();
    }
    // The curtain is part of this scene, so it may go only after the opening animation has had its
    // time.
    world.UnloadScene(loading->scene);
    co_await NextFrame();
    if (loadCount < reportedLoads) {
        LogAnalytics("completed_loading");
        // Counted at the end, so a load that breaks off on the way does not use up one of the
        // reported ones.
        ++loadCount;
    }
    Send(KyxMessageType::OnLoadingCompleted);
}

// Moves the bar from 0.5 to 0.75 while the scene loads: a progress of 0.4 shows as 0.5 + 0.25 *
// 0.4 = 0.6.
Routine SceneController::LoadWithProgress(std::string sceneName, Ref<LoadSceneController> curtain) {
    const Operation load = Use<World>().LoadScene(sceneName, LoadMode::AdditiveActive);
    while (!load->isDone) {
        curtain->UpdateProgressBar(Lerp(unloaded, loaded, load->progress));
        co_await NextFrame();
    }
    // Stored after a failure as well: the empty reference is what tells BundleToBundle to fall
    // back on the menu.
    currentScene = load->scene;
}

// Takes the bar from 0.75 to the end. With nothing to wait for, a short tween fills it; otherwise
// it creeps on with each poll until Handle clears the flag or the polls run out. After 5 of 20
// polls it stands at 0.75 + 0.25 * 5 / 20 = 0.8125.
Routine SceneController::FinishProgress(Ref<LoadSceneController> curtain) {
    if (!shouldWaitForAssetLoading) {
        Tween::Value(*curtain, loaded, 1, barFills, [curtain](float shown) {
            curtain->UpdateProgressBar(shown);
        }).InRealTime();
        co_await RealSeconds(barFills);
        co_return;
    }
    for (int polls = 1; shouldWaitForAssetLoading && polls <= assetPolls; ++polls) {
        co_await RealSeconds(assetPoll);
        curtain->UpdateProgressBar(Lerp(loaded, 1.0f, static_cast<float>(polls) / assetPolls));
    }
    curtain->UpdateProgressBar(1);
    // Still set when the polls ran out before the message came.
    shouldWaitForAssetLoading = false;
}

Routine SceneController::BuiltInToBuiltIn(std::string sceneName) {
    constexpr float unloadSettles = 0.1f;
    World& world = Use<World>();
    // Read before the other scenes come in, while the active scene is still the one to leave.
    const Ref<Object> previous = world.ActiveScene();
    const Operation loading = world.LoadScene(loadingScene, LoadMode::Additive);
    co_await Finish(loading, builtInPoll);
    const Ref<LoadSceneController> curtain = CurtainOf(loading);
    co_await RealSeconds(builtInCurtainCloses);

    const Operation unload = world.UnloadScene(previous);
    co_await RealSeconds(unloadSettles);
    co_await Finish(unload, builtInPoll);
    co_await Finish(world.LoadScene(sceneName, LoadMode::AdditiveActive), builtInPoll);
    curtain->FadeOut();
    co_await RealSeconds(curtainOpens);

    world.UnloadScene(loading->scene);
    co_await NextFrame();
    Send(KyxMessageType::OnLoadingCompleted);
}

// Works without a curtain: the old scene stays until the new one is there, and only then is
// unloaded.
Routine SceneController::BuiltInToBundle(std::string sceneName) {
    World& world = Use<World>();
    const Ref<Object> previous = world.ActiveScene();
    const Operation load = world.LoadScene(sceneName, LoadMode::AdditiveActive);
    co_await Finish(load, builtInPoll);
    // After a failed load the player stays in the old scene, and currentScene keeps its value.
    if (!load->scene) co_return;
    currentScene = load->scene;
    world.UnloadScene(previous);
}

void SceneLoader::Describe(Description& d) {
    Component::Describe(d);
    d.Field("saveData", &SceneLoader::saveData);
    d.Field("isCurrentAddressable", &SceneLoader::isCurrentAddressable);
    d.Field("isNextAddressable", &SceneLoader::isNextAddressable);
    d.Handler("OnClickLoadScene", &SceneLoader::OnClickLoadScene);
    d.Handler("OnClickSplashPlayBtn", &SceneLoader::OnClickSplashPlayBtn);
}

void SceneLoader::OnClickLoadScene(const std::string& sceneName) const {
    SceneController::Instance().LoadScene(sceneName, saveData, isCurrentAddressable, isNextAddressable,
                                          false);
}

void SceneLoader::OnClickSplashPlayBtn() const {
    const DataController& data = DataController::Instance();
    if (!data.IsLoaded()) return;
    LevelDataController& levels = LevelDataController::Instance();
    // While this first level is recorded and not passed, it is made the current level before the
    // menu loads. Without a record the current level is left alone.
    if (const LevelState* first = data.GetLevelById(1, 1); first && !first->IsPassed()) {
        levels.currentLevel = levels.GetLevelData(1, 1);
    }
    SceneController::Instance().LoadMenu();
}

}  // namespace lumen
