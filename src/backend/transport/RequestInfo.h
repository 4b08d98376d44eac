#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/http/Http.h"

namespace lumen::Zenq {

/// One part of a multipart form; with a `fileName` it is a file.
struct FormSection {
    std::string name;
    std::string data;
    std::string fileName = {};
};

/// One request to a Zenq server.
class RequestInfo {
public:
    static constexpr const char* jsonType = "application/json";
    using TextCallback = std::function<void(const std::string&)>;

    /// Throws for an address that is not http or https. Values in it must be percent-encoded already.
    RequestInfo(std::string apiUrl, std::string method, TextCallback callback = {});

    const std::string& GetApiUrl() const { return uri; }
    const std::string& Method() const { return method; }
    int Timeout() const { return timeout; }
    /// The body if it is JSON and holds no keys, for the request log.
    std::string GetDataString() const { return contentType == jsonType && !isBodySecret ? bodyRaw : ""; }

    void SetBodyRaw(std::string body) { bodyRaw = std::move(body); }
    void SetContentType(std::string type) { contentType = std::move(type); }
    void SetMessagePackContentType() { contentType = "application/x-msgpack"; }
    void SetTimeout(int secondTimeout) { timeout = secondTimeout; }

    // An empty token sends no "Authorization".
    HttpRequest ToWebRequest(const std::string& zenqToken) const;
    HttpRequest ToMultiPartRequest(const std::vector<FormSection>& formData,
                                   const std::string& zenqToken) const;
    /// As `ToWebRequest`, but with no content type unless there is a body.
    HttpRequest ToAwaitedRequest(const std::string& zenqToken) const;

    /// The awaited transport hands it the text of a good answer.
    TextCallback callback;
    std::string bodyRaw;
    std::string contentType = jsonType;
    /// Keeps the body out of the request log.
    bool isBodySecret = false;

private:
    HttpRequest WithoutContent(const std::string& zenqToken) const;

    std::string uri;
    std::string method;
    int timeout = 5;
};

}  // namespace lumen::Zenq
