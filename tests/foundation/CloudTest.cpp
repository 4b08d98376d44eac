/*
 * Signs in, uploads the save and merges it with the one in the cloud, then checks the reports, the
 * requests and the data that results. Most requests meet the fixture's own answers, which a test
 * overrides by setting server and restores by emptying it; the last test talks to a separate
 * services process instead. Work in the cloud is a task that finishes while the game runs, so
 * tests await it. An upload after a save also needs game time to pass, which is why so many steps
 * wait six seconds.
 */
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "services/logserver/APIController.h"
#include "support/GameTest.h"
#include "support/ServicesProcess.h"

namespace lumen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Cloud : public GameTest {
protected:
    static FirebaseServiceController& Remote() { return FirebaseServiceController::Instance(); }
    static DataController& Data() { return DataController::Instance(); }

    template <class T>
    T Await(const Task<T>& task) {
        // The game is kept running until the task is done, and only then is its result read.
        EXPECT_TRUE(driver->WaitUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    void SignIn() {
        // The login service issues the token that signing in needs; its address comes from that of
        // the auth service by swapping the end of the path.
        const HttpResponse issued = Await(Use<HttpClient>().Send(
            HttpRequest::PostJson(ReplaceAll(Use<Settings>().Address("auth"), "/auth", "/login/token"),
                                  R"({"provider": "facebook.com", "account": "ana"})")));
        token = ParseJson(issued.body).at("token");
        Await(Remote().SignInWithFBToken(token, report, report));
    }

    void Merge() {
        Await(Remote().SaveDataToDatabase(
            [this](const std::string& text, bool isNew) { report(text + (isNew ? " (new)" : "")); }, report));
    }

    static void Pass(int count) {
        // The comparison gives 1 or 0, so levels beyond the count are cleared as well: Pass(8)
        // after Pass(12) takes levels 9 to 12 back.
        for (LevelState& level : Data().Data().levels) level.level = level.Key() <= LevelKey{1, count};
        Data().SaveData();
    }

    int PassedInCloud() {
        return GameData::FromJson(Await(Database::Read(Remote().firebaseUser->id)).body).GetTotalLevel();
    }

    // Uploads of the save are PUT requests. The count runs from the last time the list of requests
    // was cleared.
    long Posts() const { return std::ranges::count(requests, std::string("PUT"), &HttpRequest::method); }

    /// Leaves a cloud save with that many passed levels, and starts again as on another device.
    void PlayElsewhere(int passed) {
        Start();
        SignIn();
        Pass(passed);
        // Six seconds outlast the five-second delay, so the upload is made before the local file
        // goes. The second start then finds no save and no sign-in reports, and the cleared lists
        // hold just what the test itself causes.
        Play("wait 6");
        RemoveFile(PathOf("data.dat"));
        Start();
        requests.clear();
        reports.clear();
    }

    std::string token;
    std::vector<std::string> reports;
    FirebaseServiceController::Report report = [this](const std::string& text) { reports.push_back(text); };
};

TEST_F(Cloud, TheCopyGoesFiveSecondsOfGameTimeAfterTheLastSaveWhileSignedIn) {
    Start();
    Pass(1);
    Play("wait 6");
    SignIn();
    Play("wait 6");
    // Saves three seconds apart keep putting the upload off, since each starts the five seconds
    // again. After the loop three seconds have passed since the last save; the ten with game time
    // stopped add nothing, and 2.2 more make 5.2. The save made before signing in must not be
    // uploaded either, or the count would not be 0.
    for (int save = 0; save < 3; ++save) {
        Pass(2);
        Play("wait 3");
    }
    SetTimeScale(0);
    Play("wait 10");
    EXPECT_EQ(Posts(), 0);
    SetTimeScale(1);
    Play("wait 2.2");
    EXPECT_EQ(Posts(), 1);

    // An hour on, the token has to be refreshed.
    Play("clock 4000");
    Pass(3);
    Play("wait 6");
    EXPECT_EQ(PassedInCloud(), 3);
    Remote().SignOutAuth();
    Pass(4);
    Play("wait 6");
    // The uploads are those of Pass(2) and Pass(3); the save made after signing out adds none.
    EXPECT_EQ(Posts(), 2);
    EXPECT_EQ(Logged(token), 0);
}

TEST_F(Cloud, AFurtherCloudSaveIsAdoptedMergedAndNeverOverwritten) {
    PlayElsewhere(12);
    SignIn();
    Pass(8);
    Data().DecoCurrentRoom() = 1;
    // This row is taken before the merge and written after it. The write must not reach the
    // adopted data, or the total below would be 13 instead of 12.
    LevelState* handedOut = Data().GetLevelById(1, 20);

    // While the cloud save cannot be read, nothing may be written over it: even the save of
    // Pass(9), made once the server answers again, stays local until a merge succeeds.
    server = [](const HttpRequest&) { return HttpResponse{500}; };
    Play("wait 6");
    Merge();
    server = {};
    Pass(9);
    Play("wait 6");
    EXPECT_EQ(Posts(), 0);

    Merge();
    handedOut->level = 1;
    EXPECT_THAT(reports, ElementsAre("Logged in successfully", "Can't connect to database: HTTP/1.1 500",
                                     "Data has saved"));
    EXPECT_EQ(Data().Data().GetTotalLevel(), 12);
    // Progress comes from the cloud save, which is further on, but the room chosen on this device
    // survives.
    EXPECT_EQ(Data().DecoCurrentRoom(), 1);
    Pass(13);
    Play("wait 6");
    EXPECT_EQ(PassedInCloud(), 13);
}

TEST_F(Cloud, AnOldRecordGainsTheMissingRowsAndAnUnreadableOneIsAFailedRead) {
    Start();
    // Merging before signing in reports a failure with no detail after it.
    Merge();
    SignIn();
    server = [](const HttpRequest&) { return HttpResponse{200, "<html>"}; };
    Merge();
    server = [](const HttpRequest&) {
        return HttpResponse{200, R"({"levels": [{"chapterId": 1, "id": 1, "level": 1}]})"};
    };
    Merge();
    EXPECT_THAT(reports, ElementsAre("Can't connect to database.", "Logged in successfully",
                                     HasSubstr("Can't connect to database: "), "Data has saved"));
    // The record holds level 1 alone, as passed. Level 2 can be the latest only if the merge added
    // its missing row.
    EXPECT_EQ(LevelDataController::Instance().LatestKey(), (LevelKey{1, 2}));
}

TEST_F(Cloud, ACloudSaveIsComparedAsItWouldBeAdoptedAndOneThatDoesNotValidateIsRefused) {
    Start();
    SignIn();
    Pass(30);
    Data().SetGem(50);
    const auto levels = [](const std::vector<LevelKey>& keys, int level = 1) {
        Json list = Json::array();
        for (const LevelKey& key : keys)
            list.push_back({{"chapterId", key.chapter}, {"id", key.id}, {"level", level}});
        return list;
    };
    std::vector<LevelKey> all;
    for (const LevelData& level : LevelDataController::Instance().levelsData) all.push_back(level.Key());
    // Forty rows look like more progress than the 30 levels passed here, but they all name one
    // level. The next list mixes five rows of chapter 9 with one level three times, and the third
    // is the full table with one row repeated.
    const std::vector<LevelKey> first(40, LevelKey{1, 1});
    std::vector<LevelKey> elsewhere = {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {1, 1}, {1, 1}, {1, 1}};
    std::vector<LevelKey> allAndOneAgain = all;
    allAndOneAgain.push_back({1, 1});

    for (const Json& record :
         {Json{{"levels", levels(first)}}, Json{{"levels", levels(elsewhere)}},
          Json{{"levels", levels(allAndOneAgain)}}, Json{{"levels", levels(all, -1)}},
          Json{{"levels", levels(all)}, {"collectibles", {{{"id", 10000000}, {"quantity", -5}}}}},
          Json{{"levels", levels(all)}, {"lostCount", -1}}}) {
        reports.clear();
        // Only reads of the database get the made-up record; for other requests the empty optional
        // supplies no answer of its own.
        server = [body = DumpJson(record)](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.method == "GET" && request.url.find("/database/") != std::string::npos)
                return HttpResponse{200, body};
            return {};
        };
        Merge();
        EXPECT_THAT(reports, ElementsAre("Can't connect to database: the cloud save cannot be read"));
        EXPECT_EQ(Data().Data().GetTotalLevel(), 30);
    }
    server = {};
    // Starting again reads the file, so this shows that the refused records changed neither the
    // data in memory nor the save on disk.
    Start();
    EXPECT_EQ(Data().Data().GetTotalLevel(), 30);
    EXPECT_EQ(Data().Gem(), 50);
}

TEST_F(Cloud, ASignInCanFailOrBeCancelledAndATokenReachesOnlyItsOwnNode) {
    Start();
    Await(Remote().SignInWithFBToken("", report, report));
    Await(Remote().SignInWithAppleId("forged.1.00", "code", "nonce", report, report));
    // The task is not awaited before signing out, so the sign-in is still under way when it is
    // cancelled. Awaiting it afterwards gives its report time to arrive.
    const Task<> cancelled = Remote().SignInWithFBToken("any", report, report);
    Remote().SignOutAuth();
    Await(cancelled);
    EXPECT_THAT(reports, ElementsAre("SignInWithCredentialAsync encountered an error:",
                                     "SignInWithCredentialAsync encountered an error: INVALID_IDP_RESPONSE",
                                     "SignInWithCredentialAsync was canceled."));
    SignIn();
    EXPECT_EQ(Await(Database::Read("somebody")).status, 401);
    // A path that climbs out of the user's node and back by name is refused too, although it ends
    // in the user's own id.
    EXPECT_EQ(Await(Database::Write("../" + Remote().firebaseUser->id, "{}")).status, 401);
}

TEST_F(Cloud, ConfigurationLogServerAndCloudCopyWorkOverRealHttp) {
    const ServicesProcess services;
    // The configuration has to be in place before the game starts and fetches it.
    ReplaceFile(services.PathOf("remote_config.json"), R"({"inhouse_unlock": "2_5"})");
    Start({"--services", services.Url()});
    EXPECT_EQ(Remote().GetAdsInhouseUnlockData(), "2_5");

    SignIn();
    Pass(3);
    Merge();
    // The cloud holds no record for this user yet, which the merge marks as new.
    EXPECT_THAT(reports, ElementsAre("Logged in successfully", "Data has saved (new)"));
    APIController::Instance().TrackLevel({"1_3", "win", 0});
    // TrackLevel is not awaited, so the test waits for the HTTP client to fall idle before it
    // reads the server's file.
    EXPECT_TRUE(driver->WaitUntil([&] { return !Use<HttpClient>().IsBusy(); }));
    EXPECT_EQ(PassedInCloud(), 3);
    EXPECT_THAT(ReadFile(services.PathOf("level_events.jsonl")).value_or(""),
                HasSubstr(R"("facebookId":"null","firebaseId":")" + Remote().firebaseUser->id +
                          R"(","name":"1_3","value":"win","num":0})"));
}

}  // namespace
}  // namespace lumen
