/*
 * Encodes request bodies, decodes the mailbox and logs answers that cannot be decoded. The
 * overload chosen by the input's type sets the body, and the MessagePack ones set the content type
 * along with it. The JSON one leaves the content type alone and so relies on the request's
 * default.
 */
#include "backend/transport/Resolvers.h"

#include "backend/transport/JsonHelper.h"
#include "backend/transport/RequestInfo.h"
#include "engine/Application.h"
#include "engine/core/Log.h"

namespace lumen::Zenq {

LUMEN_JSON_RECORD(MailBoxItem, id, title, body, type, reward, link, createdAt, read, used, metaData)

std::optional<std::vector<MailBoxItem>> Formatters::MailBoxItemFormatter::Deserialize(
    const std::string& buffer) const {
    // Empty text is not valid JSON, so it must not reach the parser. The result then holds an
    // empty list and is not nullopt, which would look like a failure.
    return buffer.empty() ? std::vector<MailBoxItem>() : JsonHelper::ArrayFromJson<MailBoxItem>(buffer);
}

void ZenqRequestResolver::Resolve(RequestInfo& requestInfo, const EventPage& input) const {
    requestInfo.SetBodyRaw(MessagePackSerializer::Serialize(input));
    requestInfo.SetMessagePackContentType();
}

void ZenqRequestResolver::Resolve(RequestInfo& requestInfo, const LoginInfo& input) const {
    requestInfo.SetBodyRaw(MessagePackSerializer::Serialize(input));
    requestInfo.SetMessagePackContentType();
}

void ZenqRequestResolver::Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const {
    requestInfo.SetBodyRaw(DumpJson(input));
}

void ZenqSerializer::LogFailure(const std::type_info& type, const std::exception& error) {
    Log::Error("Failed to ZenqSerializer Deserialize Zenq.{} error: ${}", NameOfType(type), error.what());
}

}  // namespace lumen::Zenq
