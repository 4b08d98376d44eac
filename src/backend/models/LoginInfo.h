#pragma once

#include <cstdint>
#include <string>

namespace lumen::Zenq {

/// The login request: the application and the device.
struct LoginInfo {
    static constexpr int osAndroid = 1;
    static constexpr int osIOS = 2;
    static constexpr int osBrowser = 3;

    /// Holds only the client's version and the time.
    LoginInfo();
    /// Describes this device.
    explicit LoginInfo(const std::string& appId);
    LoginInfo(const std::string& appId, int os);

    bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }
    bool operator==(const LoginInfo&) const = default;

    std::string appId;
    std::string deviceId;
    std::string version;
    int os = 0;
    std::string pkName;
    std::string sdkVersion;
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string operatingSystemFamily;
    std::string processorType;
    int processorCount = 0;
    /// Megabytes.
    int systemMemorySize = 0;
    std::string userClassify;
    /// UTC ticks.
    int64_t loginDate = 0;
    std::string countryCode;
    std::string installChannel;
    /// Whole hours.
    std::string utcOffset;
};

struct LoginResponse {
    /// The three tunables start as the current `Constants`.
    LoginResponse();

    std::string accessToken;
    /// UTC ticks, as is `createdAt`.
    int64_t utcTime = 0;
    std::string userId;
    int logBatchSize;
    int delayTimeSendScore;
    int delaySendTimePlay;
    bool isTest = false;
    bool isNew = false;
    bool allowTracking = false;
    /// 0 when the server does not say.
    int64_t createdAt = 0;
};

}  // namespace lumen::Zenq
