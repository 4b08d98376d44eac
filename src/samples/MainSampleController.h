#pragma once

#include "engine/scene/Component.h"

namespace lumen {
class Button;
class Text;
}  // namespace lumen

namespace lumen::Zenq {

/// The main sample's texts and buttons.
class MainGameUI : public Component {
public:
    static void Describe(Description& d);

    Ref<Text> txtLoginStatus, txtUpdateMessage, txtDeviceId, txtOS, txtVersion, txtPackageName, txtSdkVersion,
        txtIAPRevenue, txtLog;
    Ref<Button> btnAdsInhouse, btnLeaderboard, btnNotification;
};

/// Starts the client by hand: configuration, update check, user class, login, then the user's properties.
class MainSampleController : public Component {
public:
    static void Describe(Description& d);

    void CheckUpdate();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnConfig();
    void OnLoggedIn();

    Ref<MainGameUI> gameUI;
};

/// Its button goes back to the main sample.
class BackController : public Component {
public:
    static void Describe(Description& d);

private:
    void OnCreate() override;

    Ref<Button> btnBack;
};

}  // namespace lumen::Zenq
