/*
 * Leads the player through the download of one bundle: ask, follow, then offer a retry or finish.
 * The download itself belongs to the monitor, and the panel only holds a pointer to it, which
 * Begin fetches a frame after the start and OnClickRetry replaces. FollowProgress polls it once a
 * second, moves the bar and at the end switches the state machine to the retry or the completed
 * state. Closing stops the panel's routines but not the download, and the callback runs only
 * through OnClickComplete.
 */
#include "services/assets/DownloadAssetPanel.h"

#include "engine/Engine.h"
#include "platform/bundles/AssetBundles.h"
#include "platform/remote/Analytics.h"
#include "services/assets/AddressableAssetBundleMonitor.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

using Monitor = AddressableAssetBundleMonitor;

constexpr int complete = 100;
/// Without any progress the bar still creeps this far, a point a second.
constexpr int furthestCreep = 90;

// Seconds.
constexpr float stepGlide = 0.75f;
constexpr float lastGlide = 1.5f;
constexpr float closing = 0.35f;

}  // namespace

void DownloadAssetPanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("progressMask", &DownloadAssetPanel::progressMask);
    d.Field("failReason", &DownloadAssetPanel::failReason);
    d.Field("downloadPercent", &DownloadAssetPanel::downloadPercent);
    d.Field("layer2", &DownloadAssetPanel::layer2);
    d.Field("des", &DownloadAssetPanel::des);
    d.Field("downloadBtn", &DownloadAssetPanel::downloadBtn);
    d.Field("completedSound", &DownloadAssetPanel::completedSound);
    d.Field("failedSound", &DownloadAssetPanel::failedSound);
    d.Field("timeOut", &DownloadAssetPanel::timeOut);
    d.Handler("OnClickDownload", &DownloadAssetPanel::OnClickDownload);
    d.Handler("OnClickOpenConfirmPanel", &DownloadAssetPanel::OnClickOpenConfirmPanel);
    d.Handler("OnClickCloseConfirmPanel", &DownloadAssetPanel::OnClickCloseConfirmPanel);
    d.Handler("OnClickCloseDownload", &DownloadAssetPanel::OnClickCloseDownload);
    d.Handler("OnClickRetry", &DownloadAssetPanel::OnClickRetry);
    d.Handler("OnClickComplete", &DownloadAssetPanel::OnClickComplete);
    d.Shows({"download_timed_out"});
}

DownloadAssetPanel& DownloadAssetPanel::Spawn(const Template<DownloadAssetPanel>& prefab,
                                              std::string assetLabel, Callback callback) {
    DownloadAssetPanel& panel = prefab.Instantiate();
    panel.Init(std::move(assetLabel), std::move(callback));
    return panel;
}

void DownloadAssetPanel::WhenInstalled(const Template<DownloadAssetPanel>& prefab,
                                       const std::string& assetLabel, Callback action) {
    if (Use<AssetBundles>().IsInstalled(assetLabel)) {
        action();
    } else {
        Spawn(prefab, assetLabel, std::move(action));
    }
}

void DownloadAssetPanel::Init(std::string label, Callback callback) {
    assetLabel = std::move(label);
    callBack = std::move(callback);
}

void DownloadAssetPanel::OnStart() {
    stateMachine = Owner().Get<StateMachine>();
    // Taken before ShowPercent first narrows the mask, since every later width is a share of this
    // one.
    originMaskWidth = progressMask->size.x;
    LogAnalytics("start_download_assets", {{assetLabel, 0}});
    StartRoutine(Begin());
}

Routine DownloadAssetPanel::Begin() {
    co_await NextFrame();
    // The download starts, or a running prefetch is joined, before the player has pressed
    // anything. Until this line has run asyncTask is empty, and OnClickDownload ignores the press.
    asyncTask = Monitor::Instance().DownloadAssetByLabel(assetLabel, false);
}

void DownloadAssetPanel::OnClickDownload() {
    if (!asyncTask) return;
    lastState = stateMachine->CurrentState()->name;
    des->SetActive(false);
    layer2->SetActive(true);
    downloadBtn->SetActive(false);
    StartRoutine(FollowProgress());
}

Routine DownloadAssetPanel::FollowProgress() {
    const double start = GameTime();
    int elapsed = 0;
    int secondsWithProgress = 0;
    int target = 0;
    float lastProgress = asyncTask->progress;
    // A glide left over from the attempt before would pull the bar away from 0 again.
    glide.Stop();
    ShowPercent(0);
    do {
        elapsed = std::min(elapsed + 1, furthestCreep);
        // The larger of real and pretended progress: in the third second a progress of 0.02 shows
        // 3, and one of 0.5 shows 50.
        target = std::max(static_cast<int>(asyncTask->progress * complete), elapsed);
        GlideTo(target, stepGlide);
        co_await Seconds(1);
        if (asyncTask->progress > lastProgress) {
            lastProgress = asyncTask->progress;
            // Each second that brings progress moves the time limit out by one, as do the first 90
            // seconds in any case. With a timeOut of 300, a download that never moves is given up
            // after about 390 seconds, while a slow but steady one is left to go on. The loop body
            // runs at least once, so even a finished download is followed for a second.
            ++secondsWithProgress;
        }
    } while (!asyncTask->isDone && GameTime() - start <= timeOut + elapsed + secondsWithProgress);

    if (!asyncTask->HasSucceeded()) {
        // A download still running at this point can only have run out of time. It is not stopped
        // here and has no error text of its own, hence the separate reason.
        const bool hasTimedOut = !asyncTask->isDone;
        Monitor::ReportFailure("failed_download_assets", assetLabel, GameTime() - start,
                               hasTimedOut ? "Request timeout" : asyncTask->error);
        stateMachine->ChangeState("DownloadRetryState");
        failReason->SetText(hasTimedOut ? Localize("download_timed_out") : asyncTask->error);
        PlaySfx(failedSound);
        co_return;
    }
    // The target was set before the last wait. If the download stood at 40 percent then and
    // finished during that second, the bar still has to travel from 40 to 100.
    if (target < complete) {
        GlideTo(complete, lastGlide);
        co_await Seconds(lastGlide);
    }
    // Done only after a success, so that later starts go straight to the server that has delivered
    // the bundle.
    Monitor::Instance().StoreRemoteBundleIndex(assetLabel);
    stateMachine->ChangeState("DownloadCompletedState");
    PlaySfx(completedSound);
    LogAnalytics("completed_download_assets", {{assetLabel, GameTime() - start}});
}

// Keeps the shown value so that the next glide starts where the bar stands. A mask 400 wide is 100
// wide at 25 percent, and the text drops the fraction: 33.7 reads "33%".
void DownloadAssetPanel::ShowPercent(float percent) {
    shownPercent = percent;
    progressMask->size.x = originMaskWidth * percent / complete;
    downloadPercent->SetText(fmt::format("{}%", static_cast<int>(percent)));
}

void DownloadAssetPanel::GlideTo(int percent, float seconds) {
    glide = Tween::Value(*this, shownPercent, static_cast<float>(percent), seconds,
                         [this](float shown) { ShowPercent(shown); });
}

// The old routine has to stop first, or two of them would move the same bar. The index is raised
// before the new download is requested, so that its address leads to the next server. The reset is
// needed because a download that timed out carries no error and would otherwise be handed back.
void DownloadAssetPanel::OnClickRetry() {
    StopAllRoutines();
    Monitor::Instance().IncreaseRemoteBundleIndex(assetLabel);
    LogAnalytics("start_download_assets", {{assetLabel, 0}});
    asyncTask = Monitor::Instance().DownloadAssetByLabel(assetLabel, true);
    stateMachine->ChangeState("DownloadConfirmState");
    StartRoutine(FollowProgress());
}

void DownloadAssetPanel::OnClickOpenConfirmPanel() {
    lastState = stateMachine->CurrentState()->name;
    stateMachine->ChangeState("DownloadQuitState");
}

void DownloadAssetPanel::OnClickCloseConfirmPanel() {
    stateMachine->ChangeState(lastState);
}

void DownloadAssetPanel::OnClickCloseDownload() {
    // Stays set while the panel fades out, so a second tap on the complete button in that time
    // cannot run the callback again.
    isClosing = true;
    StopAllRoutines();
    stateMachine->CurrentState()->Get<Animator>().Play("Disappear");
    Tween::Call(*this, closing, [this] { Owner().Destroy(); });
}

void DownloadAssetPanel::OnClickComplete() {
    if (isClosing) return;
    // First, because the callback may start to take the scene away.
    OnClickCloseDownload();
    if (callBack) callBack();
}

void ArrowDownload::OnUpdate() {
    Image& strip = Owner().Get<Image>();
    const float tileWidth = strip.sprite->size.x;
    // The remainder keeps the offset within one tile, where the picture looks the same: with a
    // tile of 64, an offset of 60 moved by 6.4 becomes 2.4.
    strip.offset.x = std::fmod(strip.offset.x + tileWidth * DeltaTime(), tileWidth);
}

}  // namespace lumen
