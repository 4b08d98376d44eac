#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The MessagePack form of `LoginInfo`, `LoginResponse`, `EventItem`, `EventPage`, `MailBoxItem` and a list
/// of those. A record is an array of its fields in a fixed order, without their names.
namespace lumen::Zenq::MessagePackSerializer {

template <class T>
std::string Serialize(const T& value);

/// None for nil. A short array leaves the later fields at their defaults, and extra entries are skipped.
/// Throws for anything malformed, of the wrong type or out of range.
template <class T>
std::optional<T> Deserialize(std::string_view bytes);

}  // namespace lumen::Zenq::MessagePackSerializer
