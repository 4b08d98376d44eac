/*
 * Turns tracking records and gift codes into JSON posts to the log server, and the reply to a gift
 * code into one of two callbacks. A record fills in its device fields from Settings and Device as
 * it is built; a coroutine then sends it. Tracking posts end in a log line, whereas a gift check
 * reads the reply and chooses between the pack and an error text. Gold and gems go to
 * FirebaseServiceController instead.
 */
#include "services/logserver/APIController.h"

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "foundation/data/Tables.h"
#include "foundation/remote/FirebaseServiceController.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "services/account/FacebookController.h"

namespace lumen {

LUMEN_JSON_RECORD(LevelTracking, appId, deviceId, version, os, deviceName, facebookId, firebaseId, name,
                  value, num)
LUMEN_JSON_RECORD(ZubLog, appId, deviceId, version, os, deviceName, facebookId, firebaseId, name, log,
                  iapType)

namespace {

constexpr const char* serverError = "Server error!";
constexpr int codeRefused = 1;

// Records carry this number as text, while the gift request sends it as a JSON number.
int OsNumber() {
    return App().Options().platform == Platform::Android ? 1 : 2;
}

// Joins the two without adding or dropping a slash: the paths begin with one, so the configured
// address has to end without one.
std::string AddressOf(const char* path) {
    return Use<Settings>().Address("logServer") + path;
}

// Gives no pack when `result` or `gift` is missing or the pack does not parse: the exception ends
// here, and the caller reports its general error.
std::optional<Pack> GiftIn(const Json& reply) {
    try {
        return ParseTable<Pack>(DumpJson(reply.at("result").at("gift")));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

DeviceInfoTracking::DeviceInfoTracking()
    : appId(Use<Settings>().Get("keys.logServerAppId")),
      deviceId(Use<Device>().id),
      version(Use<Device>().appVersion),
      os(std::to_string(OsNumber())),
      deviceName(Use<Device>().model) {}

LevelTracking::LevelTracking(std::string name, std::string value, int num)
    : name(std::move(name)), value(std::move(value)), num(num) {
    facebookId = FacebookController::UserIdOrNull();
    // With nobody signed in, `firebaseId` keeps the text "null" that it starts with.
    if (const auto& user = Use<Authentication>().CurrentUser()) firebaseId = user->id;
}

void APIController::TrackLevel(const LevelTracking& data) {
    PostData(DumpJson(data), AddressOf(TRACK_LEVEL_URL));
}

void APIController::LogEvent(const ZubLog& data) {
    PostData(DumpJson(data), AddressOf(LOG_URL));
}

void APIController::PostData(const std::string& request, const std::string& url) {
    StartRoutine(Post(request, url));
}

// Both strings come by value because the coroutine outlives the call in PostData: references could
// dangle while it waits for the reply.
Routine APIController::Post(std::string request, std::string url) {
    const HttpResponse response = co_await Use<HttpClient>().Send(HttpRequest::PostJson(url, request));
    if (response.IsOk()) {
        Log::Info("Form upload complete!");
    } else {
        Log::Warning("Error : {}", response.Error());
    }
}

void APIController::RedeemGiftCode(const std::string& giftCode,
                                   std::function<void(const Pack&)> successCallback,
                                   std::function<void(const std::string&)> errorCallback) {
    const DeviceInfoTracking device;
    const Json request = {
        {"appId", device.appId}, {"deviceId", device.deviceId}, {"os", OsNumber()}, {"code", giftCode}};
    StartRoutine(CheckGiftCode(DumpJson(request), std::move(successCallback), std::move(errorCallback)));
}

// The order of the branches matters. A failed request wins over whatever its body says, and a
// refusal is ruled out before `result` is read as an object with a gift, since there it holds the
// text for the player: {"code":1,"result":"Used"} ends in errorCallback("Used").
Routine APIController::CheckGiftCode(std::string request, std::function<void(const Pack&)> successCallback,
                                     std::function<void(const std::string&)> errorCallback) {
    const HttpResponse response =
        co_await Use<HttpClient>().Send(HttpRequest::PostJson(AddressOf(GIFT_CODE_URL), request));
    const Json reply = ParseJsonOrNull(response.body);
    if (!response.IsOk()) {
        Log::Warning("Error : {}", response.Error());
        errorCallback(response.Error());
    } else if (JsonMember<int>(reply, "code") == codeRefused) {
        errorCallback(JsonMember<std::string>(reply, "result", serverError));
    } else if (const auto gift = GiftIn(reply)) {
        if (IsGrantable(*gift)) {
            successCallback(*gift);
        } else {
            Log::Warning("A gift of {} items that cannot be granted was refused", gift->items.size());
            errorCallback(Localize("gift_unusable"));
        }
    } else {
        errorCallback(serverError);
    }
}

void APIController::EarnGold(const std::string& earnSource, int value) {
    FirebaseServiceController::LogGoldEarn(earnSource, value);
}

void APIController::SpendGold(const std::string& spentOn, int value) {
    FirebaseServiceController::LogGoldSpend(spentOn, value);
}

void APIController::EarnGem(const std::string& earnSource, int value) {
    FirebaseServiceController::LogGemEarn(earnSource, value);
}

void APIController::SpendGem(const std::string& spentOn, int value) {
    FirebaseServiceController::LogGemSpend(spentOn, value);
}

}  // namespace lumen
