#pragma once

#include <exception>
#include <string_view>

namespace lumen::Zenq {

class RequestInfo;
class ZenqClient;

namespace LogUtil {

void Log(std::string_view message);
void LogError(std::string_view message);
void LogWarning(std::string_view message);
void LogException(const std::exception& exception);
/// Only with runtime logging on. Never the headers, which hold the token.
void LogRequestInfo(const ZenqClient& client, const RequestInfo& requestInfo, int responseCode);

}  // namespace LogUtil

}  // namespace lumen::Zenq
