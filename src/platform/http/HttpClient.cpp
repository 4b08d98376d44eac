/*
 * Answers HTTP requests, either from within the process or over libcurl. Send vets a request and
 * looks for an answer from the intercept or the local services; Deliver hands such an answer over
 * frame by frame, and Exchange takes what is left to the network. Real requests share one libcurl
 * multi handle, which Exchange polls each frame, so a poll for one moves the others on too. Both
 * coroutines look at isOffline after each frame, which is how requests under way are made to fail.
 */
#include "platform/http/HttpClient.h"

#include <algorithm>
#include <chrono>

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "platform/Settings.h"
#include "platform/http/Url.h"
#include "platform/local/LocalServices.h"

namespace lumen {
namespace {

constexpr const char* noNetwork = "Cannot connect to destination host";
constexpr const char* timedOut = "Request timeout";
constexpr const char* tooLarge = "The reply is too large";
constexpr long mostRedirects = 5;
/// An answer from within the process arrives at this pace, so that a download's progress means something.
constexpr size_t localBytesPerFrame = size_t{96} << 10;

HttpResponse Failed(std::string why) {
    return {.failure = std::move(why)};
}

// Tells whether a running interface other than loopback has an IPv4 or IPv6 address. If the system
// cannot list them, the network is assumed to be there.
bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found |= (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                 !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

// The map tells names apart by case, so it is walked instead of searched. Send relies on this to
// spot an "authorization" header in any spelling.
std::string HttpRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (ToLower(key) == ToLower(name)) return value;
    }
    return "";
}

// Created with the first real request. It must outlive every Transfer, whose destructor still uses
// the multi handle.
struct HttpClient::Connections {
    ~Connections() { curl_multi_cleanup(multi); }

    /// Moves every transfer on as far as it can go without waiting.
    void Poll();

    CURLM* multi = curl_multi_init();
};

/// One request on libcurl. Destroying it breaks it off.
class HttpClient::Transfer {
public:
    // libcurl keeps this object's address for Receive and Poll, so a Transfer must stay where it
    // was built; Exchange holds it as a local.
    Transfer(HttpClient& client, const HttpRequest& request, const Url& url, bool isSecret)
        : client(client), maxBytes(request.maxReplyBytes) {
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        // A name without a value removes the header. Otherwise libcurl may ask for a "100
        // Continue" before a larger body and wait for it.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (request.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // The size must be set before the body is copied, or libcurl would measure the body as
            // text and stop at its first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectSchemes(request));
        // Other requests get the redirect itself as their reply, so a 302 to a POST ends as the
        // error "HTTP/1.1 302".
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION,
                         static_cast<long>(request.method == "GET" && !isSecret));
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        // A proxy would take a loopback address to mean its own machine.
        if (url.IsOnThisMachine()) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise breaking off would wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(client.connections->multi, easy);
        ++client.transferCount;
    }

    // The order matters: the handle leaves the multi handle before it is cleaned up, and the
    // header list, which libcurl does not copy, is freed last.
    ~Transfer() {
        --client.transferCount;
        curl_multi_remove_handle(client.connections->multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // libcurl reports -1 when the server gave no length, which becomes 0 here.
    size_t ExpectedBytes() const {
        curl_off_t length = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length > 0 ? length : 0;
    }

    // Call this once, and only after Poll has set the result: it reads the result unchecked and
    // moves the body out. A write error stands for Receive having refused bytes.
    HttpResponse TakeResponse() {
        if (result != CURLE_OK)
            return Failed(result == CURLE_WRITE_ERROR ? tooLarge : curl_easy_strerror(*result));
        long status = 0;
        const char* type = nullptr;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
        return {static_cast<int>(status), std::move(body), type ? type : ""};
    }

    std::string body;
    // Empty while the transfer is under way.
    std::optional<CURLcode> result;

private:
    // Returning less than was offered makes libcurl end the transfer with a write error. With a
    // limit of 1000 and 900 bytes held, a chunk of 100 is taken and one of 101 is refused whole.
    static size_t Receive(char* bytes, size_t, size_t count, Transfer* self) {
        if (self->body.size() + count > self->maxBytes) return 0;
        self->body.append(bytes, count);
        return count;
    }

    HttpClient& client;
    size_t maxBytes;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
};

void HttpClient::Connections::Poll() {
    // Each pass reads only so much, and once a frame would cap the speed of a download.
    constexpr int passes = 8;
    int count = 0;
    for (int pass = 0; pass < passes; ++pass) curl_multi_perform(multi, &count);
    // Finished transfers of all requests turn up here, not just the caller's. The private pointer
    // leads back to each one, and its own Exchange picks the result up.
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->result = message->data.result;
    }
}

// Defined here because the unique_ptr needs the complete Connections type.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

const char* HttpClient::RedirectSchemes(const HttpRequest& request) {
    const auto url = Url::Parse(request.url);
    return url && url->isSecure ? "https" : "http,https";
}

Reachability HttpClient::GetReachability() const {
    const bool isReachable = !isOffline && (!Use<Settings>().NeedsNetwork() || HasNetworkInterface());
    return isReachable ? Reachability::LocalNetwork : Reachability::None;
}

void HttpClient::Linger(double seconds) {
    // A busy client has its connections, since Exchange creates them before the Transfer that
    // raises the count.
    if (!IsBusy() || isOffline) return;
    constexpr int napMilliseconds = 10;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int running = 0;
    while (curl_multi_perform(connections->multi, &running) == CURLM_OK && running > 0 &&
           std::chrono::steady_clock::now() < deadline)
        curl_multi_poll(connections->multi, nullptr, 0, napMilliseconds, nullptr);
}

// This is no coroutine itself: the checks and the intercept run within the call, and only the
// returned task waits.
Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    const auto url = Url::Parse(request.url);
    const bool isSecret =
        request.carriesCredential || !request.Header("Authorization").empty() || (url && url->hasUserInfo);
    // A line break would end the header early and let the rest pass as another header.
    const bool hasBrokenHeader = std::ranges::any_of(request.headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });

    std::optional<HttpResponse> answer;
    // This case comes first because the next one reads the parsed address. It also ensures that
    // Exchange below gets one that exists.
    if (!url || hasBrokenHeader) {
        answer = Failed("Malformed request");
    } else if (isSecret && !url->isSecure && !url->IsOnThisMachine()) {
        answer = Failed("Refused to send a credential without https");
    } else if (isOffline) {
        answer = Failed(noNetwork);
    } else if (intercept) {
        answer = intercept(request);
    }
    if (!answer && url->IsLocalServices()) answer = Use<LocalServices>().Handle(request);
    return answer ? Deliver(std::move(request), std::move(*answer))
                  : Exchange(std::move(request), *url, isSecret);
}

Task<HttpResponse> HttpClient::Deliver(HttpRequest request, HttpResponse answer) {
    if (answer.status == 0 && answer.failure.empty()) {
        co_await RealSeconds(request.timeout);
        co_return Failed(timedOut);
    }
    const size_t total = answer.body.size();
    size_t received = 0;
    // The body runs at least once, so even an empty reply takes a frame. A reply of 200 KiB takes
    // three, reporting 96, 192 and 200 KiB.
    do {
        co_await NextFrame();
        if (isOffline) co_return Failed(noNetwork);
        if (total > request.maxReplyBytes) co_return Failed(tooLarge);
        received = std::min(total, received + localBytesPerFrame);
        if (request.onProgress) request.onProgress(received, total);
    } while (received < total);
    co_return answer;
}

Task<HttpResponse> HttpClient::Exchange(HttpRequest request, Url url, bool isSecret) {
    if (!connections) connections = std::make_unique<Connections>();
    // Every way out of this coroutine destroys the transfer, which breaks it off if it is still
    // running.
    Transfer transfer(*this, request, url, isSecret);
    connections->Poll();
    // Time in which no frame ran, as in a pause, is not held against the server.
    double waited = 0;
    while (waited < request.timeout) {
        co_await NextFrame();
        if (isOffline) co_return Failed(noNetwork);
        connections->Poll();
        if (request.onProgress) request.onProgress(transfer.body.size(), transfer.ExpectedBytes());
        if (transfer.result) co_return transfer.TakeResponse();
        waited += std::fmin(RealDeltaTime(), Clock::longestFrame);
    }
    co_return Failed(timedOut);
}

}  // namespace lumen
