#pragma once

#include <cstdint>
#include <string>

namespace lumen::Zenq {

enum class MailContentType { Normal = 1, Reward, OpenLink, Input };

struct MailBoxItem {
    std::string id;
    std::string title;
    std::string body;
    MailContentType type{};
    std::string reward;
    std::string link;
    /// UTC ticks.
    int64_t createdAt = 0;

    // These three are no part of the MessagePack form.
    bool read = false;
    bool used = false;
    std::string metaData;
};

}  // namespace lumen::Zenq
