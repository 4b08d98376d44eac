#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "platform/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/remote/RemoteConfig.h"
#include "support/GameTest.h"
#include "support/ServicesProcess.h"

namespace lumen {
namespace {

using testing::HasSubstr;

class Outside : public GameTest {
protected:
    Outside() { Start(); }

    HttpResponse Send(HttpRequest request) {
        const Task<HttpResponse> task = Use<HttpClient>().Send(std::move(request));
        EXPECT_FALSE(task.IsDone());
        driver->WaitUntil([&] { return task.IsDone(); });
        return task.Result();
    }
};

TEST_F(Outside, UnsafeRequestsNeverLeave) {
    requests.clear();
    server = [](const HttpRequest&) { return HttpResponse{200}; };
    const HttpRequest refused[] = {
        {.url = "file:///etc/passwd"},
        {.url = "http://example.com/", .carriesCredential = true},
        {.url = "http://127.0.0.1.example.com/", .headers = {{"authorization", "Bearer x"}}},
        {.url = "http://localhost@example.com/", .carriesCredential = true},
        {.url = "https://example.com/", .headers = {{"Name", "a\r\nOther: b"}}},
    };
    for (const HttpRequest& request : refused) EXPECT_EQ(Send(request).status, 0) << request.url;
    EXPECT_TRUE(RequestsTo("example.com").empty());
    EXPECT_TRUE(Send({.url = "https://example.com/", .carriesCredential = true}).IsOk());
    EXPECT_TRUE(Send({.url = "http://127.0.0.1:1/", .carriesCredential = true}).IsOk());
}

// A user or password in an address goes out as an authorization, and the configuration's fetch carries the
// project's key: like any credential, over plain http they go only to this machine.
TEST_F(Outside, AddressesWithAUserAndTheKeyedFetchNeedHttpsToLeave) {
    ReplaceFile(PathOf("settings.json"), R"({"servers": {"remoteConfig": "http://config.example.com"}})");
    Start();
    requests.clear();
    server = [](const HttpRequest&) { return HttpResponse{200, R"({"state": "NO_CHANGE"})"}; };
    struct Address {
        const char* url;
        bool leaves;
        /// Where a redirect may lead it.
        const char* redirects;
    };
    const Address addresses[] = {
        {"http://user:password@example.com/", false, "http,https"},
        {"http://user@example.com/", false, "http,https"},
        {"http://:password@example.com/", false, "http,https"},
        {"https://user:password@example.com/", true, "https"},
        {"HTTPS://user:password@example.com/", true, "https"},
        {"http://user:password@127.0.0.1:1/", true, "http,https"},
        {"http://example.com/user:password@", true, "http,https"},
    };
    for (const auto& [url, leaves, redirects] : addresses) {
        const HttpResponse answer = Send(HttpRequest::Get(url));
        EXPECT_EQ(answer.IsOk(), leaves) << url;
        if (!leaves) EXPECT_EQ(answer.failure, "Refused to send a credential without https") << url;
        EXPECT_STREQ(HttpClient::RedirectSchemes(HttpRequest::Get(url)), redirects) << url;
    }

    const Task<std::string> fetch = Use<RemoteConfig>().Fetch();
    driver->WaitUntil([&] { return fetch.IsDone(); });
    EXPECT_EQ(fetch.Result(), "Refused to send a credential without https");
    EXPECT_TRUE(RequestsTo("config.example.com").empty());
    EXPECT_EQ(RequestsTo("example.com").size(), 3u);
}

TEST_F(Outside, RealRequestsAreBoundedInTimeAndSize) {
    const ServicesProcess services;
    EXPECT_EQ(Send(HttpRequest::Get(services.Url() + "/nothing")).status, 404);
    EXPECT_THAT(Send({.url = services.Url() + "/nothing", .maxReplyBytes = 4}).failure,
                HasSubstr("too large"));

    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(silent, generic, length) + listen(silent, 1) + getsockname(silent, generic, &length), 0);
    const std::string url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    EXPECT_THAT(Send({.url = url, .timeout = 0.1}).failure, HasSubstr("timeout"));
    close(silent);
    EXPECT_EQ(Send(HttpRequest::Get(url)).status, 0);

    // Quitting breaks off what is still under way.
    Use<HttpClient>().Send(HttpRequest::Get(services.Url()));
}

TEST_F(Outside, OnlyWebMailAndStoreLinksOpen) {
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b"})
        EXPECT_FALSE(OpenUrl(url)) << url;
    for (const char* url : {"https://example.com", "mailto:a@example.com", "market://details?id=a"})
        EXPECT_TRUE(OpenUrl(url)) << url;
    EXPECT_FALSE(Use<Links>().OpenDataFile(DataPath("../elsewhere")));

    // Where an advertisement leads, a server chose: a web or store address only.
    const std::pair<const char*, bool> advertised[] = {
        {"https://example.com/game", true},
        {"HTTP://example.com", true},
        {"market://details?id=a", true},
        {"mailto:a@example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"sms:+100", false},
        {"https://example.com/a b", false},
    };
    for (const auto& [url, opens] : advertised) EXPECT_EQ(Use<Links>().OpenAdvertised(url), opens) << url;
}

TEST_F(Outside, TheDeviceKeepsItsId) {
    const std::string id = Use<Device>().id;
    Start();
    EXPECT_EQ(Use<Device>().id, id);
}

}  // namespace
}  // namespace lumen
