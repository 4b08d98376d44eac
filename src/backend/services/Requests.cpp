/*
 * Encodes values for addresses, starts text requests on the client and checks the answer of a
 * server that says "1".
 */
#include "backend/services/Requests.h"

#include <fmt/core.h>

#include "platform/http/Url.h"

namespace lumen::Zenq::Requests {

std::string Encoded(std::string_view value) {
    return PercentEncode(value);
}

// A large value such as 1e+20 has a plus sign, which a query could take for a space, hence the
// encoding.
std::string Encoded(double value) {
    // fmt writes numbers the same in every language.
    return PercentEncode(fmt::format("{}", value));
}

void Send(ZenqClient& client, RequestInfo request, SuccessCallback<std::string> onSuccess,
          ErrorCallback onError, bool forceLogin) {
    client.StartRoutine(client.SendRequest<std::string>(std::move(request), std::move(onSuccess),
                                                        std::move(onError), forceLogin));
}

SuccessCallback<std::string> WhenDone(Callback onSuccess, const ErrorCallback& onError) {
    return Reading(
        [onSuccess = std::move(onSuccess), onError](const std::string& text) {
            // The match is exact, so "true" or "1" with a line break is an error too.
            if (text != "1") {
                if (onError) onError(200, "");
            } else if (onSuccess) {
                onSuccess();
            }
        },
        onError);
}

}  // namespace lumen::Zenq::Requests
