/*
 * Turns one stored request into the HttpRequest that goes to the platform's client. WithoutContent
 * sets the address, method, timeout and token that all forms share, and the public builders add a
 * body and its headers on top. They change nothing in the request and take the token as an
 * argument, so it can be built again with a newer token.
 */
#include "backend/transport/RequestInfo.h"

#include <stdexcept>

#include <fmt/core.h>

#include "backend/core/Utils.h"
#include "platform/Crypto.h"
#include "platform/http/Url.h"

namespace lumen::Zenq {
namespace {

// As hex these make a boundary of 40 characters, within the 70 that multipart allows.
constexpr size_t boundaryBytes = 20;

}  // namespace

RequestInfo::RequestInfo(std::string apiUrl, std::string method, TextCallback callback)
    : callback(std::move(callback)), uri(std::move(apiUrl)), method(std::move(method)) {
    // Reads the member, since its initializer has already moved the text out of the parameter.
    if (!Url::Parse(uri)) throw std::invalid_argument("Malformed address: " + uri);
}

HttpRequest RequestInfo::WithoutContent(const std::string& zenqToken) const {
    HttpRequest request{.method = method, .url = uri};
    // Zero or less keeps the default timeout of HttpRequest.
    if (timeout > 0) request.timeout = timeout;
    if (!zenqToken.empty()) request.headers["Authorization"] = "Bearer " + zenqToken;
    return request;
}

HttpRequest RequestInfo::ToWebRequest(const std::string& zenqToken) const {
    HttpRequest request = WithoutContent(zenqToken);
    request.body = bodyRaw;
    request.headers["Content-Type"] = contentType;
    request.headers["PackageName"] = Utils::GetPackageName();
    return request;
}

HttpRequest RequestInfo::ToAwaitedRequest(const std::string& zenqToken) const {
    HttpRequest request = ToWebRequest(zenqToken);
    if (bodyRaw.empty()) request.headers.erase("Content-Type");
    return request;
}

HttpRequest RequestInfo::ToMultiPartRequest(const std::vector<FormSection>& formData,
                                            const std::string& zenqToken) const {
    // Section data is written unescaped, so the boundary must not occur in it; random bytes make
    // that practically impossible.
    const std::string boundary = ToHex(SecureRandomBytes(boundaryBytes));
    HttpRequest request = WithoutContent(zenqToken);
    // Replaces the method given to the constructor.
    request.method = "POST";
    request.headers["Content-Type"] = "multipart/form-data; boundary=" + boundary;
    for (const FormSection& section : formData) {
        request.body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary,
                                    PercentEncode(section.name));
        if (!section.fileName.empty()) {
            request.body += fmt::format("; filename=\"{}\"\r\nContent-Type: application/octet-stream",
                                        PercentEncode(section.fileName));
        }
        request.body += "\r\n\r\n" + section.data + "\r\n";
    }
    // The two extra dashes end the form; without sections this line is the whole body.
    request.body += "--" + boundary + "--\r\n";
    return request;
}

}  // namespace lumen::Zenq
