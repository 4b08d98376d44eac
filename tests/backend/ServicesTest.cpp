/*
 * Runs the Zenq services inside a launched game and checks what their callbacks report, both from
 * the local server and from canned answers put in its place. The fixture logs in first and forgets
 * those requests, so a test inspects its own traffic. Callbacks append short notes ending in a
 * semicolon to one shared string, which Heard hands over and empties, so a table of cases can
 * compare plain text. Rows of a table run in order against the same server state, so a claim or a
 * posted score changes what later rows expect. The last two tests call parsing and comparison
 * directly, without a game.
 */
#include "backend/ZenqTest.h"
#include "backend/services/ZenqApp.h"
#include "backend/services/ZenqLeaderboard.h"
#include "backend/services/ZenqRanking.h"
#include "backend/services/ZenqUser.h"
#include "platform/Json.h"

namespace lumen::Zenq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The client's services against the local ones, and against answers that go wrong.
class ZenqServices : public ZenqTest {
protected:
    void SetUp() override { Settle(); }

    /// What the callbacks heard after `call`, with `answer` in the server's place when it is given.
    std::string Heard(const std::function<void()>& call, const std::string& path = "",
                      std::optional<HttpResponse> answer = {}) {
        // An answer needs a non-empty path with it: paths are matched as parts of the address, and
        // an empty one would match every request.
        if (answer) answers[path] = *answer;
        call();
        // Replies arrive while the game runs, so the wait must come before the text is taken and
        // before the canned answer is removed.
        Play("wait 2.5");
        // Removes the entry even if the test itself had placed one under the same path, so the
        // next call meets the local server again.
        answers.erase(path);
        // Hands over the notes and leaves the string empty in one step. Without that, the next
        // case would also see the text of this one.
        return std::exchange(heard, "");
    }
    ErrorCallback OnError() {
        // An empty message still leaves the space before the semicolon, which is why some cases
        // expect "error 200 ;".
        return [this](int status, const std::string& message) {
            heard += fmt::format("error {} {};", status, message);
        };
    }
    Callback OnDone() {
        return [this] { heard += "done;"; };
    }
    void Note(const std::string& text) { heard += text + ";"; }

    std::string heard;
};

// The text in Message is what the error callback should pass on, together with the status: "error
// 409 Taken;".
const HttpResponse refusal{409, R"({"Message":"Taken"})"};
// The status reports success, so the failure has to come from reading the body. The status
// reported for it differs by service: 200 for a notification claim, 500 for the leaderboard.
const HttpResponse garbage{200, "<html>"};

TEST_F(ZenqServices, ALoginReportsTheVersionsAndATestDeviceItsIntegrationFirst) {
    // Keeps the order of sending and skips other addresses, so one ElementsAre checks order,
    // number and kind of the reports together.
    const auto reports = [&] {
        std::vector<std::string> paths;
        for (const HttpRequest& request : requests) {
            for (const char* path : {"/api/app/setSDKVersion", "/api/tester/check/appinfo"}) {
                if (request.url.ends_with(path)) paths.emplace_back(path);
            }
        }
        return paths;
    };
    EXPECT_THAT(RequestsTo("/api/tester/"), IsEmpty());
    Client().SetAdmobInfo({"admob-app", {}}, "2.0");
    Client().Init();
    Play("wait 1");
    EXPECT_THAT(reports(), ElementsAre("/api/app/setSDKVersion"));
    // The "2.0" given with the AdMob info comes back as admobSdk, while versions that are not
    // known are sent as empty strings rather than left out.
    const Json versions = ParseJson(RequestsTo("/api/app/setSDKVersion").at(0).body);
    EXPECT_EQ(DumpJson(versions),
              R"({"zenqSdk":"1.2.3.8","adjustSdk":"","ironSourceSdk":"8.4.0","maxSdk":"",)"
              R"("admobSdk":"2.0","firebaseSdk":"","facebookSdk":"18.0.0","unityVersion":"Lumen 1.0"})");

    // The stored login marks this as a test device. Both it and the settings must be in place
    // before the restart, since the settings are laid over the resource only when the game starts.
    ReplaceFile(PathOf("services/zenq_login.json"), R"({"isTest":true})");
    UseSettings(R"({"appId":"lumenstay","logRuntime":true})");
    Play("restart\nwait 11");
    // The requests were not cleared, so the first entry is still the report from before the
    // restart. The restart adds the integration and then the versions.
    EXPECT_THAT(reports(),
                ElementsAre("/api/app/setSDKVersion", "/api/tester/check/appinfo", "/api/app/setSDKVersion"));
    const Json integration = ParseJson(RequestsTo("/api/tester/check/appinfo").at(0).body);
    EXPECT_EQ(integration["facebookInfo"]["clientToken"], "0f5c2b7a9e8d4c31");
    EXPECT_EQ(integration["packageName"], "com.velora.lumenstay");
    EXPECT_EQ(Logged("0f5c2b7a9e8d4c31"), 0) << "the integration report holds keys";
    // Shows that the log does carry the version report, so the zero count above is not merely the
    // result of logging being off.
    EXPECT_GT(Logged("\"zenqSdk\""), 0);
}

TEST_F(ZenqServices, TheVersionReportAndTheUpdateCheckTellEachOutcome) {
    const auto report = [&] { ZenqApp::SetSDKVersion(Client().GetSDKVersion(), OnDone(), OnError()); };
    const auto check = [&] {
        ZenqApp::GetUpdate(
            "en",
            [this](const UpdateInfo& info) {
                Note(fmt::format("update {} {}", info.forceUpdate, info.version));
            },
            [this] { Note("nothing"); }, OnError());
    };
    // An empty answer leaves the local server to reply. For the update check an empty body means
    // there is nothing to update, while "{}" is a valid update with an empty version, and a body
    // that can't be parsed is an error even with status 200.
    const std::tuple<std::function<void()>, const char*, std::optional<HttpResponse>, const char*> cases[] = {
        {report, "setSDKVersion", {}, "done;"},
        {report, "setSDKVersion", HttpResponse{200, "0"}, "error 200 ;"},
        {report, "setSDKVersion", refusal, "error 409 Taken;"},
        {check, "getUpdate", {}, "update 0 1.1.0;"},
        {check, "getUpdate", HttpResponse{200, ""}, "nothing;"},
        {check, "getUpdate", HttpResponse{200, "{}"}, "update 0 ;"},
        {check, "getUpdate", refusal, "error 409 Taken;"},
        {check, "getUpdate", garbage, "error 200 "},
    };
    // Looks for a part of the text because the parser's own message follows "error 200 " and is
    // not pinned down here.
    for (const auto& [call, path, answer, expected] : cases)
        EXPECT_THAT(Heard(call, path, answer), HasSubstr(expected)) << path;
    const Json asked = ParseJson(RequestsTo("getUpdate").at(0).body);
    EXPECT_EQ(DumpJson(asked),
              R"({"appId":"lumenstay","os":1,"version":"1.0.0","lang":"en","sdkVersion":"1.2.3.8"})");
}

TEST_F(ZenqServices, PropertiesAreKeptAndReadBack) {
    // Two of the four entries are unusable: a value containing "|" and an empty name. Each is
    // logged once and dropped, and the other two still go out together.
    ZenqUser::SetUserProperties(PropertyMap{{"name", std::string("Ana|x")},
                                            {"", int64_t{3}},
                                            {"lang", std::string("vi")},
                                            {"scene", int64_t{4}}});
    // The name is given twice in one list, and the later value wins: "Ana B" is what the server
    // returns below.
    ZenqUser::SetUserProperties(std::vector<Property>{{PropertyPreset::name, std::string("Ana")},
                                                      {PropertyPreset::email, true},
                                                      {PropertyPreset::name, std::string("Ana B")}});
    Play("wait 1");
    EXPECT_EQ(Logged("Invalid character in Ana|x"), 1);
    EXPECT_EQ(Logged("Property name is null or empty!!"), 1);
    // The first request belongs to the map. The number 4 travels as a number, not as text.
    EXPECT_EQ(RequestsTo("/api/user/set").at(0).body, R"({"lang":"vi","scene":4})");

    // Asks for chosen fields and receives the reply as text, while the other form below receives a
    // parsed record. Their failures therefore differ.
    const auto read = [&] {
        ZenqUser::GetProperties(
            {PropertyPreset::name, PropertyPreset::lang}, [this](const std::string& text) { Note(text); },
            OnError());
    };
    const auto record = [&] {
        ZenqUser::GetProperties([this](const UserProperties& got) { Note(got.data.value_or("none")); },
                                OnError());
    };
    // The parsed form has more ways to fail: an empty body is reported as missing data, and a
    // count sent as text is a parse error, both under status 200.
    const std::tuple<std::function<void()>, std::optional<HttpResponse>, const char*> cases[] = {
        {read, {}, R"({"data":{"lang":"vi","name":"Ana B"},"iapRevenue":0)"},
        {read, refusal, "error 409 Taken;"},
        {record, {}, R"({"lang":"vi","scene":4,"name":"Ana B","email":true};)"},
        {record, HttpResponse{200, ""}, "error 200 Not Found Data;"},
        {record, HttpResponse{200, R"({"iapCount":"x"})"}, "error 200 "},
        {record, garbage, "error 200 "},
        {record, refusal, "error 409 Taken;"},
    };
    for (const auto& [call, answer, expected] : cases)
        EXPECT_THAT(Heard(call, "/api/user/properties", answer), HasSubstr(expected));
    // The comma between the two field names is percent-encoded, and the names keep the order in
    // which they were asked for.
    EXPECT_THAT(RequestsTo("/api/user/properties").at(0).url, testing::EndsWith("?fields=name%2Clang"));
}

TEST_F(ZenqServices, AMapKeptWhileOfflineIsSentOnceAndALaterOneWhileItTravelsToo) {
    const auto sent = [&] {
        std::vector<std::string> bodies;
        for (const HttpRequest& request : RequestsTo("/api/user/set")) bodies.push_back(request.body);
        return bodies;
    };
    Play("offline");
    ZenqUser::SetUserProperties(PropertyMap{{"lang", std::string("vi")}});
    // Replaces the map kept a line earlier instead of merging with it, so only the email is sent
    // once the connection returns.
    ZenqUser::SetUserProperties(PropertyMap{{"email", std::string("a")}});
    Play("wait 1\nonline\nwait 1");
    EXPECT_THAT(sent(), ElementsAre(R"({"email":"a"})"));

    // An empty response is a server that stays silent, so the next map remains under way with no
    // reply.
    answers["/api/user/set"] = {};
    Play("offline");
    ZenqUser::SetUserProperties(PropertyMap{{"lang", std::string("en")}});
    // Half a second online is enough to send "en" but brings no answer, so "fr" is set while "en"
    // is still travelling.
    Play("online\nwait 0.5\noffline");
    ZenqUser::SetUserProperties(PropertyMap{{"lang", std::string("fr")}});
    Play("wait 3\nonline\nwait 3");
    // The list has grown since the first check. "en" appears once although it was never answered,
    // and "fr" is not lost to the map sent before it.
    EXPECT_THAT(sent(), ElementsAre(R"({"email":"a"})", R"({"lang":"en"})", R"({"lang":"fr"})"));
}

TEST_F(ZenqServices, TheInstallChannelAndTheAttributionIdBecomeProperties) {
    Client().SetInstallChannel("ads & more");
    Client().SetFunctionGetAdjustId([] { return std::string("zenq id"); });
    // The id is fetched through the function and sent some time later, not at the moment the
    // function is set, so the game has to run on for a while.
    Play("wait 31");
    // Spaces and the ampersand must be encoded. A bare "&" would end the value at "ads " and start
    // another parameter.
    EXPECT_THAT(RequestsTo("/api/user/update/install-channel").at(0).url,
                testing::EndsWith("?installChannel=ads%20%26%20more&userClassify="));
    EXPECT_EQ(RequestsTo("/api/user/set").at(0).body, R"({"zenqid":"zenq id"})");

    // There is no callback for success, so a call that works leaves the text empty.
    const auto update = [&] { ZenqUser::UpdateInstallChannel("store", "userA", OnError()); };
    const std::pair<std::optional<HttpResponse>, const char*> cases[] = {
        {{}, ""},
        {refusal, "error 409 Taken;"},
    };
    for (const auto& [answer, expected] : cases)
        EXPECT_EQ(Heard(update, "install-channel", answer), expected);
}

TEST_F(ZenqServices, ANotificationIsClaimedOnce) {
    const auto one = [&](const std::string& id) {
        // The id is copied into both lambdas because they run after this helper has returned. A
        // reference to its parameter would dangle.
        return [this, id] {
            ZenqNotificationData::ClaimNotificationData(
                id, [this](std::optional<NotificationDataItem> item) { Note(item ? "item" : "none"); },
                OnError());
        };
    };
    // Claims three ids together, one of which the table has already claimed singly by then.
    const auto many = [&] {
        ZenqNotificationData::ClaimNotificationDatas(
            {"b2e94f1a0d53c8e7a6f0219d", "e07c3b95a1d84f26c9e0b573", "3f8a0e6d2c9b7415e0a3d6c8"},
            [this](const std::vector<NotificationDataItem>& items) { Note(std::to_string(items.size())); },
            OnError());
    };
    // The order of rows matters. The single claim uses up one id, so the group of three yields 2
    // items and its repeat yields 0. An id already claimed or unknown is an empty result, not an
    // error.
    const std::tuple<std::function<void()>, std::optional<HttpResponse>, const char*> cases[] = {
        {one("e07c3b95a1d84f26c9e0b573"), {}, "item;"},
        {one("e07c3b95a1d84f26c9e0b573"), {}, "none;"},
        {one("no/such id"), {}, "none;"},
        {many, {}, "2;"},
        {many, {}, "0;"},
        {one("x"), garbage, "error 200 "},
        {many, garbage, "error 200 "},
        {one("x"), refusal, "error 409 Taken;"},
        {many, refusal, "error 409 Taken;"},
    };
    for (const auto& [call, answer, expected] : cases)
        EXPECT_THAT(Heard(call, "/api/user/notification/", answer), HasSubstr(expected));
    // The slash inside the id is encoded too, so it stays one segment of the path instead of
    // splitting into two.
    EXPECT_THAT(RequestsTo("/claim/no").at(0).url, testing::EndsWith("/claim/no%2Fsuch%20id"));
    // All three ids are sent, including the one already claimed. Leaving it out of the result is
    // up to the server.
    EXPECT_EQ(RequestsTo("/claims").at(0).body,
              R"(["b2e94f1a0d53c8e7a6f0219d","e07c3b95a1d84f26c9e0b573","3f8a0e6d2c9b7415e0a3d6c8"])");
}

TEST_F(ZenqServices, WithoutALoginEachRequestIsRefusedAtOnce) {
    // Must be set before Init, whose new login attempt then fails and leaves the client without a
    // login.
    answers["/api/auth/sdk/login"] = {503};
    Client().Init();
    // The success callbacks are empty because none of them may be reached; calling an empty
    // std::function throws.
    const std::function<void()> calls[] = {
        [&] { ZenqUser::GetProperties({}, {}, OnError()); },
        [&] { ZenqNotificationData::ClaimNotificationData("a", {}, OnError()); },
        [&] { ZenqEventProgress::ClaimReward("a", {}, OnError()); },
        [&] { ZenqEventTimeline::GetActiveEventsData(1, {}, OnError()); },
        [&] { ZenqLeaderboard::GetLeaderBoardGlobal({}, OnError()); },
    };
    // The whole text is compared, so each call must report the refusal exactly once.
    for (const auto& call : calls) EXPECT_EQ(Heard(call), "error 403 Zenq is not Init;");
}

TEST_F(ZenqServices, AProgressScoreGoesOutOncePerIntervalAndItsEventIsClaimedOnceItEnds) {
    const char* event = "a9d2e07f3b6c1845d0e7c2f3";
    ZenqEventProgress::UpdateScore(event, 700);
    Play("wait 5");
    ZenqEventProgress::UpdateScore(event, 701);
    Play("wait 16");
    ZenqEventProgress::UpdateScore(event, 702);
    Play("wait 1");
    // The scores 700 and 701 come before the interval is over and never reach the server. By 702,
    // 21 seconds have passed in this test, and that one goes out at once.
    ASSERT_THAT(RequestsTo("updatescore"), SizeIs(1));
    EXPECT_EQ(RequestsTo("updatescore").at(0).body, R"({"eventId":"a9d2e07f3b6c1845d0e7c2f3","score":702})");

    const auto find = [&](const std::string& trigger) {
        return [this, trigger] {
            ZenqEventProgress::GetEventData(
                trigger,
                [this](const ZenqEventProgress::EventData& found) {
                    // Reads the second reward, so an event with fewer than two would throw at this
                    // point.
                    Note(fmt::format("{} {} {}-{}", found.eventName, found.triggerPoint,
                                     found.rewards.at(1).fromTop, found.rewards.at(1).toTop));
                },
                OnError());
        };
    };
    EXPECT_EQ(Heard(find("level7")), "Star Rush level7 4-100;");
    EXPECT_EQ(Heard(find("level3")), "") << "that event has ended";
    // An unreadable list of events leaves both callbacks silent, unlike a reply that parses but
    // holds a bad rank range, or a refusal, both of which are reported.
    EXPECT_EQ(Heard(find("level7"), "ranking/events", garbage), "");
    EXPECT_EQ(Heard(find("level7"), "ranking/events", HttpResponse{200, R"({"rewards":[{"topRange":"1"}]})"}),
              "error 500 a rank range lacks its \"|\": 1;");
    EXPECT_EQ(Heard(find("level7"), "ranking/events", refusal), "error 409 Taken;");

    // The ended event takes scores no more; it was given one before the clock moved.
    Play("clock -31536000");
    Client().ResetTimeSendScore();
    // A score is sent only when the interval has run out, so the 40 has to wait as 702 did. Posted
    // earlier, it would be dropped and the event would finish without a rank.
    Play("wait 21");
    ZenqEventProgress::UpdateScore("5c1e8b0a7d2f4936e0b8a1c4", 40);
    // One second lets the score arrive while the event is still open; then the clock returns to
    // where it was and the event is over.
    Play("wait 1\nclock 31536000");
    const auto finished = [&] {
        ZenqEventProgress::GetFinishEvents(
            [this](const std::vector<EventFinishedData>& events) {
                for (const auto& done : events) {
                    Note(fmt::format("{} top {} {} {}", done.id, done.top, done.reward,
                                     done.topPlayerDatas.at(0).isSelf));
                }
            },
            OnError());
    };
    const auto claim = [&] {
        ZenqEventProgress::ClaimReward("5c1e8b0a7d2f4936e0b8a1c4", OnDone(), OnError());
    };
    // Must come before the claim, while the reward is still waiting: one player with one score
    // ranks first.
    EXPECT_EQ(Heard(finished), "5c1e8b0a7d2f4936e0b8a1c4 top 1 gem:20 true;");
    EXPECT_EQ(Heard(claim), "done;");
    // A second claim is turned down with status 200 and no message, so success can't be judged by
    // the status alone.
    EXPECT_EQ(Heard(claim), "error 200 ;");
    // The first ten characters are exactly "error 500 ", which checks the status and leaves the
    // parser's message open.
    EXPECT_EQ(Heard(finished, "finishes", garbage).substr(0, 10), "error 500 ");
    // A player row needs at least four fields. One with three makes the whole reply fail, not just
    // that row.
    EXPECT_EQ(
        Heard(finished, "finishes", HttpResponse{200, R"([{"topPlayerRawDatas":["a|b|c"]}])"}).substr(0, 10),
        "error 500 ");
    EXPECT_EQ(Heard(claim, "claim", refusal), "error 409 Taken;");
    EXPECT_EQ(Heard(finished, "finishes", refusal), "error 409 Taken;");
}

TEST_F(ZenqServices, ATimelineEventRanksItsScoresAtOnce) {
    // Each helper here returns a call that can be stored in the table below, with its arguments
    // copied in so they outlive the helper.
    const auto active = [&](double rating) {
        return [this, rating] {
            ZenqEventTimeline::GetActiveEventsData(
                rating,
                [this](const std::vector<ZenqEventTimeline::EventData>& events) {
                    Note(std::to_string(events.size()));
                },
                OnError());
        };
    };
    const auto post = [&](int score, const std::string& event = "d4f7a2c9e1b8305a6c2e9f70") {
        return [this, score, event] {
            ZenqEventTimeline::UpdateScoreAndGetLeaderBoard(
                event, score,
                [this](const std::vector<UserData>& rows) {
                    for (const UserData& row : rows) Note(fmt::format("{} {}", row.score, row.isSelf));
                },
                OnError());
        };
    };
    const auto finished = [&] {
        ZenqEventTimeline::GetFinishEvents(
            [this](const std::vector<EventFinishedData>& events) {
                for (const auto& done : events)
                    Note(fmt::format("{} top {} {}", done.id, done.top, done.reward));
            },
            OnError());
    };
    const auto claim = [&] {
        ZenqEventTimeline::ClaimReward("8e3b6f1c0a9d4725b3e8c0d1", OnDone(), OnError());
    };
    // The ended event ranked a score before the clock moved.
    Play("clock -31536000");
    EXPECT_EQ(Heard(post(60, "8e3b6f1c0a9d4725b3e8c0d1")), "60 true;");
    Play("clock 31536000");
    // Rows build on each other. A score of 90 after 250 still returns 250, so the best score is
    // kept. The ended event is listed before it is claimed, and a repeated claim fails with an
    // empty message.
    const std::tuple<std::function<void()>, std::optional<HttpResponse>, const char*> cases[] = {
        {active(20), {}, "1;"},
        {active(1.5), {}, "0;"},
        {active(20), garbage, "error 500 "},
        {active(20), refusal, "error 409 Taken;"},
        {post(250), {}, "250 true;"},
        {post(90), {}, "250 true;"},
        {post(1), HttpResponse{200, R"(["a|b"])"}, "error 500 "},
        {post(1), refusal, "error 409 Taken;"},
        {finished, {}, "8e3b6f1c0a9d4725b3e8c0d1 top 1 coin:200;"},
        {finished, garbage, "error 500 "},
        {finished, refusal, "error 409 Taken;"},
        {claim, {}, "done;"},
        {claim, {}, "error 200 ;"},
        {claim, garbage, "error 200 "},
        {claim, refusal, "error 409 Taken;"},
    };
    for (const auto& [call, answer, expected] : cases)
        EXPECT_THAT(Heard(call, "/api/sdk/ranking/", answer), HasSubstr(expected));
    EXPECT_THAT(RequestsTo("ratingPoint=1.5"), SizeIs(1));
    EXPECT_THAT(RequestsTo("/leaderboard/d4f7a2c9e1b8305a6c2e9f70?score=250&rankingType=1"), SizeIs(1));
    // Three rows ask for finished events and four claim the reward, so these counts also show that
    // a failed call is not sent again.
    EXPECT_THAT(RequestsTo("/api/sdk/ranking/finishes?rankingType=1"), SizeIs(3));
    EXPECT_THAT(RequestsTo("/api/sdk/ranking/claim/8e3b6f1c0a9d4725b3e8c0d1?rankingType=1"), SizeIs(4));
}

TEST_F(ZenqServices, TheRatingPointHasADecimalPointInEveryLanguage) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale owns the facet and deletes it, so there is no delete here. The global locale
    // is shared by the whole process and has to be restored.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    ZenqEventTimeline::GetActiveEventsData(1.5, {}, {});
    // Restored before the game runs on, so only the call itself works under the comma. An address
    // built with the locale would read "ratingPoint=1,5".
    std::locale::global(before);
    Play("wait 1");
    EXPECT_THAT(RequestsTo("ratingPoint=1.5"), SizeIs(1));
}

TEST_F(ZenqServices, ThePostedScoreRanksOnTheGlobalLeaderboard) {
    const auto board = [&] {
        ZenqLeaderboard::GetLeaderBoardGlobal(
            [this](const LeaderboardInfo& info) {
                Note(fmt::format("rank {} of {}", info.rank, info.leaderboard.size()));
                // Adds only the player's own row after the rank, so the text doesn't depend on who
                // else is on the board.
                for (const LeaderboardItem& row : info.leaderboard)
                    if (row.isSelf) Note(fmt::format("{} {} {}", row.userName, row.score, row.countryCode));
            },
            OnError());
    };
    const auto post = [&](int64_t score) {
        return [this, score] { ZenqLeaderboard::UpdateScore(score, OnDone(), OnError()); };
    };
    // Set before any score is posted, because the player's row on the board shows this name.
    ZenqUser::SetUserProperties(PropertyMap{{"name", std::string("Ana")}});
    // Before the first score the player has rank 0 and the board has 5 rows. Posting 3000 adds a
    // sixth and gives rank 3. An empty body is an error here, but a board without rows is a valid
    // answer.
    const std::tuple<std::function<void()>, std::optional<HttpResponse>, const char*> cases[] = {
        {board, {}, "rank 0 of 5;"},
        {post(3000), {}, "done;"},
        {board, {}, "rank 3 of 6;Ana 3000 ZZ;"},
        {post(1), HttpResponse{200, "0"}, "error 200 ;"},
        {post(1), refusal, "error 409 Taken;"},
        {board, HttpResponse{200, ""}, "error 500 "},
        {board, garbage, "error 500 "},
        {board, HttpResponse{200, R"({"leaderboard":["a|b|c|d|e"]})"}, "error 500 "},
        {board, HttpResponse{200, R"({"rank":2,"leaderboard":[]})"}, "rank 2 of 0;"},
        {board, refusal, "error 409 Taken;"},
    };
    for (const auto& [call, answer, expected] : cases)
        EXPECT_THAT(Heard(call, "/api/leaderboard/", answer), HasSubstr(expected));
    EXPECT_EQ(RequestsTo("/api/leaderboard/update").at(0).body, R"({"score":3000})");
}

TEST(ZenqRankingRows, ReadAsTheServerWritesThem) {
    // A range is split at its bar. A side that isn't a number reads as 0, but a missing bar
    // throws, since the range then has no end.
    EXPECT_EQ(Ranking::ToReward({"1|10", "gem"}).toTop, 10);
    EXPECT_EQ(Ranking::ToReward({"x|10", "gem"}).fromTop, 0);
    EXPECT_THROW(Ranking::ToReward({"10", "gem"}), std::runtime_error);
    // The fifth field may be missing, which means another player. With fewer than four fields
    // there is no score to read, and the row throws.
    EXPECT_TRUE(Ranking::ToUser("u|n|a|5|self").isSelf);
    EXPECT_FALSE(Ranking::ToUser("u|n|a|5").isSelf);
    EXPECT_EQ(Ranking::ToUser("u|n|a|five").score, 0);
    EXPECT_THROW(Ranking::ToUser("u|n|a"), std::runtime_error);

    // The flag in a leaderboard row is the reverse of what one might expect: "0" marks the
    // player's own row, "1" or no flag another's.
    const std::pair<const char*, bool> selves[] = {
        {"ES|Spain|u|n|a|9|0", true}, {"ES|Spain|u|n|a|9|1", false}, {"ES|Spain|u|n|a|9", false}};
    for (const auto& [row, isSelf] : selves) EXPECT_EQ(LeaderboardItem(row).isSelf, isSelf) << row;
    // A row of six fields is enough, and a score that isn't a number becomes 0 instead of failing
    // the row.
    const LeaderboardItem unscored("ES|Spain|u|Ana|a|lots");
    EXPECT_EQ(std::tie(unscored.score, unscored.userName, unscored.country), std::tuple(0, "Ana", "Spain"));
}

TEST(ZenqSdkVersion, DiffersByAnyField) {
    SDKVersion a, b;
    EXPECT_EQ(a, b);
    // Changes the last field of the version report alone, so a comparison that stopped short of it
    // would fail here.
    b.unityVersion = "other";
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace lumen::Zenq
