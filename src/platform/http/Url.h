#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen {

/// An http or https address, taken apart.
struct Url {
    /// None for anything else.
    static std::optional<Url> Parse(const std::string& text);

    bool IsLocalServices() const;
    bool IsOnThisMachine() const;

    bool isSecure = false;
    /// It names a user or a password, which are a credential wherever the address goes.
    bool hasUserInfo = false;
    std::string host;
    /// These two are still percent-encoded.
    std::string path;
    std::string query;
};

std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

/// As "a=1&b=two%20words", for a query or a form.
std::string EncodeQuery(const std::vector<std::pair<std::string, std::string>>& values);
std::map<std::string, std::string> DecodeQuery(std::string_view query);

}  // namespace lumen
