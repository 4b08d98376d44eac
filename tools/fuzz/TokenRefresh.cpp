// The token refresh reply: a signed-in player's request is refused, the token is refreshed with the fuzzer's
// answer, and the request is sent once more.

#include "Game.h"
#include "platform/remote/Authentication.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    static const bool isSignedIn = (game.SignIn(), true);
    const std::string database = Use<Settings>().Address("database");
    game.fixed[database] = {.status = 401, .body = R"({"error": "Permission denied"})"};
    game.Answer({"/v1/token"}, fuzz::Bytes(data, size));
    if (fuzz::RecordFolder()) game.fixed.clear();
    const HttpResponse response =
        game.Await(Use<Authentication>().SendAsUser(HttpRequest::Get(database + "/x.json")));
    if (!fuzz::RecordFolder() && response.status != 401) fuzz::Fail("the refused request was not refused");
    return isSignedIn ? 0 : 1;
}
