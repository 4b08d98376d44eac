/*
 * Sets and reads the user's properties, reports the install channel and claims notification data.
 * Properties that cannot be sent yet go into one shared Pending record, where a single routine
 * waits for login and network and then sends the newest map. Both ways of sending build their body
 * with ToRequestInfo, so the same checks apply to a map sent at once and to a kept one.
 */
#include "backend/services/ZenqUser.h"

#include <algorithm>

#include "backend/core/DomainHelper.h"
#include "backend/core/Utils.h"
#include "backend/services/Requests.h"
#include "backend/transport/JsonHelper.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"

namespace lumen::Zenq {
namespace {

/// The map that waits for a login and a network, and how many maps have been kept.
struct Pending {
    // Holds only the latest map: keeping another overwrites it without merging, so a key found
    // only in the earlier one is lost.
    PropertyMap queueParams;
    // Compared by the routine with the number it last sent; a difference means that a map is still
    // waiting.
    int generation = 0;
    RoutineHandle pendingSendRoutine;
};

std::string Url(const std::string& path) {
    return DomainHelper::FormatUrl(Use<DomainHelper>().domainZenq, path);
}

Json ToJson(const PropertyValue& value) {
    // The JSON type follows the alternative held: the integer 42 is written as 42, the text "42"
    // in quotes and a bool as true or false.
    return std::visit([](const auto& held) { return Json(held); }, value);
}

bool CanSend(const ZenqClient& client) {
    return client.IsLoggedIn() && Utils::HasNetwork();
}

/// Sends the kept map once the client can, and again for a map kept while one was on its way.
Routine IEDelaySetProperty(Ref<ZenqClient> client) {
    Pending& pending = Use<Pending>();
    // Offline, a first map makes generation 1 against sent 0, so the loop waits and sends. If a
    // second map is kept during that send, generation is 2 against sent 1 and the loop goes round
    // again. A later run starts from 0 but still sends once, because sent jumps straight to the
    // current generation.
    for (int sent = 0; sent != pending.generation;) {
        while (!CanSend(*client)) co_await NextFrame();
        // Noted before the send and not after it; otherwise a map kept during the await would
        // count as sent and never go out.
        sent = pending.generation;
        co_await client->SendRequest<std::string>(ZenqUser::ToRequestInfo(pending.queueParams), {}, {}, true);
    }
}

}  // namespace

std::string NameOf(PropertyPreset preset) {
    // The enum value is an index into the words of EnumNames, so both lists must keep the same
    // order: email is 3 and picks the fourth word. A value beyond the list makes at() throw.
    return Split(EnumNames(preset), ' ').at(static_cast<size_t>(preset));
}

RequestInfo ZenqUser::ToRequestInfo(const PropertyMap& parameters) {
    // Starts as an object so that a map with no usable entries is sent as {} and not as null.
    Json body = Json::object();
    for (const auto& [key, value] : parameters) {
        if (key.empty()) {
            LogUtil::LogError("Property name is null or empty!!");
            continue;
        }
        const Json json = ToJson(value);
        // This text serves only the check and the log line; the body gets the typed value.
        const std::string text = json.is_string() ? json.get<std::string>() : DumpJson(json);
        // Leaderboard and ranking rows carry the name and the avatar between "|" signs, where an
        // extra one would shift every part after it. Only this entry is skipped; the rest of the
        // map is still sent.
        if ((key == "name" || key == "avatar") && text.find('|') != std::string::npos) {
            LogUtil::LogError("Invalid character in " + text);
            continue;
        }
        // When a key occurs twice in the map, the later value overwrites the earlier.
        body[key] = json;
    }
    RequestInfo request(Url("/api/user/set"), "POST");
    request.SetBodyRaw(DumpJson(body));
    return request;
}

void ZenqUser::SetUserProperties(const PropertyMap& parameters) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    // Sent without callbacks, so the caller does not learn of a failure.
    if (CanSend(*client)) return Requests::Send(*client, ToRequestInfo(parameters), {}, {});

    Pending& pending = Use<Pending>();
    // The map and its number are stored before the routine starts, since a run that finds
    // generation equal to its own count ends at once.
    pending.queueParams = parameters;
    ++pending.generation;
    // At most one routine waits at a time; one that is still running notices the new map by its
    // generation.
    if (!pending.pendingSendRoutine.IsRunning())
        pending.pendingSendRoutine = client->StartRoutine(IEDelaySetProperty(*client));
}

void ZenqUser::SetUserProperties(const std::vector<Property>& properties) {
    PropertyMap parameters;
    for (const Property& property : properties) {
        const std::string key = NameOf(property.name);
        const auto same = std::ranges::find(parameters, key, &PropertyMap::value_type::first);
        if (same == parameters.end()) {
            parameters.emplace_back(key, property.value);
        } else {
            // The property keeps its first place and takes the last value: name A, lang en, name B
            // becomes name B, lang en.
            same->second = property.value;
        }
    }
    SetUserProperties(parameters);
}

void ZenqUser::GetProperties(const std::vector<PropertyPreset>& fields, RequestInfo::TextCallback onSuccess,
                             const ErrorCallback& errorCallBack) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const PropertyPreset field : fields) names.push_back(NameOf(field));
    // The names are joined first and encoded as one value, so the list stays a single query
    // parameter.
    Requests::Send(
        *client,
        RequestInfo(Url("/api/user/properties?fields=" + Requests::Encoded(Join(names, ","))), "GET"),
        std::move(onSuccess), errorCallBack);
}

void ZenqUser::GetProperties(std::function<void(const UserProperties&)> onSuccess,
                             const ErrorCallback& errorCallBack) {
    GetProperties({},
                  Requests::Reading(
                      [onSuccess = std::move(onSuccess), errorCallBack](const std::string& text) {
                          // Tested before parsing, as an empty text is not valid JSON.
                          if (text.empty()) {
                              if (errorCallBack) errorCallBack(200, "Not Found Data");
                              return;
                          }
                          const Json json = ParseJson(text);
                          UserProperties properties;
                          // A missing "data" and a null one both leave the optional empty, so the
                          // host need not tell them apart.
                          if (const auto data = json.find("data"); data != json.end() && !data->is_null())
                              properties.data = DumpJson(*data);
                          // A missing key gives ReadJson a null here, where at() would throw and
                          // lose the other figures too.
                          ReadJson(json.value("iapRevenue", Json()), properties.iapRevenue);
                          ReadJson(json.value("iapCount", Json()), properties.iapCount);
                          ReadJson(json.value("maxIAP", Json()), properties.maxIAP);
                          ReadJson(json.value("avgIAP", Json()), properties.avgIAP);
                          if (onSuccess) onSuccess(properties);
                      },
                      errorCallBack),
                  errorCallBack);
}

void ZenqUser::UpdateInstallChannel(const std::string& installChannel, const std::string& userClassify,
                                    const ErrorCallback& errorCallBack) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    // Both values are encoded, so an "&" in the channel cannot begin another parameter.
    Requests::Send(*client,
                   RequestInfo(Url("/api/user/update/install-channel?installChannel=" +
                                   Requests::Encoded(installChannel) +
                                   "&userClassify=" + Requests::Encoded(userClassify)),
                               "GET"),
                   {}, errorCallBack);
}

void ZenqNotificationData::ClaimNotificationData(
    const std::string& notificationId, std::function<void(std::optional<NotificationDataItem>)> onSuccess,
    const ErrorCallback& errorCallBack) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) {
        if (errorCallBack) errorCallBack(200, "Zenq is not Init");
        return;
    }
    Requests::Send(
        *client, RequestInfo(Url("/api/user/notification/claim/" + Requests::Encoded(notificationId)), "GET"),
        Requests::Reading(
            [onSuccess = std::move(onSuccess)](const std::string& text) {
                std::optional<NotificationDataItem> item;
                // An empty text and a JSON null give none; any other JSON value counts as a claim,
                // even {}, and its content is not passed on.
                if (!text.empty() && !ParseJson(text).is_null()) item.emplace();
                if (onSuccess) onSuccess(item);
            },
            errorCallBack),
        errorCallBack);
}

void ZenqNotificationData::ClaimNotificationDatas(
    const std::vector<std::string>& notificationIds,
    std::function<void(const std::vector<NotificationDataItem>&)> onSuccess,
    const ErrorCallback& errorCallBack) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) {
        if (errorCallBack) errorCallBack(200, "Zenq is not Init");
        return;
    }
    RequestInfo request(Url("/api/user/notification/claims"), "POST");
    request.SetBodyRaw(DumpJson(notificationIds));
    Requests::Send(*client, std::move(request),
                   Requests::Reading(
                       [onSuccess = std::move(onSuccess)](const std::string& text) {
                           std::vector<NotificationDataItem> items;
                           if (!text.empty()) {
                               const Json json = ParseJson(text);
                               // Only the number of elements matters: [{},{}] gives two items. A
                               // reply that is JSON but neither an array nor null makes get_ref
                               // throw, while null or an empty text reports an empty list.
                               if (!json.is_null()) items.resize(json.get_ref<const Json::array_t&>().size());
                           }
                           if (onSuccess) onSuccess(items);
                       },
                       errorCallBack),
                   errorCallBack);
}

}  // namespace lumen::Zenq
