/*
 * Takes http and https addresses apart with libcurl's parser, and turns text into percent-encoded
 * form and back. HttpClient sends with the same library, so its decisions on credentials and
 * redirects rest on the same reading of an address.
 */
#include "platform/http/Url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/core/Strings.h"
#include "platform/Settings.h"

namespace lumen {
namespace {

// Takes ownership of a string from libcurl and frees it; null becomes "". A length is needed where
// the text may hold zero bytes.
std::string Take(char* text, int length = -1) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
    return !text ? "" : length < 0 ? std::string(text) : std::string(text, length);
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // libcurl reads only up to a zero byte, so text with one would be judged by its beginning
    // alone.
    if (text.find('\0') != text.npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return {};
    // None when the address has no such part.
    const auto part = [&](CURLUPart which) -> std::optional<std::string> {
        char* value = nullptr;
        if (curl_url_get(parsed.get(), which, &value, 0) != CURLUE_OK) return {};
        return Take(value);
    };
    const std::string scheme = part(CURLUPART_SCHEME).value_or("");
    if (scheme != "http" && scheme != "https") return {};
    // Even an empty user makes libcurl send a "Basic" authorization.
    const bool hasUserInfo = part(CURLUPART_USER) || part(CURLUPART_PASSWORD);
    // The host is lowered so that the comparisons below hold for any spelling.
    return Url{scheme == "https", hasUserInfo, ToLower(part(CURLUPART_HOST).value_or("")),
               part(CURLUPART_PATH).value_or(""), part(CURLUPART_QUERY).value_or("")};
}

bool Url::IsLocalServices() const {
    return "http://" + host == Settings::localServices;
}

bool Url::IsOnThisMachine() const {
    in_addr address{};
    const bool isLoopback =
        inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return isLoopback || host == "localhost" || host == "[::1]" || IsLocalServices();
}

std::string PercentEncode(std::string_view text) {
    // Empty text is handled apart because libcurl takes a length of 0 as a request to measure the
    // text itself.
    return text.empty() ? "" : Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string PercentDecode(std::string_view text) {
    if (text.empty()) return "";
    int length = 0;
    char* decoded = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
    return Take(decoded, length);
}

std::string EncodeQuery(const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::string> pairs;
    pairs.reserve(values.size());
    for (const auto& [name, value] : values)
        pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    return Join(pairs, "&");
}

std::map<std::string, std::string> DecodeQuery(std::string_view query) {
    std::map<std::string, std::string> values;
    // Plus signs turn into spaces before decoding, so "1+1%2B2" gives "1 1+2". Splitting also
    // comes first, which keeps an encoded "&" inside its value.
    for (const std::string& pair : Split(ReplaceAll(std::string(query), "+", " "), '&')) {
        const size_t equals = pair.find('=');
        // Only the first "=" divides, so "a=b=c" gives "b=c". A pair without one is dropped, and a
        // repeated name keeps its last value.
        if (equals != pair.npos)
            values[PercentDecode(pair.substr(0, equals))] = PercentDecode(pair.substr(equals + 1));
    }
    return values;
}

}  // namespace lumen
