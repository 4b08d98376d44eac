#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/models/MailBoxItem.h"
#include "backend/models/MessagePackSerializer.h"

namespace lumen::Zenq {

/// What decoding gives: a text is always there, and anything else may be missing.
template <class T>
using Decoded = std::conditional_t<std::is_same_v<T, std::string>, T, std::optional<T>>;

/// Decodes one type of answer; throws for bytes that hold no `T`.
template <class T>
class IResponseFormatter {
public:
    virtual ~IResponseFormatter() = default;
    virtual Decoded<T> Deserialize(const std::string& buffer) const = 0;
};

class StringFormatter : public IResponseFormatter<std::string> {
public:
    std::string Deserialize(const std::string& buffer) const override { return buffer; }
};

template <class T>
class MessagePackFormatter : public IResponseFormatter<T> {
public:
    Decoded<T> Deserialize(const std::string& buffer) const override {
        return MessagePackSerializer::Deserialize<T>(buffer);
    }
};

/// Defined in JsonHelper.h, so that only the files that decode JSON pay for compiling the library.
template <class T>
class JsonFormatter;

namespace Formatters {

/// Reads a JSON array; an empty answer is an empty list.
class MailBoxItemFormatter : public IResponseFormatter<std::vector<MailBoxItem>> {
public:
    std::optional<std::vector<MailBoxItem>> Deserialize(const std::string& buffer) const override;
};

}  // namespace Formatters

}  // namespace lumen::Zenq
