/*
 * Checks how the client gets its configuration, logs in and sends requests. A test plants replies
 * in answers under a part of an address, runs the game with scripts, and then looks at the
 * recorded requests, the client's state and the log. What is planted before the start meets the
 * first fetch and login; what is planted later needs a new Init, GetConfig or request to show. The
 * transport tests settle the client first and then send one request at a time.
 */
#include "backend/ZenqTest.h"
#include "backend/core/Constants.h"
#include "backend/core/DomainHelper.h"
#include "platform/Device.h"

namespace lumen::Zenq {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using ZenqStart = ZenqTest;
using ZenqLogin = ZenqTest;

TEST_F(ZenqStart, FetchesItsConfigurationAndLogsInWithoutComplaint) {
    Start({"--zone", "Asia/Kolkata"});
    Play("wait 30");
    ASSERT_THAT(RequestsTo(loginPath), SizeIs(1));
    EXPECT_THAT(RequestsTo(configPath).at(0).url,
                EndsWith("?appId=lumenstay&deviceId=" + Use<Device>().id + "&platform=1"));

    const HttpRequest post = RequestsTo(loginPath).at(0);
    EXPECT_THAT(post.headers, ElementsAre(std::pair("Content-Type", "application/x-msgpack"),
                                          std::pair("PackageName", "com.velora.lumenstay")));
    const LoginInfo login = MessagePackSerializer::Deserialize<LoginInfo>(post.body).value();
    // India is 5:30 ahead of UTC, and only the whole hours are sent.
    EXPECT_EQ(std::tie(login.countryCode, login.utcOffset, login.sdkVersion),
              std::tuple("ZZ", "5", "1.2.3.8"));
    EXPECT_TRUE(Client().IsLoggedIn() && Client().IsNewUser());
    EXPECT_EQ(Logged("rror") + Logged("Folder not found"), 0);

    // A second run is no new user, and the one lookup in total shows that the country was kept
    // across the restart.
    Play("restart\nwait 1");
    EXPECT_TRUE(Client().IsLoggedIn() && !Client().IsNewUser());
    EXPECT_THAT(RequestsTo("/geolocation/"), SizeIs(1));
}

TEST_F(ZenqStart, ADecoyStandsInUntilARealClientComesAndNoSecondRuns) {
    UseSettings("{}");
    Start();
    EXPECT_EQ(Logged("Zenq AppId is null or empty"), 1);
    EXPECT_EQ(Client().Owner().name, "Zenq Decoy");
    EXPECT_EQ(Logged("Zenq is NOT set up!!!"), 1);
    Play("wait 1");

    for (const char* name : {"First", "Second"}) Use<World>().ActiveScene().AddChild(name).Add<ZenqCore>();
    Play("wait 11");
    EXPECT_THAT(FindAll<ZenqCore>(), ElementsAre(&Client()));
    EXPECT_EQ(Client().Owner().name, "First");
    EXPECT_THAT(RequestsTo(loginPath), IsEmpty());
}

TEST_F(ZenqStart, WithoutAnAppIdTheGamesImpressionsStillReachTheFiles) {
    UseSettings("{}");
    Start();
    EXPECT_TRUE(FindObject("Zenq Decoy"));
    ZenqAnalytics::AdImpressionLog("1_3", AdPlatform::Applovin, "studio", "rewarded_video", 0.02);
    Play("wait 6");
    EXPECT_THAT(Queue(), IsEmpty());
    std::string written;
    for (const std::string& file : FilesIn("EventData"))
        written += ReadFile(PathOf("EventData/" + file)).value_or("");
    EXPECT_THAT(written, HasSubstr("ad_impression_log"));
    EXPECT_THAT(RequestsTo(loginPath), IsEmpty());
}

TEST_F(ZenqStart, AConfigurationReplacesOnlyWhatItHasASoundValueFor) {
    // The empty and the ftp address, the interval of 0 and the maximum of -5 must leave the
    // built-in values; just the analytics address is sound.
    answers[configPath] = {
        200, R"({"domains":{"sso":"","game":"ftp://x","zenqAnalytic":"http://services.invalid/zenqDev"},
                                    "backgroundInterval":0,"backgroundIntervalMax":-5})"};
    Settle();
    EXPECT_TRUE(Client().IsLoggedIn());
    EXPECT_THAT(Use<DomainHelper>().domainGame, EndsWith("/zenqGame"));
    // Twenty rounds of half a second make 10 seconds with an event in each. Two posts in that time
    // show that the bad intervals did not change the pace.
    for (int tick = 0; tick < 20; ++tick) {
        QueueEvents(1);
        Play("wait 0.5");
    }
    EXPECT_THAT(RequestsTo(std::string("/zenqDev") + eventPath), SizeIs(2));
}

TEST_F(ZenqStart, EveryOutcomeOfTheFetchDeliversAConfiguration) {
    UseSettings(R"({"appId":"a&b","autoInit":false})");
    Start();
    EXPECT_THAT(RequestsTo(configPath), IsEmpty());
    const auto fetch = [&](HttpResponse answer) {
        answers[configPath] = std::move(answer);
        std::vector<Environment> delivered;
        // The callback writes to a local list, so the wait below must cover the whole fetch. A
        // list also shows a second delivery, which a single value would hide.
        Client().GetConfig([&](const ConfigResponse& config) { delivered.push_back(config.environment); },
                           "my id#");
        Play("wait 3");
        return delivered;
    };
    for (const HttpResponse& bad : {HttpResponse{503}, {200, "<html>"}, {200, ""}, {}}) {
        // A good Development answer comes before each bad one, so the return to Production and its
        // addresses is seen to come from the failure and not from the start.
        EXPECT_THAT(fetch({200, R"({"environment":1})"}), ElementsAre(Environment::Development));
        EXPECT_THAT(Use<DomainHelper>().domainSSO, EndsWith("/zenqDev"));
        EXPECT_THAT(fetch(bad), ElementsAre(Environment::Production));
        EXPECT_THAT(Use<DomainHelper>().domainSSO, EndsWith("/zenqLogin"));
    }
    EXPECT_EQ(Logged("GetConfig Error2: "), 2);
    // Unescaped, the & would cut the app id short and the # would end the query.
    EXPECT_THAT(RequestsTo(configPath).at(0).url, HasSubstr("appId=a%26b&deviceId=my%20id%23&"));
}

TEST_F(ZenqLogin, OnlyATwoLetterCountryIsKeptAndSent) {
    const auto sentCountry = [this] {
        return MessagePackSerializer::Deserialize<LoginInfo>(RequestsTo(loginPath).back().body)
            .value()
            .countryCode;
    };
    // The accented letter takes two bytes in UTF-8, so a check of length alone would pass it; F1
    // has the right length but holds a digit.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(7 << 20, 'X'), ""}, {"F", ""}, {"FRA", ""}, {"F1", ""}, {"\u00e9", ""}, {"FR", "FR"}};
    // Each is looked up afresh, since nothing was kept before it.
    for (const auto& [country, kept] : cases) {
        answers["/geolocation/"] = HttpResponse{200, R"({"country": ")" + country + R"("})"};
        Start();
        Play("wait 30");
        EXPECT_EQ(sentCountry(), kept) << country.substr(0, 8);
        EXPECT_EQ(Prefs().GetString("CountryCode"), kept) << country.substr(0, 8);
    }

    // One planted in the file is no code either: the country is looked up again.
    Prefs().SetString("CountryCode", std::string(7 << 20, 'X'));
    Prefs().Save();
    answers["/geolocation/"] = HttpResponse{200, R"({"country": "FR"})"};
    Play("restart\nwait 30");
    EXPECT_EQ(sentCountry(), "FR");
    EXPECT_EQ(Prefs().GetString("CountryCode"), "FR");
}

TEST_F(ZenqLogin, FailuresAreRetriedTenTimesExceptAServerError) {
    Settle();
    const std::pair<HttpResponse, size_t> cases[] = {
        {{503}, 10}, {{401}, 10}, {{200, "garbage"}, 10}, {{200, "\x91\xa0"}, 10}, {{500}, 1}};
    // Each round starts from no requests, and 130 seconds must outlast the tenth attempt. A 200
    // with a body that gives no login is retried like a 503, whereas a 500 ends it after one.
    for (const auto& [answer, attempts] : cases) {
        answers[loginPath] = answer;
        requests.clear();
        Client().Init();
        Play("wait 130");
        EXPECT_THAT(RequestsTo(loginPath), SizeIs(attempts)) << answer.status;
        EXPECT_FALSE(Client().IsLoggedIn());
    }
}

TEST_F(ZenqLogin, AReplySetsTheTokenTheTunablesAndAnyServerTime) {
    Settle();
    LoginResponse reply;
    reply.accessToken = " a b ";
    // A batch of 0 is refused and the 10 stays, while the delay of 30 is taken.
    reply.logBatchSize = 0;
    reply.delayTimeSendScore = 30;
    // The extremes of int64_t would overflow in careless sums; the server clock must still come
    // out within the 0.1 seconds played since the reply.
    for (const int64_t ticks : {UtcNow().AddSeconds(60).Ticks(), int64_t{0}, INT64_MIN, INT64_MAX}) {
        reply.utcTime = reply.createdAt = ticks;
        answers[loginPath] = {200, MessagePackSerializer::Serialize(reply)};
        answers["/zenqApi/"] = {200, "1"};
        Client().Init();
        Play("wait 0.1");
        EXPECT_NEAR(Client().GetServerUtcTime().SecondsSince(DateTime::FromTicks(ticks)), 0, 0.1);
    }
    EXPECT_EQ(Client().GetAccessToken(), "ab");
    EXPECT_EQ(Use<Constants>().LogBatchSize, 10);
    EXPECT_EQ(Use<Constants>().DelayTimeSendScore, 30);
}

TEST_F(ZenqLogin, AnExpiredTokenIsReplacedAndItsPageStillArrives) {
    Settle();
    const std::string expired = Client().GetAccessToken();
    // About 35 days, enough to outdate the token. The first post of the 3 events is refused, the
    // login renews the token, and the same page goes out again, hence 3 and 3.
    Play("clock 3000000");
    QueueEvents(3);
    Play("wait 20");
    EXPECT_THAT(RequestsTo(loginPath), SizeIs(1));
    EXPECT_NE(Client().GetAccessToken(), expired);
    EXPECT_THAT(PostedPageSizes(), ElementsAre(3, 3));
    EXPECT_THAT(FilesIn("EventData"), IsEmpty());
}

// An empty answer counts as no id yet, so the client asks again, up to the sixth time.
TEST_F(ZenqLogin, TheAttributionIdIsAskedForSixTimes) {
    Start();
    int asked = 0;
    Client().SetFunctionGetAdjustId([&](const RequestInfo::TextCallback& deliver) {
        ++asked;
        deliver("");
    });
    Play("wait 250");
    EXPECT_EQ(asked, 6);
}

// Hooks and callbacks all append to one string, so its text gives their order as well as their
// number.
class ZenqTransport : public ZenqTest {
protected:
    void SetUp() override {
        Settle();
        ZenqClient::OnMaintain().Add(
            Client(), [this](const std::string& message) { heard += "maintain " + message + ", "; });
        ZenqClient::OnApiError().Add(Client(), [this](auto&, int, auto&) { heard += "hook, "; });
    }

    /// What the hooks and callbacks were told, in order.
    std::string Ask(HttpResponse answer, bool isForm = false) {
        answers["/ask"] = std::move(answer);
        const auto onSuccess = [this](const std::string& text) {
            if (text == "throw") throw std::runtime_error("thrown");
            heard += "ok " + text;
        };
        const auto onError = [this](int status, const std::string& text) {
            heard += fmt::format("{} {}", status, text);
        };
        Client().StartRoutine(isForm
                                  ? Client().SendMultiPartFormData<std::string>({{"a\"", "b"}}, Request(),
                                                                                true, onSuccess, onError)
                                  : Client().SendRequest<std::string>(Request(), onSuccess, onError, true));
        Play("wait 2.1");
        return std::exchange(heard, "");
    }
    static RequestInfo Request() { return {"http://services.invalid/ask", "GET"}; }

    std::string heard;
};

// The order counts. The 401 sets off a login, and the 600 takes the client out of service, so that
// even a good 200 ends in a 403 from then on. Being offline is checked before that, hence the 504
// at the end.
TEST_F(ZenqTransport, TheRoutineReportsEachOutcomeOnce) {
    EXPECT_EQ(Ask({200, "1"}), "ok 1");
    EXPECT_EQ(RequestsTo("/ask").at(0).Header("Authorization"), "Bearer " + Client().GetAccessToken());
    EXPECT_EQ(Ask({200, "throw"}), "hook, 500 thrown");
    EXPECT_EQ(Ask({}), "hook, 502 Connection Error");
    EXPECT_EQ(Ask({409, R"({"Message":"Taken"})"}), "hook, 409 Taken");
    EXPECT_EQ(Ask({404, "<html>"}), "hook, 404 HTTP/1.1 404");
    EXPECT_EQ(Ask({401}), "hook, 401 Unauthorized");
    EXPECT_THAT(RequestsTo(loginPath), SizeIs(1));
    EXPECT_EQ(Ask({600, R"({"Message":"Back soon"})"}), "maintain Back soon, hook, 600 Back soon");
    EXPECT_EQ(Ask({200}), "hook, 403 Zenq is not Init");
    EXPECT_EQ(Ask({200}, true), "hook, 403 Not Logged");
    Play("offline");
    EXPECT_EQ(Ask({200}), "hook, 504 Network is not available");
}

TEST_F(ZenqTransport, AFormKnowsNoMaintenanceAndLogsInSilently) {
    EXPECT_EQ(Ask({600, R"({"Message":"m"})"}, true), "hook, 600 m");
    EXPECT_EQ(Ask({401}, true), "");
    EXPECT_THAT(RequestsTo(loginPath), SizeIs(1));
    // A quote in a field name goes out as %22, or it would end the quoted name early.
    EXPECT_THAT(RequestsTo("/ask").at(0).body, HasSubstr("name=\"a%22\"\r\n\r\nb\r\n--"));
}

TEST_F(ZenqTransport, TheAwaitedOneIsBoundedAndAsksForOneLoginInFiveSeconds) {
    const auto ask = [&](HttpResponse answer) {
        answers["/ask"] = std::move(answer);
        const Task<SendResult> task = Client().SendRequestAsync(Request(), {}, true);
        Play("wait 2.1");
        // The -1 marks a task that outlasts the 2.1 seconds.
        return task.IsDone() ? std::pair(task.Result().success, task.Result().status) : std::pair(false, -1);
    };
    EXPECT_EQ(ask({204}), std::pair(true, 204));
    EXPECT_EQ(ask({}), std::pair(false, 500));
    EXPECT_EQ(ask({600}), std::pair(false, 600));
    // Each ask plays 2.1 seconds, so the refusals come at about 0, 2.1, 4.2 and 6.3. The first
    // sets off a login, the next two fall within its five seconds, and the fourth sets off
    // another.
    for (const size_t logins : {1, 1, 1, 2}) {
        EXPECT_EQ(ask({401}), std::pair(false, 401));
        EXPECT_THAT(RequestsTo(loginPath), SizeIs(logins));
    }
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace lumen::Zenq
