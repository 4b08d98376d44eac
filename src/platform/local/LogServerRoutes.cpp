// The log server: level events, log lines and gift codes.

#include <algorithm>

#include "engine/core/Strings.h"
#include "platform/Json.h"
#include "platform/local/LocalServices.h"

namespace lumen {
namespace {

using Call = LocalServices::Call;

HttpResponse Record(LocalServices& services, const Call& call, const std::string& journal) {
    const Json entry = call.Body();
    // False for a body that is not an object too, so text that is not JSON gets this 400.
    // Otherwise the whole body is journalled.
    if (!entry.contains("deviceId")) return LocalServices::Refuse(400, "A device is needed");
    services.Journal(journal, entry);
    return LocalServices::Reply({{"code", 0}});
}

/// Each code of gift_codes.json is good once on each device, in either case.
HttpResponse CheckGiftCode(LocalServices& services, const Call& call) {
    const Json body = call.Body();
    // " Gift10 " becomes "gift10". A missing or non-text code throws, which Handle answers with
    // 400.
    const std::string code = ToLower(std::string(Trim(body.at("code").get<std::string>())));
    // A refusal is still HTTP 200; the client has to tell by code 1 instead of 0.
    const auto refuse = [](const char* why) { return LocalServices::Reply({{"code", 1}, {"result", why}}); };

    const Json gifts = services.Load("gift_codes");
    for (const auto& [name, gift] : gifts.items()) {
        if (ToLower(name) != code) continue;
        Json redeemed = services.Load("redeemed_gift_codes");
        // Filed under the lower-case code, so another spelling counts as the same gift. A first
        // use creates a null here, which counts as empty and becomes an array on push_back.
        Json& devices = redeemed[code];
        if (std::count(devices.begin(), devices.end(), body.at("deviceId")) > 0)
            return refuse("This code has already been used.");
        devices.push_back(body.at("deviceId"));
        // Stored before the reply: if this throws, no gift is handed out.
        services.Store("redeemed_gift_codes", redeemed);
        return LocalServices::Reply({{"code", 0}, {"result", {{"gift", gift}}}});
    }
    return refuse("This code is not valid.");
}

}  // namespace

void AddLogServerRoutes(LocalServices& services) {
    // Lambdas that capture nothing convert to the plain function pointer that Handler is, and each
    // supplies its journal's name.
    services.Route("POST", "/logServer/api/user/event",
                   [](LocalServices& s, const Call& call) { return Record(s, call, "level_events"); });
    services.Route("POST", "/logServer/api/user/log",
                   [](LocalServices& s, const Call& call) { return Record(s, call, "log_lines"); });
    services.Route("POST", "/logServer/api/giftcode/check", CheckGiftCode);
}

}  // namespace lumen
