#pragma once

#include <functional>
#include <map>
#include <string>

namespace lumen {

struct HttpRequest {
    static HttpRequest Get(std::string url) { return {.url = std::move(url)}; }
    static HttpRequest PostJson(std::string url, std::string json) {
        return {"POST", std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
    }

    /// Whatever the case of its name; empty when there is none.
    std::string Header(const std::string& name) const;

    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    /// Seconds of real time for the whole exchange.
    double timeout = 30;
    size_t maxReplyBytes = size_t{8} << 20;
    /// The address or body holds a token or a key. Like an "Authorization" header or a user or password in
    /// the address, it then goes over plain http only to this machine, and follows no redirect.
    bool carriesCredential = false;
    /// Bytes received, and bytes expected or 0.
    std::function<void(size_t, size_t)> onProgress;
};

struct HttpResponse {
    bool IsOk() const { return status >= 200 && status < 300; }
    /// Empty when all is well. It never holds the address, which may carry a token.
    std::string Error() const {
        return IsOk() ? "" : status == 0 ? failure : "HTTP/1.1 " + std::to_string(status);
    }

    /// 0 when no answer came; `failure` then says why.
    int status = 0;
    std::string body;
    std::string contentType = "application/json";
    std::string failure;
};

}  // namespace lumen
