// The cloud save as the database answers it, read and merged at a login as a signed-in player's is.

#include "Game.h"
#include "platform/remote/Authentication.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    static const bool isSignedIn = (game.SignIn(), true);
    FirebaseServiceController& remote = FirebaseServiceController::Instance();
    if (fuzz::RecordFolder()) {
        // What the database holds before the first login, and a small save that the game wrote there.
        game.Answer({Use<Settings>().Address("database")}, "");
        game.Await(Database::Read(remote.firebaseUser->id));
        game.Await(Database::Write(remote.firebaseUser->id, fuzz::SmallRecord().ToJson()));
        game.Await(Database::Read(remote.firebaseUser->id));
        return 0;
    }
    game.Answer({Use<Settings>().Address("database")}, fuzz::Bytes(data, size));
    bool isReported = false;
    game.Await(remote.SaveDataToDatabase([&](const std::string&, bool) { isReported = true; },
                                         [&](const std::string&) { isReported = true; }));
    if (!isReported) fuzz::Fail("the merge reported nothing");
    DataController::Instance().Data().GetTotalLevel();
    return isSignedIn ? 0 : 1;
}
