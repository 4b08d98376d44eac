#include "backend/analytics/ZenqDuration.h"

#include <algorithm>

#include "backend/core/ZenqClient.h"
#include "engine/core/Log.h"
#include "engine/system/Preferences.h"
#include "platform/Json.h"

namespace lumen::Zenq {
namespace {

int Now() {
    const ZenqClient* client = ZenqClient::GetInstance();
    return client ? client->TimeCount() : 0;
}

}  // namespace

int ZenqDuration::WholeSeconds(double seconds) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(seconds), Limits::min(), Limits::max()));
}

ZenqDuration::Watch* ZenqDuration::Find(const std::string& key) {
    const auto found = std::ranges::find(watches, key, &Watch::key);
    return found == watches.end() ? nullptr : &*found;
}

void ZenqDuration::Start(const std::string& key) {
    if (mode == ZenqDurationMode::SingleKey) watches.clear();
    if (!Exist(key)) watches.push_back({key});
    Set(key, 0);
}

void ZenqDuration::Set(const std::string& key, int value) {
    if (Watch* watch = Find(key)) {
        watch->duration = value;
        watch->startTime = Now();
    }
}

int ZenqDuration::GetDuration(const std::string& key) {
    const Watch* watch = Find(key);
    return watch ? WholeSeconds(watch->duration + (watch->startTime ? Now() - *watch->startTime : 0)) : 0;
}

int ZenqDuration::End(const std::string& key) {
    const int duration = GetDuration(key);
    RemoveKey(key);
    return duration;
}

void ZenqDuration::RemoveKey(const std::string& key) {
    std::erase_if(watches, [&](const Watch& watch) { return watch.key == key; });
}

void ZenqDuration::OnPauseChanged(bool pause) {
    if (pause) return SaveAllData();
    InitStartTime();
}

void ZenqDuration::InitStartTime() {
    for (Watch& watch : watches) watch.startTime = Now();
}

void ZenqDuration::LoadDataFromCache() {
    const std::string text = hasSave ? Prefs().GetString(keyData) : "";
    if (text.empty()) return;
    try {
        const Json totals = ParseJson(text);
        std::vector<Watch> stored;
        for (const auto& [key, seconds] : totals.get_ref<const Json::object_t&>())
            stored.push_back({key, seconds.get<double>()});
        watches = std::move(stored);
        InitStartTime();
    } catch (const std::exception& error) {
        Log::Error("ZenqDuration From Cache: {}", error.what());
    }
}

void ZenqDuration::SaveAllData() {
    Json totals = Json::object();
    for (Watch& watch : watches) {
        watch.duration = GetDuration(watch.key);
        watch.startTime.reset();
        totals[watch.key] = watch.duration;
    }
    if (hasSave) Prefs().SetString(keyData, DumpJson(totals));
}

}  // namespace lumen::Zenq
