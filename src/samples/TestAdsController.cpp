#include "samples/TestAdsController.h"

#include "backend/ads/ZenqAdManager.h"
#include "backend/core/ZenqCore.h"
#include "engine/content/Description.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "samples/SampleConsole.h"

namespace lumen::Zenq {
namespace {

CustomAdsController& Manager() {
    CustomAdsController* manager = CustomAdsController::Instance();
    if (!manager) throw std::runtime_error("no CustomAdsController is in the scene");
    return *manager;
}

}  // namespace

void TestAdsController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("textTime", &TestAdsController::textTime);
    d.Handler("ShowInterstitial", &TestAdsController::ShowInterstitial);
    d.Handler("ShowVideoAds", &TestAdsController::ShowVideoAds);
    d.Shows({"zenq_play_time"});
}

void TestAdsController::OnStart() {
    StartRoutine(ShowTimeEverySecond());
}

Routine TestAdsController::ShowTimeEverySecond() {
    for (;;) {
        textTime->SetText(
            FillIn(Localize("zenq_play_time"), {fmt::format("{}", ZenqCore::Instance().GetTotalTimePlay())}));
        co_await RealSeconds(1);
    }
}

void TestAdsController::ShowInterstitial() {
    ZenqCore::Instance().MarkManualPause();
    Manager().ShowInterstitial(
        [] { SampleConsole::Info("Ad Interstitial completed"); },
        [] {
            SampleConsole::Info("Ad Interstitial closed");
            ZenqCore::Instance().OnApplicationResume();
            SampleConsole::Info(fmt::format("CurrentTime: {}", ZenqCore::Instance().GetTotalTimePlay()));
        });
}

void TestAdsController::ShowVideoAds() {
    ZenqCore::Instance().MarkManualPause();
    Manager().ShowVideoAds([] { SampleConsole::Info("User nhan thuong"); },
                           [] {
                               SampleConsole::Info("Video Ad closed");
                               ZenqCore::Instance().OnApplicationResume();
                           });
}

}  // namespace lumen::Zenq
