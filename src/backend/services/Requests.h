#pragma once

// What the services share: their addresses, and the answer "1" that means done.

#include "backend/core/ZenqClient.h"

namespace lumen::Zenq::Requests {

/// A value for a path or a query, percent-encoded.
std::string Encoded(std::string_view value);
/// In decimal with a decimal point, whatever the player's language.
std::string Encoded(double value);

/// Starts a request for a text on the client, with forced login or without.
void Send(ZenqClient& client, RequestInfo request, SuccessCallback<std::string> onSuccess,
          ErrorCallback onError, bool forceLogin = true);

/// A text handler for a server that answers "1" when it is done: anything else is an error 200 with no text.
/// An exception that `onSuccess` throws is an error 200 with its message.
SuccessCallback<std::string> WhenDone(Callback onSuccess, const ErrorCallback& onError);

/// Reads a text reply into something else; an exception is an error 200 with its message.
template <class Read>
SuccessCallback<std::string> Reading(Read read, ErrorCallback onError) {
    return [read = std::move(read), onError = std::move(onError)](const std::string& text) {
        try {
            read(text);
        } catch (const std::exception& error) {
            if (ZenqClient* client = ZenqClient::GetInstance(); client && client->AllowLogRuntime())
                client->LogException(error);
            if (onError) onError(200, error.what());
        }
    };
}

}  // namespace lumen::Zenq::Requests
