#include "samples/MainSampleController.h"

#include "backend/analytics/ZenqAnalytics.h"
#include "backend/core/ZenqCore.h"
#include "backend/services/ZenqApp.h"
#include "backend/services/ZenqUser.h"
#include "engine/Application.h"
#include "engine/content/Description.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/Control.h"
#include "samples/SampleConsole.h"

namespace lumen::Zenq {
namespace {

constexpr int forced = 1;
constexpr int notForced = 0;

void Open(const std::string& scene) {
    Use<World>().LoadScene(scene, LoadMode::Single);
}

}  // namespace

void MainGameUI::Describe(Description& d) {
    Component::Describe(d);
    d.Field("txtLoginStatus", &MainGameUI::txtLoginStatus);
    d.Field("txtUpdateMessage", &MainGameUI::txtUpdateMessage);
    d.Field("txtDeviceId", &MainGameUI::txtDeviceId);
    d.Field("txtOS", &MainGameUI::txtOS);
    d.Field("txtVersion", &MainGameUI::txtVersion);
    d.Field("txtPackageName", &MainGameUI::txtPackageName);
    d.Field("txtSdkVersion", &MainGameUI::txtSdkVersion);
    d.Field("txtIAPRevenue", &MainGameUI::txtIAPRevenue);
    d.Field("txtLog", &MainGameUI::txtLog);
    d.Field("btnAdsInhouse", &MainGameUI::btnAdsInhouse);
    d.Field("btnLeaderboard", &MainGameUI::btnLeaderboard);
    d.Field("btnNotification", &MainGameUI::btnNotification);
}

void MainSampleController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("gameUI", &MainSampleController::gameUI);
    d.Handler("CheckUpdate", &MainSampleController::CheckUpdate);
}

void MainSampleController::OnCreate() {
    // Play time and the first session start afresh with each visit.
    for (const char* key : {"ZenqTotalTimePlay", "is_first_session_time", "ZenqSessionTime"})
        Prefs().DeleteKey(key);
    ZenqClient::OnLoginSuccess().Add(
        *this, [this] { OnLoggedIn(); }, "MainSampleController.OnLoggedIn");
    ZenqClient::OnApiError().Add(*this, [](const std::string& url, int status, const std::string& message) {
        SampleConsole::Error(fmt::format("apiUrl: {} - {}", url, status));
        SampleConsole::Error("error: " + message);
    });
}

void MainSampleController::OnStart() {
    gameUI->btnAdsInhouse->onClick.Add(
        *this, [] { Open("SampleAdsScene"); }, "MainSampleController.OpenAds");
    gameUI->btnLeaderboard->onClick.Add(
        *this, [] { Open("LeaderBoardScene"); }, "MainSampleController.OpenLeaderboard");
    gameUI->btnNotification->onClick.Add(
        *this, [] { Open("TestNotification"); }, "MainSampleController.OpenNotification");
    ZenqCore& client = ZenqCore::Instance();
    client.SetFunctionGetAdjustId([] { return std::string("zenqiduser"); });
    client.GetConfig(Guard([this](const ConfigResponse& config) {
        ZenqCore::Instance().SetEnvironment(config.environment);
        OnConfig();
    }));
}

void MainSampleController::OnConfig() {
    const LoginInfo& login = ZenqCore::Instance().GetLoginInfo();
    gameUI->txtDeviceId->SetText("DeviceId: " + login.deviceId);
    gameUI->txtOS->SetText("OS: " + std::to_string(login.os));
    gameUI->txtVersion->SetText("Version: " + login.version);
    gameUI->txtPackageName->SetText("PackageName: " + login.pkName);
    gameUI->txtSdkVersion->SetText("SdkVersion: " + login.sdkVersion);
    CheckUpdate();
}

void MainSampleController::CheckUpdate() {
    const auto login = [] {
        ZenqCore::Instance().SetUserClassify("userA");
        ZenqCore::Instance().Init();
    };
    ZenqApp::GetUpdate("en", Guard([this, login](const UpdateInfo& info) {
                           if (info.forceUpdate == forced)
                               gameUI->txtUpdateMessage->SetText("Force: " + info.message);
                           if (info.forceUpdate == notForced)
                               gameUI->txtUpdateMessage->SetText("Not Force: " + info.message);
                           login();
                       }),
                       Guard([this, login] {
                           gameUI->txtUpdateMessage->SetText("Nothing Update");
                           login();
                       }),
                       Guard([this, login](int, const std::string& message) {
                           SampleConsole::Error(message);
                           gameUI->txtUpdateMessage->SetText("Get Update Error: " + message);
                           login();
                       }));
}

void MainSampleController::OnLoggedIn() {
    gameUI->txtLoginStatus->SetText("Zenq Logged");
    ZenqUser::GetProperties(Guard([this](const UserProperties& properties) {
                                if (properties.data) gameUI->txtIAPRevenue->SetText(*properties.data);
                            }),
                            [](int, const std::string& message) {
                                SampleConsole::Info("ZenqUser.GetProperties error: " + message);
                            });
    ZenqAnalytics::LogUserData("map_1", R"({"house":1,"leaf":2,"stone":10})");
}

void BackController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("btnBack", &BackController::btnBack);
}

void BackController::OnCreate() {
    btnBack->onClick.Add(
        *this, [] { Open("MainSampleScene"); }, "BackController.Back");
}

}  // namespace lumen::Zenq
