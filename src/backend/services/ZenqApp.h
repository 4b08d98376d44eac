#pragma once

#include "backend/core/ZenqClient.h"
#include "backend/models/AppInfo.h"

namespace lumen::Zenq {

/// The reports of versions, and the check for a newer application. Without a client each does nothing.
namespace ZenqApp {

/// `onSuccess` when the server answers "1"; any other answer is an error 200.
void SetSDKVersion(const SDKVersion& sdkVersion, Callback onSuccess = {}, ErrorCallback errorCallback = {});
/// An empty answer means there is nothing newer.
void GetUpdate(const std::string& lang, std::function<void(const UpdateInfo&)> onSuccess,
               Callback nothingUpdateCallBack, ErrorCallback errorCallback);

}  // namespace ZenqApp

namespace ZenqTester {

/// The integration report as it is sent.
std::string ToJson(const AppInfo& appInfo);

/// What the application is integrated with, from a test device; the answer is not read.
void SendAppInfo(AppInfo appInfo);

}  // namespace ZenqTester

/// Start-up hooks that read the settings of the kits beside the client.
namespace ZenqFacebookInfo {
void SetFacebookInfo();
std::string GetPluginVersion();
}  // namespace ZenqFacebookInfo

namespace ZenqIronsourceInfo {
void SetIronsourceInfo();
}  // namespace ZenqIronsourceInfo

}  // namespace lumen::Zenq
