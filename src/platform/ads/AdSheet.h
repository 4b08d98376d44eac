#pragma once

#include "platform/StandInSheet.h"

namespace lumen {

class Image;
class Text;

/// The test advertisement: a count-down that can be watched to its end or closed early.
class AdSheet : public StandInSheet {
public:
    /// Is told whether the count-down had ended.
    using Closed = std::function<void(bool)>;

    static void Describe(Description& d);

    void ShowRewarded(Closed closed);
    void ShowInterstitial(Closed closed);
    void OnClickClose();

private:
    Routine CountDown(float seconds, std::string waitingKey, std::string doneKey);

    Ref<Text> status;
    Ref<Image> bar;
    /// Shown once the count-down has ended.
    Ref<Object> continueButton;
    float rewardedSeconds = 5;
    float interstitialSeconds = 3;

    Closed onClosed;
    bool wasWatched = false;
};

}  // namespace lumen
