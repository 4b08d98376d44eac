#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "engine/time/Tween.h"

namespace lumen {

struct BundleDownload;
class StateMachine;
class Text;

/// Fetches one bundle while the player watches. Each retry asks the next server; closing the panel leaves
/// the download running. Its template is downloads/DownloadAssetPanel.
class DownloadAssetPanel : public Component {
public:
    static void Describe(Description& d);

    /// `callback` runs when the player leaves the panel after a complete download.
    static DownloadAssetPanel& Spawn(const Template<DownloadAssetPanel>& prefab, std::string assetLabel,
                                     Callback callback);
    /// Runs `action` at once when the bundle is there, and otherwise once a panel has fetched it.
    static void WhenInstalled(const Template<DownloadAssetPanel>& prefab, const std::string& assetLabel,
                              Callback action);
    void Init(std::string label, Callback callback);

    void OnClickDownload();
    void OnClickOpenConfirmPanel();
    void OnClickCloseConfirmPanel();
    void OnClickCloseDownload();
    void OnClickRetry();
    void OnClickComplete();

private:
    void OnStart() override;
    Routine Begin();
    Routine FollowProgress();
    void ShowPercent(float percent);
    void GlideTo(int percent, float seconds);

    Ref<Object> progressMask;
    Ref<Text> failReason;
    Ref<Text> downloadPercent;
    Ref<Object> layer2;
    Ref<Object> des;
    Ref<Object> downloadBtn;
    Sound completedSound;
    Sound failedSound;
    /// Seconds.
    int timeOut = 300;

    std::string assetLabel;
    Callback callBack;
    Ref<StateMachine> stateMachine;
    std::string lastState;
    std::shared_ptr<const BundleDownload> asyncTask;
    float originMaskWidth = 0;
    float shownPercent = 0;
    Tween glide;
    bool isClosing = false;
};

/// Scrolls the tiled picture of its object by one tile a second.
class ArrowDownload : public Component {
private:
    void OnUpdate() override;
};

}  // namespace lumen
