/*
 * Follows analytics events from the queue to the server. Events are posted in pages of ten; what
 * cannot be posted, and what is queued at a pause or quit, goes into line files in EventData and
 * is sent by a later pass, while a browser keeps it all on the queue. The tests disturb this path
 * with failing replies, restarts, blocked folders and damaged files, and then count what arrived,
 * what lies in files and what is back on the queue. A few run against real sockets, and two follow
 * the records of failed logins in LoginData.
 */
#include <filesystem>
#include <set>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/ZenqTest.h"
#include "backend/core/DomainHelper.h"
#include "backend/events/EventBackgroundService.h"
#include "backend/events/OfflineFiles.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/ads/Mediation.h"
#include "platform/http/HttpClient.h"
#include "support/ServicesProcess.h"

namespace lumen::Zenq {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using ZenqEventLog = ZenqTest;

std::vector<std::string> LinesOf(const std::string& path) {
    std::vector<std::string> lines = Split(ReadFile(path).value_or(""), '\n');
    std::erase(lines, "");
    return lines;
}

TEST_F(ZenqEventLog, TheRunningGameReportsOverRealHttp) {
    const ServicesProcess services;
    Start({"--services", services.Url(), "--progress", "1_3"});
    ASSERT_TRUE(driver->WaitUntil([] { return Client().IsLoggedIn(); }));
    const std::string device = Use<Device>().id;
    const HttpRequest config = RequestsTo(services.Url() + "/zenqConfig" + configPath).at(0);
    const HttpRequest login = RequestsTo(services.Url() + "/zenqLogin" + loginPath).at(0);
    const LoginInfo sent = MessagePackSerializer::Deserialize<LoginInfo>(login.body).value();
    Use<Mediation>().onImpressionData(ImpressionData{"net", "interstitial", "one", 0.25});
    // This one has no price, so it must not become an event.
    Use<Mediation>().onImpressionData(ImpressionData{"unpriced", "interstitial", "one"});
    const std::string token = Client().GetAccessToken();
    // The configuration and login requests were copied above, because this forgets them. What is
    // recorded from here on was sent after the login, with the token read just before.
    requests.clear();
    Play("wait 20");
    driver->Quit();

    const auto events = LinesOf(services.PathOf("zenq_events.jsonl"));
    EXPECT_THAT(events,
                Contains(AllOf(HasSubstr(R"("counterType":"scene_active")"), HasSubstr(R"("Boot":"1")"))));
    EXPECT_THAT(
        events,
        Contains(
            HasSubstr(
                R"("event":"ad_impression_log","parameters":{"sdkVersion":"1.2.3.8","targetLevel":"1_3",)"
                R"("adPlatform":"IronSource","adSource":"net","adType":"interstitial","value":"0.25",)"
                R"("group":"","subGroup":"","userType":"0","utcTime":")"))
            .Times(1));
    EXPECT_THAT(events, Each(Not(HasSubstr("unpriced"))));
    EXPECT_THAT(LinesOf(services.PathOf("zenq_sessions.jsonl")),
                Contains(testing::ContainsRegex(R"("duration":2[0-9],)")));
    EXPECT_THAT(RequestsTo(services.Url() + "/zenqEvents" + eventPath).at(0).headers,
                ElementsAre(std::pair("Authorization", "Bearer " + token),
                            std::pair("Content-Type", "application/x-msgpack"),
                            std::pair("PackageName", "com.velora.lumenstay")));

    EXPECT_EQ(config.method, "GET");
    EXPECT_THAT(config.url, EndsWith("?appId=lumenstay&deviceId=" + device + "&platform=1"));
    EXPECT_EQ(login.method, "POST");
    EXPECT_THAT(login.headers, ElementsAre(std::pair("Content-Type", "application/x-msgpack"),
                                           std::pair("PackageName", "com.velora.lumenstay")));
    EXPECT_EQ(std::tie(sent.appId, sent.deviceId, sent.countryCode), std::tuple("lumenstay", device, "ZZ"));
    const HttpRequest session = RequestsTo(services.Url() + "/zenqSessionTime" + sessionPath).at(0);
    EXPECT_EQ(session.method, "GET");
    EXPECT_EQ(session.body, "");
    EXPECT_THAT(session.headers, ElementsAre(std::pair("Authorization", "Bearer " + token),
                                             std::pair("Content-Type", "application/json"),
                                             std::pair("PackageName", "com.velora.lumenstay")));
}

TEST_F(ZenqEventLog, TenThousandEventsSurviveEveryMishapAndTheTokenIsNeverWritten) {
    UseSettings(R"({"appId":"lumenstay","logRuntime":true})");
    Settle();
    int queued = 0;
    const auto queueThen = [&](const std::string& script) {
        // The old count becomes the first number, so the batches start at 0, 1000 and so on, and
        // the ten calls make 10,000 different events.
        QueueEvents(1000, std::exchange(queued, queued + 1000));
        Play(script);
    };
    const auto untilPosting = [&] {
        // Waits for a post that starts after this moment, so the restart that follows cuts it off
        // in flight.
        const size_t before = RequestsTo(eventPath).size();
        ASSERT_TRUE(driver->WaitUntil([&] { return RequestsTo(eventPath).size() > before; }));
    };

    queueThen("offline\nwait 12\nonline");
    // The short key catches each zenq address, the login included, so the client also has to win
    // back its token.
    for (const HttpResponse& answer : {HttpResponse{401}, {500}, {600}, {502, "\xdd\xff{["}}) {
        answers["/zenq"] = answer;
        queueThen("wait 12");
    }
    queueThen("pause\nwait 5\nresume");
    queueThen("restart");
    answers["/zenq"] = {200, "\xdd\xff{["};
    queueThen("restart\nwait 12");
    // Only posts of events now go unanswered; the other requests reach the test's services again.
    answers = {{eventPath, {}}};
    Play("wait 12");
    queueThen("restart\nwait 1");
    queueThen("");
    untilPosting();
    answers.clear();
    Play("restart\nwait 60");

    // A set, because a page whose reply is lost may arrive twice; what counts is that no number is
    // missing.
    std::set<std::string> received;
    for (const std::string& line : LinesOf(PathOf("services/zenq_events.jsonl"))) {
        if (Json entry = ParseJson(line); entry["event"] == "e")
            received.insert(entry["parameters"]["n"].get<std::string>());
    }
    EXPECT_EQ(received.size(), 10'000u);
    EXPECT_THAT(FilesIn("EventData"), IsEmpty());

    driver->Quit();
    std::string written = Join(log, "\n");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        written += ReadFile(entry.path()).value_or("");
    std::set<std::string> tokens;
    // substr throws on a header shorter than the prefix, so a post without a token fails here too.
    for (const HttpRequest& post : RequestsTo(eventPath))
        tokens.insert(post.Header("Authorization").substr(std::strlen("Bearer ")));
    for (const std::string& token : tokens) EXPECT_EQ(written.find(token), written.npos);
    EXPECT_GT(Logged(" bytes "), 0);
}

TEST_F(ZenqEventLog, FramesGoOnWhileTheEventServerKeepsSilent) {
    Settle();
    // A port that takes connections and never answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // No port is named, so the system picks a free one, which is read back for the address below.
    // Connections complete in the backlog although nobody accepts them.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(silent, generic, length) + listen(silent, 1) + getsockname(silent, generic, &length), 0);
    Use<DomainHelper>().domainAnalytic = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));

    QueueEvents(3);
    ASSERT_TRUE(driver->WaitUntil([] { return Use<HttpClient>().IsBusy(); }));
    Play("wait 0.2");
    EXPECT_TRUE(Use<HttpClient>().IsBusy());
    // The time-out ends the post, and the page waits in a file.
    EXPECT_TRUE(driver->WaitUntil([] { return !Use<HttpClient>().IsBusy(); }, 2));
    Play("wait 0.1");
    ASSERT_THAT(FilesIn("EventData"), SizeIs(1));
    EXPECT_THAT(LinesOf(PathOf("EventData/" + FilesIn("EventData")[0])), SizeIs(3));
    close(silent);
}

TEST_F(ZenqEventLog, TheServersTakeEventsAndSessionsOnlyWithAGoodToken) {
    Settle();
    const std::string token = Client().GetAccessToken();
    const std::string page = MessagePackSerializer::Serialize(EventPage{{"e", {{"n", "x"}}}});
    const auto send = [&](HttpRequest request, const std::string& authorization) {
        if (!authorization.empty()) request.headers["Authorization"] = authorization;
        const Task<HttpResponse> answer = Use<HttpClient>().Send(std::move(request));
        driver->WaitUntil([&] { return answer.IsDone(); });
        return answer.Result().status;
    };
    const auto statuses = [&](const std::string& authorization) {
        return std::pair(
            send({"POST", Use<DomainHelper>().domainAnalytic + eventPath, {}, page}, authorization),
            send(HttpRequest::Get(Use<DomainHelper>().domainSessionTime + sessionPath +
                                  "?duration=5&isFirstSessionTime=False"),
                 authorization));
    };

    std::string someoneElse = token;
    // The first character changes to one it was not, so the token keeps its length and differs in
    // one place.
    someoneElse[0] = token[0] == '0' ? '1' : '0';
    for (const std::string& refused :
         {std::string(), std::string("Bearer"), "Bearer " + someoneElse, "Basic " + token})
        EXPECT_EQ(statuses(refused), std::pair(401, 401)) << refused;
    EXPECT_THAT(LinesOf(PathOf("services/zenq_events.jsonl")), Each(Not(HasSubstr(R"("n":"x")"))));
    EXPECT_EQ(statuses("Bearer " + token), std::pair(200, 200));
    EXPECT_THAT(LinesOf(PathOf("services/zenq_events.jsonl")), Contains(HasSubstr(R"("n":"x")")));
    EXPECT_THAT(LinesOf(PathOf("services/zenq_sessions.jsonl")), Contains(HasSubstr(R"("duration":5,)")));
}

TEST_F(ZenqEventLog, TheFirstFailedPageEndsThePostingOfAPass) {
    Settle();
    QueueEvents(25);
    // The first page is under way before the 503 is set, so it gets through and the second fails.
    // The last 5 events are then not posted at all, and two files hold 10 and 5. The next pass
    // sends both, which makes 10, 10, 10, 5.
    const Task<bool> pass = EventBackgroundService::SendOrSaveEventQueueToFile(Client(), false);
    answers[eventPath] = {503};
    Play("wait 0.2");
    EXPECT_TRUE(pass.Result());
    EXPECT_THAT(PostedPageSizes(), ElementsAre(10, 10));
    EXPECT_THAT(FilesIn("EventData"), SizeIs(2));

    answers.clear();
    Play("wait 6");
    EXPECT_THAT(PostedPageSizes(), ElementsAre(10, 10, 10, 5));
}

TEST_F(ZenqEventLog, AQuitWithNoPauseBeforeItWritesTheQueueAndThePageInFlight) {
    Settle();
    answers[eventPath] = {};
    QueueEvents(25);
    // Quit now finds 10 events in an unanswered post and 15 on the queue, and all 25 must end up
    // in files.
    ASSERT_TRUE(driver->WaitUntil([&] { return !RequestsTo(eventPath).empty(); }));
    driver->Quit();
    std::set<std::string> written;
    for (const std::string& name : FilesIn("EventData")) {
        for (const std::string& line : LinesOf(PathOf("EventData/" + name)))
            written.insert(ParseJson(line)["parameters"][1]["value"].get<std::string>());
    }
    EXPECT_THAT(written, SizeIs(25));
}

TEST_F(ZenqEventLog, WhatCannotBeWrittenOrPostedGoesBackOnTheQueue) {
    Settle();
    // remove deletes a folder only when it is empty, as it is just after the start. A plain file
    // then takes its name, so no page can be written: 25 events make three pages and three errors.
    std::filesystem::remove(PathOf("EventData"));
    ReplaceFile(PathOf("EventData"), "in the way");
    QueueEvents(25);
    Play("pause\nresume");
    EXPECT_THAT(Queue(), SizeIs(25));
    EXPECT_EQ(Logged("Write file error: "), 3);

    // With no address to post to and no folder to write in, the events must still come back, none
    // lost and none doubled.
    Use<DomainHelper>().domainAnalytic = "not an address";
    Play("wait 6");
    EXPECT_THAT(Queue(), SizeIs(25));
}

// The event files were appended past the file layer, so they went where it refuses every other write, as into
// a folder cut short at a NUL.
TEST_F(ZenqEventLog, AnEventFileIsRefusedWhereEveryOtherWriteIs) {
    using namespace std::string_literals;
    Settle();
    const auto entries = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.insert(entry.path().filename());
        return names;
    };
    const std::set<std::string> before = entries();
    // The s suffix keeps the NUL in the name; a plain literal would end there and give an ordinary
    // folder. The second text is how the log must show the name, with control bytes spelled out.
    const std::pair<std::string, const char*> folders[] = {
        {"more\0"s, "more\\x00"}, {"more\r\n", "more\\x0d\\x0a"}, {"more\x1b[2J", "more\\x1b[2J"}};
    for (const auto& [name, written] : folders) {
        EXPECT_FALSE(WriteFileService::WriteFileSync(PathOf(name), {EventItem{"x", {}}})) << written;
        EXPECT_EQ(Logged(fmt::format("Write file error: Refused to write \"{}/{}/EventData/", folder.Path(),
                                     written)),
                  1)
            << written;
    }
    EXPECT_EQ(entries(), before);
}

TEST_F(ZenqEventLog, OfflineFilesAreSentByAgeAndAroundDamage) {
    Settle({"--now", "2026-03-16T09:00:00"});
    Client().SetInstallChannel("shop");
    ZenqClient::AddLogRequestToQueue({"e"});
    Play("pause");
    const std::string line = R"({"eventName":"e","parameters":[{"name":"installChannel","value":"shop"}]})"
                             "\n";
    ASSERT_THAT(FilesIn("EventData"), ElementsAre(testing::MatchesRegex("20260316_0900.._...\\.jsonl")));
    EXPECT_EQ(ReadFile(PathOf("EventData/" + FilesIn("EventData")[0])), line);

    // This file is just over 15 days old and is deleted unsent; the next is an hour younger and is
    // posted. The month 13 gives the third no age, so it is kept and, first by name, sent first.
    // That makes pages of 3, then 2 from the damaged file, then 1 from the pause.
    ReplaceFile(PathOf("EventData/20260301_090000_000.jsonl"), line);
    // The cut line, the blank one and the null cost no more than themselves, and just one of the
    // three is logged.
    ReplaceFile(PathOf("EventData/20260301_100000_000.jsonl"), line + "{cut\n \nnull\n" + line);
    ReplaceFile(PathOf("EventData/20011301_000000_000.jsonl"), line + line + line);
    ReplaceFile(PathOf("EventData/notes.txt"), "no events");
    Play("resume\nwait 5.1");
    EXPECT_THAT(PostedPageSizes(), ElementsAre(3, 2, 1));
    EXPECT_THAT(FilesIn("EventData"), ElementsAre("notes.txt"));
    EXPECT_EQ(Logged("Not DeserializeObject"), 1);
}

TEST_F(ZenqEventLog, AFailedLoginOfAnEarlierDayIsKeptUntilAServerAnswers) {
    answers[loginPath] = {503};
    Launch();
    Play("wait 1");
    ASSERT_THAT(FilesIn("LoginData"), ElementsAre("2026-03-14.jsonl"));
    // No reply at all keeps the record, even a day later. A 500 is an answer too, so it is enough
    // for the record to go.
    answers[loginPath] = {};
    Play("clock 86400\nwait 30");
    EXPECT_THAT(FilesIn("LoginData"), Contains("2026-03-14.jsonl"));
    answers[loginPath] = {500};
    Play("wait 30");
    EXPECT_THAT(FilesIn("LoginData"), IsEmpty());
}

TEST_F(ZenqEventLog, ALoginRecordThatCannotBeWrittenSaysWhy) {
    answers[loginPath] = {503};
    ReplaceFile(PathOf("LoginData"), "in the way");
    Launch();
    Play("wait 1");
    const int failures = Logged("Write file Login error: ");
    // Without this the comparison below would also hold at 0 and 0.
    EXPECT_GE(failures, 1);
    EXPECT_EQ(Logged("Write file Login error: Could not write " + PathOf("LoginData/2026-03-14.jsonl") +
                     ": Not a directory"),
              failures);
}

TEST_F(ZenqEventLog, ABrowserKeepsFailedPagesOnTheQueueAndWritesNoFile) {
    Settle({"--platform", "Browser"});
    answers[eventPath] = {503};
    QueueEvents(15);
    // Both pages are posted, fail and return in full, so the later pass sends 10 and 5 again.
    Play("pause\nresume\nwait 0.1");
    EXPECT_THAT(Queue(), SizeIs(15));
    answers.clear();
    Play("wait 5");
    EXPECT_THAT(PostedPageSizes(), ElementsAre(10, 5, 10, 5));
    EXPECT_EQ(RequestsTo(eventPath).at(0).Header("PackageName"), "");
    // Elsewhere an event queued at a quit goes into a file; here not even the folder may appear.
    QueueEvents(1);
    Play("offline");
    driver->Quit();
    EXPECT_FALSE(FileExists(PathOf("EventData")));
}

}  // namespace
}  // namespace lumen::Zenq
