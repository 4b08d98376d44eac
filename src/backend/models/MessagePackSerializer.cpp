/*
 * Turns the client's records into MessagePack bytes and back, with the field order written down
 * once in each RecordFormatter. Serialize and Deserialize enter through Write and Read, which ask
 * CompositeResolver for the formatter of the value's type. Record and list formatters call Write
 * and Read again for what they hold, so an EventPage is walked down to the texts of its
 * parameters. ValueFormatter ends that descent.
 */
#include "backend/models/MessagePackSerializer.h"

#include <span>

#include "backend/models/EventItem.h"
#include "backend/models/LoginInfo.h"
#include "backend/models/MailBoxItem.h"
#include "platform/MessagePack.h"

namespace lumen::Zenq {
namespace {

using Writer = msgpack::packer<msgpack::sbuffer>;

/// Far more than any reply holds.
constexpr size_t mostEntries = 4096;

// Declared ahead because the formatters below call these two, while their bodies need the
// resolver, which in turn needs the formatters.
template <class T>
void Write(Writer& writer, const T& value);
template <class T>
void Read(const msgpack::object& entry, T& value);

// The span points into the unpacked message and copies nothing, so it must not outlive the handle
// that owns the message.
std::span<const msgpack::object> EntriesOf(const msgpack::object& array) {
    if (array.type != msgpack::type::ARRAY) throw std::runtime_error("an array was expected");
    return {array.via.array.ptr, array.via.array.size};
}

/// A field's key is its place in `fields`.
template <auto... fields>
struct RecordFormatter {
    // The order of `fields` is the wire format. A field put in the middle would shift the key of
    // every later one, while one added at the end leaves the earlier keys alone.
    static void Serialize(Writer& writer, const auto& record) {
        writer.pack_array(sizeof...(fields));
        (Write(writer, record.*fields), ...);
    }
    static void Deserialize(const msgpack::object& array, auto& record) {
        // A nil in place of a nested record leaves that record as it was constructed.
        if (array.is_nil()) return;
        const auto entries = EntriesOf(array);
        // The fold runs from left to right, and `key` moves on with each entry read. Three entries
        // for a LoginResponse fill accessToken, utcTime and userId, and logBatchSize onward keep
        // their defaults.
        size_t key = 0;
        ((key < entries.size() ? Read(entries[key++], record.*fields) : void()), ...);
    }
};

struct ListFormatter {
    static void Serialize(Writer& writer, const auto& list) {
        writer.pack_array(list.size());
        for (const auto& item : list) Write(writer, item);
    }
    static void Deserialize(const msgpack::object& array, auto& list) {
        if (array.is_nil()) return;
        // Each entry is read into a new element at the end. The list is not cleared first, so it
        // has to arrive empty, as it does from a freshly made value.
        for (const msgpack::object& entry : EntriesOf(array)) Read(entry, list.emplace_back());
    }
};

/// Texts, flags and numbers. An enumeration travels as its number, and a nil text reads as empty.
struct ValueFormatter {
    // The type that msgpack sees: int for an enumeration, and T itself for the rest.
    // MailContentType::Reward thus travels as 2.
    template <class T>
    using Wire = std::conditional_t<std::is_enum_v<T>, int, T>;

    template <class T>
    static void Serialize(Writer& writer, const T& value) {
        writer.pack(static_cast<Wire<T>>(value));
    }
    template <class T>
    static void Deserialize(const msgpack::object& entry, T& value) {
        // Only a text accepts nil. For a number, a flag or an enumeration, `as` throws on nil.
        value = std::is_same_v<T, std::string> && entry.is_nil() ? T() : static_cast<T>(entry.as<Wire<T>>());
    }
};

using ParameterFormatter = RecordFormatter<&Parameter::name, &Parameter::value>;
using EventItemFormatter = RecordFormatter<&EventItem::eventName, &EventItem::parameters>;
using LoginInfoFormatter =
    RecordFormatter<&LoginInfo::appId, &LoginInfo::deviceId, &LoginInfo::version, &LoginInfo::os,
                    &LoginInfo::pkName, &LoginInfo::sdkVersion, &LoginInfo::deviceName,
                    &LoginInfo::deviceModel, &LoginInfo::deviceType, &LoginInfo::operatingSystemFamily,
                    &LoginInfo::processorType, &LoginInfo::processorCount, &LoginInfo::systemMemorySize,
                    &LoginInfo::userClassify, &LoginInfo::loginDate, &LoginInfo::countryCode,
                    &LoginInfo::installChannel, &LoginInfo::utcOffset>;
using LoginResponseFormatter =
    RecordFormatter<&LoginResponse::accessToken, &LoginResponse::utcTime, &LoginResponse::userId,
                    &LoginResponse::logBatchSize, &LoginResponse::delayTimeSendScore,
                    &LoginResponse::delaySendTimePlay, &LoginResponse::isTest, &LoginResponse::isNew,
                    &LoginResponse::allowTracking, &LoginResponse::createdAt>;
using MailBoxItemFormatter =
    RecordFormatter<&MailBoxItem::id, &MailBoxItem::title, &MailBoxItem::body, &MailBoxItem::type,
                    &MailBoxItem::reward, &MailBoxItem::link, &MailBoxItem::createdAt>;

// The resolvers give a type its formatter by overloading, so the chain is settled when this file is compiled.

struct GeneratedResolver {
    static ListFormatter GetFormatter(const std::vector<Parameter>&) { return {}; }
    static EventItemFormatter GetFormatter(const EventItem&) { return {}; }
    static LoginInfoFormatter GetFormatter(const LoginInfo&) { return {}; }
    static LoginResponseFormatter GetFormatter(const LoginResponse&) { return {}; }
    static ParameterFormatter GetFormatter(const Parameter&) { return {}; }
    static MailBoxItemFormatter GetFormatter(const MailBoxItem&) { return {}; }
    static ListFormatter GetFormatter(const std::vector<MailBoxItem>&) { return {}; }
};

struct GeneratedResolverExtend {
    // An EventPage is a vector of EventItem, so it needs an overload of its own beside the vectors
    // above.
    static ListFormatter GetFormatter(const EventPage&) { return {}; }
};

// The using lines bring both bases' overloads into one set. Without them the overload declared
// here would hide them all, and every value would go to ValueFormatter.
struct CompositeResolver : GeneratedResolver, GeneratedResolverExtend {
    using GeneratedResolver::GetFormatter;
    using GeneratedResolverExtend::GetFormatter;
    // On an equal match a plain function wins over a template, so this takes only the types that
    // have no overload above. A new record type must get its own overload, or it ends up here as a
    // plain value.
    static ValueFormatter GetFormatter(const auto&) { return {}; }
};

template <class T>
void Write(Writer& writer, const T& value) {
    CompositeResolver::GetFormatter(value).Serialize(writer, value);
}

template <class T>
void Read(const msgpack::object& entry, T& value) {
    CompositeResolver::GetFormatter(value).Deserialize(entry, value);
}

}  // namespace

namespace MessagePackSerializer {

template <class T>
std::string Serialize(const T& value) {
    msgpack::sbuffer bytes;
    Writer writer(bytes);
    Write(writer, value);
    // The bytes are copied into the string, because the buffer ends with this function.
    return {bytes.data(), bytes.size()};
}

template <class T>
std::optional<T> Deserialize(std::string_view bytes) {
    // The handle owns the memory that the entries point into, so it has to live until Read is
    // done.
    const msgpack::object_handle message = UnpackMessage(bytes, mostEntries);
    if (message->is_nil()) return {};
    // The defaults of a short message come from this construction, which for a LoginResponse means
    // the current `Constants`.
    T value;
    Read(message.get(), value);
    return value;
}

// The template bodies are in this file and the header only declares them, so other files can link
// only to the types instantiated here. A new wire type needs its own line below.
#define ZENQ_WIRE_RECORD(Type)                   \
    template std::string Serialize(const Type&); \
    template std::optional<Type> Deserialize<Type>(std::string_view);

ZENQ_WIRE_RECORD(LoginInfo)
ZENQ_WIRE_RECORD(LoginResponse)
ZENQ_WIRE_RECORD(EventItem)
ZENQ_WIRE_RECORD(EventPage)
ZENQ_WIRE_RECORD(MailBoxItem)
ZENQ_WIRE_RECORD(std::vector<MailBoxItem>)

}  // namespace MessagePackSerializer

}  // namespace lumen::Zenq
