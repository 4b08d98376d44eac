/*
 * Plays a test advertisement as a routine that counts down in real time, since game time is held
 * beneath the sheet. Either way of showing it stores the callback and starts the count; closing
 * the sheet tells the callback whether the count had ended.
 */
#include "platform/ads/AdSheet.h"

#include "engine/Engine.h"

namespace lumen {

void AdSheet::Describe(Description& d) {
    StandInSheet::Describe(d);
    d.Field("status", &AdSheet::status);
    d.Field("bar", &AdSheet::bar);
    d.Field("continueButton", &AdSheet::continueButton);
    d.Field("rewardedSeconds", &AdSheet::rewardedSeconds);
    d.Field("interstitialSeconds", &AdSheet::interstitialSeconds);
    d.Handler("OnClickClose", &AdSheet::OnClickClose);
    d.Shows({"test_ad_reward_in", "test_ad_rewarded", "test_ad_ends_in", "test_ad_ended"});
}

void AdSheet::ShowRewarded(Closed closed) {
    onClosed = std::move(closed);
    StartRoutine(CountDown(rewardedSeconds, "test_ad_reward_in", "test_ad_rewarded"));
}

void AdSheet::ShowInterstitial(Closed closed) {
    onClosed = std::move(closed);
    StartRoutine(CountDown(interstitialSeconds, "test_ad_ends_in", "test_ad_ended"));
}

Routine AdSheet::CountDown(float seconds, std::string waitingKey, std::string doneKey) {
    float left = seconds;
    while (left > 0) {
        // Rounded up, so 0.2 seconds left still reads 1 and the wait never shows 0.
        status->SetText(FillIn(Localize(waitingKey), {std::to_string(static_cast<int>(std::ceil(left)))}));
        bar->fillAmount = 1 - left / seconds;
        co_await NextFrame();
        // One frame takes off at most `longestFrame`, so a long stall cannot use up the count at
        // once.
        left -= std::fmin(RealDeltaTime(), Clock::longestFrame);
    }
    // Set only after the loop, so closing early reports false.
    wasWatched = true;
    bar->fillAmount = 1;
    status->SetKey(doneKey);
    continueButton->SetActive(true);
}

void AdSheet::OnClickClose() {
    if (Close() && onClosed) onClosed(wasWatched);
}

}  // namespace lumen
