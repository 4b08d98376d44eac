#pragma once

#include "engine/scene/Manager.h"

namespace lumen {

struct Pack;

/// What every record posted to the log server starts with.
struct DeviceInfoTracking {
    DeviceInfoTracking();

    std::string appId;
    std::string deviceId;
    std::string version;
    /// "1" on Android and "2" elsewhere.
    std::string os;
    std::string deviceName;
    std::string facebookId = "null";
    std::string firebaseId = "null";
};

/// Something that happened to a level. It also says who is signed in.
struct LevelTracking : DeviceInfoTracking {
    LevelTracking(std::string name, std::string value, int num);

    /// The level's key.
    std::string name;
    /// "start", "win", "lose", "quit" or "firstwin".
    std::string value;
    int num;
};

struct ZubLog : DeviceInfoTracking {
    ZubLog(std::string name, std::string log) : name(std::move(name)), log(std::move(log)) {}

    std::string name;
    std::string log;
    int iapType = 0;
};

/// The client of the log server. Posts are logged, never retried, and tell their caller nothing.
class APIController : public Manager<APIController> {
public:
    static constexpr const char* TRACK_LEVEL_URL = "/api/user/event";
    static constexpr const char* LOG_URL = "/api/user/log";
    static constexpr const char* GIFT_CODE_URL = "/api/giftcode/check";

    void TrackLevel(const LevelTracking& data);
    void LogEvent(const ZubLog& data);
    void PostData(const std::string& request, const std::string& url);

    /// Exactly one of the callbacks runs, whatever has become of the caller; the error is for the player. A
    /// gift that is not grantable (`IsGrantable`) is refused whole.
    void RedeemGiftCode(const std::string& giftCode, std::function<void(const Pack&)> successCallback,
                        std::function<void(const std::string&)> errorCallback);

    /// Told of each piece of furniture when it is first placed. The server has no use for that.
    void DecorTracking(const std::string& /*name*/) {}

    static void EarnGold(const std::string& earnSource, int value);
    static void SpendGold(const std::string& spentOn, int value);
    static void EarnGem(const std::string& earnSource, int value);
    static void SpendGem(const std::string& spentOn, int value);

private:
    Routine Post(std::string request, std::string url);
    Routine CheckGiftCode(std::string request, std::function<void(const Pack&)> successCallback,
                          std::function<void(const std::string&)> errorCallback);
};

}  // namespace lumen
