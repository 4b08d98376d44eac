// The sign-in reply of the authentication service. The first byte picks an answer that is good or one that is
// refused; a sign-out follows each.

#include "Game.h"
#include "platform/remote/Authentication.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    Authentication& authentication = Use<Authentication>();
    const bool isRefused = size > 0 && data[0] % 2;
    game.Answer({"signInWithIdp"}, fuzz::Bytes(data + (size > 0), size - (size > 0)), isRefused ? 400 : 200);
    const Credential good = {.providerId = "facebook.com", .accessToken = "fuzz"};
    if (fuzz::RecordFolder()) {
        game.seedOf = [](const HttpResponse& response) {
            return (response.IsOk() ? '\0' : '\1') + response.body;
        };
        // The local services know only the tokens that they issued: the second is refused.
        game.Await(
            authentication.SignIn({.providerId = "facebook.com", .accessToken = game.ProviderToken()}));
        game.Await(authentication.SignIn(good));
        return 0;
    }
    const Authentication::Result result = game.Await(authentication.SignIn(good));
    if (result.error.empty() && (!authentication.CurrentUser() || authentication.CurrentUser()->id.empty()))
        fuzz::Fail("a sign-in without a user succeeded");
    authentication.SignOut();
    return 0;
}
