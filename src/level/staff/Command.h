#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace lumen {

class CharacterBase;
class CommandIndexTag;

/// One step of a character's plan. It is executed once, and from the next frame on asked whether it is done.
class Command {
public:
    explicit Command(std::string_view name, Ref<CommandIndexTag> tag = {})
        : name(name), tag(std::move(tag)) {}
    virtual ~Command() = default;

    virtual void Execute(CharacterBase& actor) = 0;
    virtual bool IsCompleted(const CharacterBase& /*actor*/) const { return true; }

    const std::string_view name;
    /// Where the assistant's visit is numbered, if it is one.
    const Ref<CommandIndexTag> tag;
};

}  // namespace lumen
