#pragma once

#include <nlohmann/json_fwd.hpp>

#include "backend/models/EventItem.h"
#include "backend/models/LoginInfo.h"
#include "backend/transport/Formatters.h"

namespace lumen::Zenq {

class RequestInfo;

/// Any record that has a JSON form converts to this.
using ISerializableObject = nlohmann::ordered_json;

/// Writes a value into a request's body. The type alone decides the format.
class IZenqRequestResolver {
public:
    virtual ~IZenqRequestResolver() = default;
    virtual void Resolve(RequestInfo& requestInfo, const EventPage& input) const = 0;
    virtual void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const = 0;
    virtual void Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const = 0;
};

/// MessagePack for events and logins, and JSON for the rest.
class ZenqRequestResolver : public IZenqRequestResolver {
public:
    void Resolve(RequestInfo& requestInfo, const EventPage& input) const override;
    void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const override;
    void Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const override;
};

/// The source of the two decoders that a kind of client may choose for itself.
class IZenqResponseResolver {
public:
    virtual ~IZenqResponseResolver() = default;
    virtual const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const = 0;
    virtual const IResponseFormatter<std::vector<MailBoxItem>>& GetMailBoxResponseFormatter() const = 0;
};

class ZenqResponseResolver : public IZenqResponseResolver {
public:
    const MessagePackFormatter<LoginResponse>& GetLoginResponseFormatter() const override { return login; }
    const Formatters::MailBoxItemFormatter& GetMailBoxResponseFormatter() const override { return mailBox; }

private:
    MessagePackFormatter<LoginResponse> login;
    Formatters::MailBoxItemFormatter mailBox;
};

/// Picks the decoder for a type of answer.
class ResponseResolver {
public:
    explicit ResponseResolver(const IZenqResponseResolver& responseResolver)
        : responseResolver(responseResolver) {}

    template <class T>
    decltype(auto) GetFormatter() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return StringFormatter();
        } else if constexpr (std::is_same_v<T, LoginResponse>) {
            return responseResolver.GetLoginResponseFormatter();
        } else if constexpr (std::is_same_v<T, std::vector<MailBoxItem>>) {
            return responseResolver.GetMailBoxResponseFormatter();
        } else {
            return JsonFormatter<T>();
        }
    }

private:
    const IZenqResponseResolver& responseResolver;
};

class ZenqSerializer {
public:
    /// A failure is logged, and gives no value.
    template <class T>
    static Decoded<T> Deserialize(const std::string& buffer, const ResponseResolver& resolver) {
        try {
            return resolver.GetFormatter<T>().Deserialize(buffer);
        } catch (const std::exception& error) {
            LogFailure(typeid(T), error);
            return {};
        }
    }

private:
    static void LogFailure(const std::type_info& type, const std::exception& error);
};

}  // namespace lumen::Zenq
