#pragma once

#include "engine/scene/Manager.h"
#include "foundation/bus/Message.h"

namespace lumen {

class LoadSceneController;

/// Moves the game from scene to scene, one load at a time.
class SceneController : public Manager<SceneController>, public IMessageHandle {
public:
    /// Lets time run and, unless a load is under way, starts one and sends `OnSceneLoaded`. The two flags
    /// say whether the scene that is left, and the one that is entered, come from the bundles. With the
    /// last, the curtain waits up to 2 s for `OnRoomLoaded`.
    void LoadScene(const std::string& sceneName, bool saveData, bool isCurrentAddressable,
                   bool isNextAddressable, bool waitForAssets);

    /// The two usual loads, both behind the curtain: the lobby with its room, and a level.
    void LoadMenu() { LoadScene("Menu", false, true, true, true); }
    void LoadLevelScene(const std::string& sceneName, bool saveData = false) {
        LoadScene(sceneName, saveData, true, true, false);
    }

    bool IsLoadingScene() const { return isLoadingScene; }
    void Handle(const Message&) override { shouldWaitForAssetLoading = false; }

private:
    void OnRegistration() override;
    void OnStart() override;

    Routine Run(Routine route);
    Routine BundleToBundle(std::string sceneName);
    Routine BuiltInToBuiltIn(std::string sceneName);
    Routine BuiltInToBundle(std::string sceneName);
    Routine LoadWithProgress(std::string sceneName, Ref<LoadSceneController> curtain);
    Routine FinishProgress(Ref<LoadSceneController> curtain);

    /// The bundle scene loaded last.
    Ref<Object> currentScene;
    bool isLoadingScene = false;
    bool shouldWaitForAssetLoading = false;
    /// Only the first few loads of a run are reported.
    int loadCount = 0;
};

/// Lets a button load a scene.
class SceneLoader : public Component {
public:
    static void Describe(Description& d);

    void OnClickLoadScene(const std::string& sceneName) const;
    /// Does nothing until the save has loaded.
    void OnClickSplashPlayBtn() const;

private:
    bool saveData = false;
    bool isCurrentAddressable = true;
    bool isNextAddressable = true;
};

}  // namespace lumen
