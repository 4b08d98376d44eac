/*
 * Fills a login request from the device, the hardware, the settings and the running platform. The
 * constructors chain, so the client's version, the time and the offset are set before any device
 * field. LoginResponse takes its starting tunables from `Constants`.
 */
#include "backend/models/LoginInfo.h"

#include "backend/core/Constants.h"
#include "backend/core/Utils.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "platform/Device.h"
#include "platform/Hardware.h"
#include "platform/Settings.h"

namespace lumen::Zenq {
namespace {

// Every platform other than iOS and the browser reports as Android, desktops included.
int OsOfPlatform() {
    switch (App().Options().platform) {
        case Platform::IOS: return LoginInfo::osIOS;
        case Platform::Browser: return LoginInfo::osBrowser;
        default: return LoginInfo::osAndroid;
    }
}

}  // namespace

LoginInfo::LoginInfo() : sdkVersion(zenqSdkVersion), loginDate(UtcNow().Ticks()) {
    // By way of minutes, because the two clocks are read an instant apart.
    const long offsetMinutes = std::lround(LocalNow().SecondsSince(UtcNow()) / 60);
    // The division drops the remainder toward zero: 330 minutes give 5, and -210 give -3.
    utcOffset = std::to_string(offsetMinutes / 60);
}

LoginInfo::LoginInfo(const std::string& appId) : LoginInfo(appId, OsOfPlatform()) {}

LoginInfo::LoginInfo(const std::string& givenAppId, int givenOs) : LoginInfo() {
    const Device& device = Use<Device>();
    const Hardware& hardware = Use<Hardware>();
    const Platform platform = App().Options().platform;
    const bool isHandheld = platform == Platform::Android || platform == Platform::IOS;

    appId = Trim(givenAppId);
    deviceId = device.id;
    version = device.appVersion;
    os = givenOs;
    // In the browser pkName stays empty.
    if (os != osBrowser) pkName = Use<Settings>().Get("project.appId");
    deviceName = hardware.name;
    deviceModel = device.model;
    deviceType = isHandheld ? "Handheld" : "Desktop";
    operatingSystemFamily = isHandheld ? "Other" : "Linux";
    processorType = hardware.processor;
    processorCount = hardware.processorCount;
    systemMemorySize = hardware.memoryMegabytes;
}

// A reply too short to carry these three leaves them at the values set here.
LoginResponse::LoginResponse()
    : logBatchSize(Use<Constants>().LogBatchSize),
      delayTimeSendScore(Use<Constants>().DelayTimeSendScore),
      delaySendTimePlay(Use<Constants>().DelaySendTimePlay) {}

}  // namespace lumen::Zenq
