/*
 * Collects the events logged during a frame and posts them as JSON, in batches, when the frame
 * ends. LogEvent queues an entry, starts the posting task for the first one and then tells
 * onEvent. The task reads the settings and user properties only after the frame's end, empties the
 * queue and sends without waiting for answers.
 */
#include "platform/remote/Analytics.h"

#include "engine/Application.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"

namespace lumen {
namespace {

constexpr size_t mostEventsPerPost = 25;

Json ToJson(const Analytics::Entry& entry) {
    Json parameters = Json::object();
    for (const auto& parameter : entry.parameters) {
        std::visit([&](const auto& value) { parameters[parameter.first] = value; }, parameter.second);
    }
    return {{"name", entry.name}, {"params", parameters}};
}

}  // namespace

void Analytics::LogEvent(std::string name, Parameters parameters) {
    const Entry entry{std::move(name), std::move(parameters)};
    waiting.push_back(entry);
    // Only the first entry starts a task; later ones, also those logged by an onEvent listener,
    // join the queue until it is taken.
    if (waiting.size() == 1) PostAtEndOfFrame();
    onEvent(entry);
}

Task<> Analytics::PostAtEndOfFrame() {
    co_await EndOfFrame();
    const Settings& settings = Use<Settings>();
    const std::string& secret = settings.Get("keys.analytics");
    const std::string url =
        settings.Address("analytics") + "/mp/collect?" +
        EncodeQuery({{"firebase_app_id", settings.Get("project.appId")}, {"api_secret", secret}});
    Json body = {{"app_instance_id", Use<Device>().id}, {"user_properties", Json::object()}};
    for (const auto& [name, value] : userProperties) body["user_properties"][name]["value"] = value;

    const std::vector<Entry> entries = std::exchange(waiting, {});
    for (const Entry& entry : entries) {
        body["events"].push_back(ToJson(entry));
        // Sends when 25 events are gathered or the last entry is reached, so 60 events go out as
        // 25, 25 and 10.
        if (body["events"].size() < mostEventsPerPost && &entry != &entries.back()) continue;
        HttpRequest request = HttpRequest::PostJson(url, DumpJson(body));
        request.carriesCredential = !secret.empty();
        Use<HttpClient>().Send(std::move(request));
        body["events"].clear();
    }
}

void LogAnalytics(std::string name, Analytics::Parameters parameters) {
    Use<Analytics>().LogEvent(std::move(name), std::move(parameters));
}

}  // namespace lumen
