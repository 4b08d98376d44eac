#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/time/Task.h"
#include "platform/http/Http.h"
#include "platform/http/Url.h"

namespace lumen {

enum class Reachability { None, CarrierData, LocalNetwork };

/// The one way out to any server. It never blocks a frame, and every request is answered, on a later frame.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    Task<HttpResponse> Send(HttpRequest request);

    /// The schemes to which a redirect may lead the request on a real connection, as "http,https". An https
    /// address, whatever the case of its scheme, never ends on plain http.
    static const char* RedirectSchemes(const HttpRequest& request);

    /// The local services count as a network, so a game that uses nothing else is never offline by itself.
    Reachability GetReachability() const;
    /// Pulls the plug: requests fail, those under way included.
    void SetOffline(bool offline) { isOffline = offline; }
    /// Whether a request is out on a real connection.
    bool IsBusy() const { return transferCount > 0; }
    /// For a quit, after which no frame comes: blocks until those requests are through, for `seconds` at
    /// most.
    void Linger(double seconds);

    /// Sees every request that may be sent, and can answer in the server's place. An answer with neither a
    /// status nor a failure is a server that stays silent.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;

private:
    class Transfer;
    struct Connections;

    Task<HttpResponse> Deliver(HttpRequest request, HttpResponse answer);
    Task<HttpResponse> Exchange(HttpRequest request, Url url, bool isSecret);

    std::unique_ptr<Connections> connections;
    int transferCount = 0;
    bool isOffline = false;
};

}  // namespace lumen
