#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/time/Task.h"

namespace lumen {

enum class Platform;

/// The second login, as the phone's own client behaves, in a stand-in of our own: a `LoginSheet` names the
/// account, and the login server issues the identity token and authorization code for the hashed nonce.
/// Its answers arrive only while it is pumped, once a frame.
class AppleIdClient {
public:
    struct Error {
        /// "Canceled", "Failed" or "Unknown".
        std::string codeName;
        std::string text;
    };
    struct Credential {
        std::string user;
        /// These two are credentials: they go only to the secure storage and the authentication service.
        std::string identityToken;
        std::string authorizationCode;
    };
    /// Holds a credential or an error; neither for a credential of another kind.
    struct LoginResult {
        std::optional<Credential> credential;
        std::optional<Error> error;
    };
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
    struct StateResult {
        CredentialState state = CredentialState::NotFound;
        std::optional<Error> error;
    };

    static bool IsSupported(Platform platform);

    /// With the account picker: the sheet.
    Task<LoginResult> LoginWithAppleId(std::string nonce);
    /// Without it, for the account last used on this device; an error when there is none.
    Task<LoginResult> QuickLogin(std::string nonce);
    Task<StateResult> GetCredentialState(std::string user);

    /// Delivers the answers that have arrived.
    void Update();

private:
    template <class T>
    Task<T> Deliver(T value);
    Task<LoginResult> Issue(std::string account, std::string nonce);

    std::deque<Callback> arrived;
};

}  // namespace lumen
