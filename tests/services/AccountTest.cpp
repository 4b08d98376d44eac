#include <filesystem>

#include "engine/draw/Bitmap.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "lobby/panels/SaveProgressPanel.h"
#include "platform/login/SecureStorage.h"
#include "services/account/AccountTransactionController.h"
#include "services/account/AppleSignInController.h"
#include "services/account/FacebookController.h"
#include "support/GameTest.h"
#include "support/ServicesProcess.h"

namespace lumen {
namespace {

constexpr const char* facebookFailure = "Failed to log in Facebook. Try again later";

class Account : public GameTest {
protected:
    static AccountTransactionController& Front() { return AccountTransactionController::Instance(); }

    /// From the lobby, opens the login sheet through the notepad's button.
    void OpenLoginSheet() {
        Play(
            "dismiss\ntap LobbyState.OnClickNotepad\ntap "
            "NotepadPanel.OnTabProfileClick\n"
            "tap NotepadPanel.OnLoginClick\ntap SaveProgressPanel.OnClickSignIn\nuntil LoginSheet");
    }
    /// From the lobby, signs in through the notepad's button and the login sheet.
    void SignInAs(const std::string& account) {
        OpenLoginSheet();
        Play("type " + account + "\ntap LoginSheet.OnClickConfirm");
    }
    void DoubleTap() { Play("tap 800 450\nwait 0.1\ntap 800 450\nwait 0.5"); }
    std::vector<std::string> Secrets() {
        SecureStorage& storage = Use<SecureStorage>();
        std::vector<std::string> found;
        for (const char* name :
             {"social_access_token", AppleSignInController::APPLE_TOKEN,
              AppleSignInController::APPLE_AUTH_CODE, AppleSignInController::APPLE_RAW_NONCE}) {
            if (auto secret = storage.Get(name)) found.push_back(*secret);
        }
        return found;
    }
    /// Fails for any file of the data folder, or line of the log, that holds one of the secrets.
    void ExpectNoSecretIn(const std::string& dataFolder, const std::vector<std::string>& secrets) {
        ASSERT_FALSE(secrets.empty());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
            if (!entry.is_regular_file()) continue;
            const std::string content = ReadFile(entry.path().string()).value_or("");
            for (const std::string& secret : secrets)
                EXPECT_EQ(content.find(secret), content.npos) << entry.path();
        }
        for (const std::string& secret : secrets) EXPECT_EQ(Logged(secret), 0);
    }
};

TEST_F(Account, TwoDevicesShareTheFurtherSaveAndNeitherOverwritesIt) {
    const ServicesProcess services;
    Start({"--services", services.Url(), "--progress", "1_9"});
    Play("tap OnClickSplashPlayBtn\nready");
    SignInAs("ana");
    Play("expect Logged in successfull\nexpect Data has saved\nexpect Double tap to close.");
    DoubleTap();
    Play("until RewardPanel\ntap RewardPanel.OnClickReceiveReward\nhas Gem 50");
    std::vector<std::string> secrets = Secrets();
    ExpectNoSecretIn(folder.Path(), secrets);

    const TemporaryFolder other;
    Start({"--data", other.Path(), "--services", services.Url(), "--progress", "1_3"});
    Play("tap OnClickSplashPlayBtn\nready");

    // The first read of the cloud fails: the merge is a failure, and the weaker save is still not posted.
    bool hasFailed = false;
    server = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find("/database/") == std::string::npos || std::exchange(hasFailed, true)) return {};
        return HttpResponse{503};
    };
    SignInAs("ana");
    Play("expect Can't connect to database: HTTP/1.1 503");
    DoubleTap();
    Play("ready");
    requests.clear();
    DataController::Instance().SaveData();
    Play("wait 7");
    EXPECT_EQ(RequestsTo("/database/").size(), 1u);
    EXPECT_EQ(RequestsTo("/database/").at(0).method, "GET");

    // Still logged in with the provider, the notepad offers the sign-out; another login merges.
    FacebookController::Instance().LoginWithFaceBook();
    Play("until LoginSheet\ntype ana\ntap LoginSheet.OnClickConfirm\nexpect Welcome back");
    EXPECT_EQ(DataController::Instance().Data().GetTotalLevel(), 8);
    DoubleTap();
    Play("ready\nreached 1_9\nhas Gem 0");
    ExpectNoSecretIn(other.Path(), Secrets());

    // A restart signs in without a word, and a sign-out stops the copies.
    Start({"--data", other.Path(), "--services", services.Url()});
    ASSERT_TRUE(
        driver->WaitUntil([] { return FirebaseServiceController::Instance().firebaseUser.has_value(); }));
    EXPECT_TRUE(AccountTransactionController::IsLoggedIn());
    Play("absent Welcome back");
    Front().LogOut();
    Play("ready");
    EXPECT_FALSE(AccountTransactionController::IsLoggedIn());
    requests.clear();
    DataController::Instance().SaveData();
    Play("wait 7");
    EXPECT_TRUE(RequestsTo("/database/").empty());
}

TEST_F(Account, TheProfileNameAndPictureComeFromTheLoginAndStayDefaultWhenSignedOut) {
    Start({"--progress", "1_9"});
    Play(
        "tap OnClickSplashPlayBtn\nready\ndismiss\ntap LobbyState.OnClickNotepad\ntap "
        "NotepadPanel.OnTabProfileClick");
    Play("expect " + std::string(ProfileNameController::defaultName) + "\ntap NotepadPanel.OnHide\nwait 1");
    SignInAs("ana");
    Play("expect Logged in successfull");
    DoubleTap();
    Play("until RewardPanel\ntap RewardPanel.OnClickReceiveReward\ntap NotepadPanel.OnHide\nwait 1");
    Play("tap LobbyState.OnClickNotepad\ntap NotepadPanel.OnTabProfileClick\nwait 1\nexpect ana");
    EXPECT_EQ(ReadFile(PathOf("profile_name.text")), "ana");
    const auto picture = Bitmap::Decode(ReadFile(PathOf("profile_pic.png")).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 512);
    Play(
        "unreachable NotepadPanel.OnLoginClick\ntap NotepadPanel.OnClickLogout\ntap "
        "SaveProgressPanel.OnClickSignOut\nready");
    EXPECT_FALSE(AccountTransactionController::IsLoggedIn());
}

TEST_F(Account, AProfilePictureFarLargerThanAskedForIsRefusedBeforeItIsDecoded) {
    Start({"--progress", "1_9"});
    Play("tap OnClickSplashPlayBtn\nready");
    SignInAs("ana");
    Play("expect Logged in successfull");
    const std::tuple<int, int, bool> cases[] = {
        {512, 512, true}, {2048, 16, true}, {2049, 16, false}, {16, 8192, false}};
    for (const auto& [width, height, isKept] : cases) {
        RemoveFile(PathOf("profile_pic.png"));
        server = [png = Bitmap(width, height).EncodePng()](
                     const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.url.find("/login/picture/") == std::string::npos) return {};
            return HttpResponse{200, png};
        };
        bool isShown = false;
        FacebookController::Instance().GetFacebookProfilePicture([&isShown] { isShown = true; });
        Play("wait 1");
        EXPECT_EQ(isShown, isKept) << width << "x" << height;
        EXPECT_EQ(FileExists(PathOf("profile_pic.png")), isKept) << width << "x" << height;
    }
}

// A login that was cancelled, failed, or never answered: each overlay closes as a failure does.
TEST_F(Account, AnOverlayThatEndsWithoutALoginReloadsTheLobbyAndGrantsNothing) {
    Start({"--progress", "1_9"});
    Play("tap OnClickSplashPlayBtn\nready");
    SignInAs("ana");
    Play("expect Logged in successfull");
    DoubleTap();
    Play("until RewardPanel\ntap RewardPanel.OnClickReceiveReward\nhas Gem 50");
    FacebookController::Instance().LogOutFacebook();

    // Cancelled: the title alone. Two taps 0.3 s apart do not close it; a third within 0.25 s does.
    FacebookController::Instance().LoginWithFaceBook();
    Play("until LoginSheet\ntap LoginSheet.OnClickCancel\nexpect " + std::string(facebookFailure));
    Play("tap 800 450\nwait 0.3\ntap 800 450\nwait 0.3\nexpect Double tap");
    Play("tap 800 450\nwait 0.1\ntap 800 450\nwait 0.5\nabsent Double tap\nready\nhas Gem 50");

    // Failed at the authentication service: its message is the detail. Left alone, it closes after 60 s.
    server = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find("signInWithIdp") == std::string::npos) return {};
        return HttpResponse{400, R"({"error": {"message": "USER_DISABLED"}})"};
    };
    FacebookController::Instance().LoginWithFaceBook();
    Play("until LoginSheet\ntype ana\ntap LoginSheet.OnClickConfirm");
    Play("expect SignInWithCredentialAsync encountered an error: USER_DISABLED\nwait 59");
    EXPECT_TRUE(Front().IsOpen());
    Play("wait 2\nabsent USER_DISABLED\nready\nhas Gem 50");

    // Never answered: a double tap does nothing until 15 s have passed, and it closes by itself at 60 s.
    Front().OpenTransactionOverlay();
    Play("wait 10");
    DoubleTap();
    Play("expect Processing\nwait 6");
    DoubleTap();
    Play("absent Processing");
    Front().OpenTransactionOverlay();
    Play("wait 61\nabsent Processing\nready\nhas Gem 50");
}

// The player closes the overlay while the login's own sheet is still up. The result that comes after is not
// shown: it neither reloads the lobby nor opens the reward screen, even in a level, and a first login's gems
// are granted all the same.
TEST_F(Account, AResultThatComesAfterTheOverlayClosedLeavesThePlayerWhereTheyAre) {
    // The refused login plays on a folder of its own, since its provider stays logged in.
    const TemporaryFolder refusedFolder;
    for (const auto& [isRefused, gems] : {std::pair{true, 0}, {false, 50}}) {
        SCOPED_TRACE(isRefused ? "refused" : "first login");
        server = [isRefused](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (!isRefused || request.url.find("signInWithIdp") == std::string::npos) return {};
            return HttpResponse{400, R"({"error": {"message": "USER_DISABLED"}})"};
        };
        Start({"--data", isRefused ? refusedFolder.Path() : folder.Path(), "--progress", "1_9"});
        Play("tap OnClickSplashPlayBtn\nready");
        OpenLoginSheet();
        Play("wait 16");
        DoubleTap();
        Play("absent Processing\ntap TextField\ntype ana\ntap LoginSheet.OnClickConfirm");
        Play("gone LoginSheet\nready\nwait 3\nabsent Double tap\nhas Gem " + std::to_string(gems));
        EXPECT_FALSE(Front().IsOpen());

        Play("level\nuntil GameController");
        DoubleTap();
        Play("wait 1\ngone RewardPanel 1\nuntil GameController 1");
        Play("wait 61\ngone RewardPanel 1\nuntil GameController 1\nhas Gem " + std::to_string(gems));
    }
}

TEST_F(Account, TheOtherLoginKeepsItsCredentialsSecretAndIsDroppedWhenNoLongerKnown) {
    Start({"--platform", "IOS", "--progress", "1_4"});
    AppleSignInController::Instance().QuickLoginWithFirebase();
    Play("until LoginSheet\ntype bo\ntap LoginSheet.OnClickConfirm\nexpect Logged in successfull");
    EXPECT_TRUE(AppleSignInController::IsLoggedIn());
    DoubleTap();
    Play("until RewardPanel\ntap RewardPanel.OnClickReceiveReward");
    ExpectNoSecretIn(folder.Path(), Secrets());

    // The quick login needs no sheet once the device has an account; a restart signs in silently.
    AppleSignInController::Instance().QuickLoginWithFirebase();
    Play("expect Welcome back");
    DoubleTap();
    Start({"--platform", "IOS"});
    ASSERT_TRUE(
        driver->WaitUntil([] { return FirebaseServiceController::Instance().firebaseUser.has_value(); }));

    // So does one days later; once the stored credential has run out, the player is shown signed out.
    Play("clock 259200\nrestart");
    ASSERT_TRUE(
        driver->WaitUntil([] { return FirebaseServiceController::Instance().firebaseUser.has_value(); }));
    EXPECT_TRUE(AppleSignInController::IsLoggedIn());
    Play("clock 5270400\nrestart");
    ASSERT_TRUE(driver->WaitUntil([] { return !AppleSignInController::IsLoggedIn(); }));
    EXPECT_FALSE(FirebaseServiceController::Instance().firebaseUser.has_value());

    // A user that the login no longer knows is signed out at the next start.
    Prefs().SetString(AppleSignInController::APPLE_USER_ID, "unknown");
    Start({"--platform", "IOS"});
    EXPECT_FALSE(AppleSignInController::IsLoggedIn());
}

// A token comes back in the reply, so asking for one over plain http to another machine is refused.
TEST_F(Account, NeitherLoginAsksForATokenOverPlainHttpToAnotherMachine) {
    ReplaceFile(PathOf("settings.json"), R"({"servers": {"login": "http://login.example.com"}})");
    server = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find("login.example.com") == std::string::npos) return {};
        return HttpResponse{200, R"({"user": "u1", "token": "token1", "code": "code1"})"};
    };
    Start({"--platform", "IOS", "--progress", "1_9"});
    Play("tap OnClickSplashPlayBtn\nready");
    SignInAs("ana");
    Play(std::string("expect ") + facebookFailure);
    DoubleTap();
    Play("ready");
    AppleSignInController::Instance().LoginWithAppleIdAndFirebase();
    Play(
        "until LoginSheet\ntype bo\ntap LoginSheet.OnClickConfirm\n"
        "expect Failed to log in using Apple ID . Try again later\n"
        "expect Refused to send a credential without https");

    EXPECT_TRUE(RequestsTo("login.example.com").empty());
    EXPECT_EQ(Logged("The social login failed: Refused to send a credential without https"), 1);
    EXPECT_FALSE(AccountTransactionController::IsLoggedIn());
    EXPECT_TRUE(Secrets().empty());
}

}  // namespace
}  // namespace lumen
