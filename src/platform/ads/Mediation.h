#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/time/Task.h"

namespace lumen {

class AdSheet;

struct ImpressionData {
    std::string adNetwork;
    /// The format: "rewarded_video" or "interstitial".
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue;
};

/// The advertisement mediation service. Its advertisements are an `AdSheet`; it has some while it is
/// initialised, online and switched on in the settings.
class Mediation {
public:
    enum class RewardedEvent { Opened, Closed, Available, Unavailable, ShowFailed, Rewarded, Clicked };
    enum class InterstitialEvent { Ready, LoadFailed, Opened, Clicked, ShowSucceeded, ShowFailed, Closed };

    void Init(const std::string& appKey);
    void OnApplicationPause(bool paused) { isPaused = paused; }

    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo();

    bool IsInterstitialReady() const { return hasInterstitial && IsRewardedVideoAvailable(); }
    Task<> LoadInterstitial();
    void ShowInterstitial();

    Event<RewardedEvent> onRewardedVideo;
    Event<InterstitialEvent> onInterstitial;
    Event<const std::optional<ImpressionData>&> onImpressionData;

private:
    void ReportImpression(const std::string& format) const;

    Ref<AdSheet> sheet;
    bool isInitialised = false;
    bool isPaused = false;
    bool hasInterstitial = false;
};

}  // namespace lumen
