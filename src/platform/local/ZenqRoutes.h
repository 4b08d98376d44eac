#pragma once

#include "platform/local/LocalServices.h"

namespace lumen {

/// Adds a route to one of the Zenq servers, and to the development server, which plays every role.
void RouteZenq(LocalServices& services, const std::string& method, const std::string& server,
               const std::string& path, LocalServices::Handler handler);

/// The user whose bearer token the call carries; none when it has no good one.
std::optional<std::string> ZenqUserOf(LocalServices& services, const LocalServices::Call& call);

/// A refusal in the form that the Zenq client reads.
HttpResponse RefuseZenq(int status, const std::string& message);

/// The handler for a route that needs a login; `handle` is given the user's id.
template <HttpResponse (*handle)(LocalServices&, const LocalServices::Call&, const std::string&)>
HttpResponse ForZenqUser(LocalServices& services, const LocalServices::Call& call) {
    const auto user = ZenqUserOf(services, call);
    return user ? handle(services, call, *user) : RefuseZenq(401, "Unauthorized");
}

}  // namespace lumen
