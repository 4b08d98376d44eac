/*
 * Talks to the server about two kinds of ranking events, progress and timeline, and turns its
 * compact texts into structs for the host. Claims and finished events go through the shared Claim
 * and Finishes, which tell the kinds apart by the rankingType number in the URL. Replies arrive as
 * raw records or strings; the Ranking functions split their "|" texts, and one that cannot be
 * split throws before the host is called. Only progress scores are held back by the client's
 * timer, which must be reset after a send.
 */
#include "backend/services/ZenqRanking.h"

#include <fmt/core.h>

#include "backend/core/Constants.h"
#include "backend/core/DomainHelper.h"
#include "backend/services/Requests.h"
#include "backend/transport/JsonHelper.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"

namespace lumen::Zenq {

LUMEN_JSON_RECORD(UserData, userId, userName, avatar, score, isSelf)
LUMEN_JSON_RECORD(RewardTopRawData, topRange, reward)
LUMEN_JSON_RECORD(RewardTopData, fromTop, toTop, reward)
LUMEN_JSON_RECORD(EventFinishedRawData, id, top, reward, milestones, topPlayerRawDatas)
LUMEN_JSON_RECORD(EventFinishedData, id, top, reward, milestones, topPlayerDatas)
LUMEN_JSON_RECORD(EventScoreUpdateData, eventId, score)

namespace ZenqEventProgress {
// Both forms are listed because ToEvent writes the raw one to JSON and reads the host one back.
// The two namespaces each have their own EventRawData and EventData, so each kind registers its
// own pair.
LUMEN_JSON_RECORD(EventRawData, id, scoreType, triggerPoint, eventType, endTime, endClaimTime, milestones,
                  eventName, rewards)
LUMEN_JSON_RECORD(EventData, id, scoreType, triggerPoint, eventType, endTime, endClaimTime, milestones,
                  eventName, rewards)
}  // namespace ZenqEventProgress

namespace ZenqEventTimeline {
LUMEN_JSON_RECORD(EventRawData, id, scoreType, eventType, endTime, endClaimTime, milestones, rewards)
LUMEN_JSON_RECORD(EventData, id, scoreType, eventType, endTime, endClaimTime, milestones, rewards)
}  // namespace ZenqEventTimeline

namespace {

// Sent as rankingType. Swapping these two numbers would send one kind's claims and scores as the
// other's.
constexpr int progressType = 2;
constexpr int timelineType = 1;
constexpr size_t userParts = 4;

std::string Url(const std::string& path) {
    return DomainHelper::FormatUrl(Use<DomainHelper>().domainGame, path);
}

std::vector<RewardTopData> ToRewards(const std::vector<RewardTopRawData>& raw) {
    std::vector<RewardTopData> rewards;
    for (const RewardTopRawData& reward : raw) rewards.push_back(Ranking::ToReward(reward));
    return rewards;
}

/// The copy of an event for the host, whose rewards are read; the two kinds share their other fields.
template <template <class> class Event>
Event<RewardTopData> ToEvent(const Event<RewardTopRawData>& raw) {
    // Going through JSON copies the shared fields without naming them, so a new field is carried
    // over once it is in the struct and in both of its LUMEN_JSON_RECORD lists. The rewards are
    // taken out first because a raw reward has topRange where the host's has fromTop and toTop;
    // they are converted one by one below.
    Json json = raw;
    json.erase("rewards");
    Event<RewardTopData> event = ParseRecord<Event<RewardTopData>>(DumpJson(json));
    event.rewards = ToRewards(raw.rewards);
    return event;
}

/// Throws, and so fails the request, for a reply that is not such an array.
template <class Item, class Raw>
std::vector<Item> ReadArray(const std::string& text, Item (*convert)(const Raw&)) {
    // Item and Raw follow from the function passed in: &Ranking::ToFinished reads
    // EventFinishedRawData and yields EventFinishedData. The server's order is kept, and the first
    // element that convert rejects discards the whole list.
    std::vector<Item> items;
    for (const Raw& raw : JsonHelper::ArrayFromJson<Raw>(text)) items.push_back(convert(raw));
    return items;
}

UserData UserOf(const std::string& raw) {
    return Ranking::ToUser(raw);
}

void Claim(int type, const std::string& eventId, Callback onSuccess, ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    // The id becomes part of the path, so it is encoded to keep a "/" or "?" inside it from
    // changing the route. With type 2 and the id "e5" the path is
    // /api/sdk/ranking/claim/e5?rankingType=2. The error callback is copied, not moved, as both
    // WhenDone and Send take it.
    Requests::Send(*client,
                   RequestInfo(Url(fmt::format("/api/sdk/ranking/claim/{}?rankingType={}",
                                               Requests::Encoded(eventId), type)),
                               "GET"),
                   Requests::WhenDone(std::move(onSuccess), errorCallback), errorCallback);
}

void Finishes(int type, std::function<void(const std::vector<EventFinishedData>&)> onComplete,
              ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    Requests::Send(
        *client, RequestInfo(Url(fmt::format("/api/sdk/ranking/finishes?rankingType={}", type)), "GET"),
        [onComplete = std::move(onComplete)](const std::string& text) {
            // The list is complete before the host hears of it, so one unreadable player or event
            // means no call to onComplete.
            const auto events = ReadArray(text, &Ranking::ToFinished);
            if (onComplete) onComplete(events);
        },
        std::move(errorCallback));
}

}  // namespace

RewardTopData Ranking::ToReward(const RewardTopRawData& raw) {
    const std::vector<std::string> parts = Split(raw.topRange, '|');
    // "1|3" gives the ranks 1 to 3, while "5" has a single part and throws. Parts after the second
    // are ignored, and a bound that is not a number becomes 0.
    if (parts.size() < 2) throw std::runtime_error("a rank range lacks its \"|\": " + raw.topRange);
    return {ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0), raw.reward};
}

UserData Ranking::ToUser(const std::string& raw) {
    const std::vector<std::string> parts = Split(raw, '|');
    if (parts.size() < userParts) throw std::runtime_error("a player's row has too few parts: " + raw);
    // "u1|An|a.png|120" is another player with a score of 120; "u1|An|a.png|120|0" is the player's
    // own row. Here the mere presence of a fifth part decides, whatever it holds, unlike the
    // global leaderboard, which compares its mark with "0".
    return {parts[0], parts[1], parts[2], ParseInt(parts[3]).value_or(0), parts.size() > userParts};
}

EventFinishedData Ranking::ToFinished(const EventFinishedRawData& raw) {
    EventFinishedData event{raw.id, raw.top, raw.reward, raw.milestones, {}};
    for (const std::string& player : raw.topPlayerRawDatas) event.topPlayerDatas.push_back(ToUser(player));
    return event;
}

bool ZenqClient::IsAllowSendScore() const {
    // The bound is inclusive: a timer standing exactly at the delay already allows a send.
    return timeSendScore >= Use<Constants>().DelayTimeSendScore;
}

void ZenqEventProgress::GetEventData(const std::string& triggerPoint,
                                     std::function<void(const EventData&)> onEventExist,
                                     ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    RequestInfo request(Url(fmt::format("/api/sdk/ranking/events?rankingType={}&triggerPoint={}",
                                        progressType, Requests::Encoded(triggerPoint))),
                        "GET");
    // The answer is a single optional event and not an array as for the timeline, so it is
    // requested as a typed record.
    client->StartRoutine(client->SendRequest<EventRawData>(
        std::move(request),
        [onEventExist = std::move(onEventExist)](const std::optional<EventRawData>& raw) {
            // The conversion runs only for an event that exists and has a listener; without a
            // callback its reward ranges are not read at all.
            if (raw && onEventExist) onEventExist(ToEvent<Event>(*raw));
        },
        std::move(errorCallback), true));
}

void ZenqEventProgress::UpdateScore(const std::string& eventId, int score) {
    ZenqClient* client = ZenqClient::GetInstance();
    // A dropped score is neither kept nor reported to the caller. Dropping it does not restart the
    // interval either, since the reset below is reached only after a send.
    if (!client || !client->IsAllowSendScore()) return;
    RequestInfo request(Url(fmt::format("/api/sdk/ranking/updatescore?rankingType={}", progressType)),
                        "POST");
    // The request has to be resolved with its score before the next line moves it away.
    client->GetRequestResolver().Resolve(request, Json(EventScoreUpdateData{eventId, score}));
    Requests::Send(*client, std::move(request), {}, {});
    // Reset without waiting for the answer, so a request that fails uses up the interval as well.
    client->ResetTimeSendScore();
}

void ZenqEventProgress::ClaimReward(const std::string& eventId, Callback onSuccess,
                                    ErrorCallback errorCallback) {
    Claim(progressType, eventId, std::move(onSuccess), std::move(errorCallback));
}

void ZenqEventProgress::GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                                        ErrorCallback errorCallback) {
    Finishes(progressType, std::move(onComplete), std::move(errorCallback));
}

void ZenqEventTimeline::GetActiveEventsData(double ratingPoint,
                                            std::function<void(const std::vector<EventData>&)> onComplete,
                                            ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    Requests::Send(
        *client,
        RequestInfo(Url(fmt::format("/api/sdk/ranking/events?rankingType={}&ratingPoint={}", timelineType,
                                    Requests::Encoded(ratingPoint))),
                    "GET"),
        [onComplete = std::move(onComplete)](const std::string& text) {
            // An empty array still reaches onComplete, as an empty list, whereas GetEventData
            // stays silent when there is no event.
            const auto events = ReadArray(text, &ToEvent<Event>);
            if (onComplete) onComplete(events);
        },
        std::move(errorCallback));
}

void ZenqEventTimeline::UpdateScoreAndGetLeaderBoard(
    const std::string& eventId, int score, std::function<void(const std::vector<UserData>&)> onComplete,
    ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    // The score travels in the query and the POST has no body; the answer is the board itself, an
    // array of player rows. IsAllowSendScore is not asked and the timer not reset, so these calls
    // neither wait for the progress interval nor use it up.
    Requests::Send(
        *client,
        RequestInfo(Url(fmt::format("/api/sdk/ranking/leaderboard/{}?score={}&rankingType={}",
                                    Requests::Encoded(eventId), score, timelineType)),
                    "POST"),
        [onComplete = std::move(onComplete)](const std::string& text) {
            const auto players = ReadArray(text, &UserOf);
            if (onComplete) onComplete(players);
        },
        std::move(errorCallback));
}

void ZenqEventTimeline::ClaimReward(const std::string& eventId, Callback onSuccess,
                                    ErrorCallback errorCallback) {
    Claim(timelineType, eventId, std::move(onSuccess), std::move(errorCallback));
}

void ZenqEventTimeline::GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                                        ErrorCallback errorCallback) {
    Finishes(timelineType, std::move(onComplete), std::move(errorCallback));
}

}  // namespace lumen::Zenq
