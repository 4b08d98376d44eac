#include "backend/core/LogUtil.h"

#include "backend/core/ZenqClient.h"
#include "engine/core/Log.h"

namespace lumen::Zenq {

void LogUtil::Log(std::string_view message) {
    Log::Write(Log::Level::Info, message);
}

void LogUtil::LogError(std::string_view message) {
    Log::Write(Log::Level::Error, message);
}

void LogUtil::LogWarning(std::string_view message) {
    Log::Write(Log::Level::Warning, message);
}

void LogUtil::LogException(const std::exception& exception) {
    Log::Error("Exception: {}", exception.what());
}

void LogUtil::LogRequestInfo(const ZenqClient& client, const RequestInfo& requestInfo, int responseCode) {
    if (!client.AllowLogRuntime()) return;
    Log::Info("{}: {} send {} bytes \n{}", requestInfo.GetApiUrl(), responseCode, requestInfo.bodyRaw.size(),
              requestInfo.GetDataString());
}

}  // namespace lumen::Zenq
