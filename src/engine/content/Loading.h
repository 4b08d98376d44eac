#pragma once

#include <variant>

#include "engine/content/DataNode.h"
#include "engine/scene/Object.h"

namespace lumen {

/// What a handler is called with.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Vec2>;

/// A handler that content has bound to an event.
struct Binding {
    Component* target;
    /// As "Class.Handler".
    std::string label;
    /// Takes the event's own value, which it uses unless content gave an argument.
    std::function<void(const Argument&)> call;
};

/// The building of one scene or template: what field readers and `OnLoad` hooks ask of it.
class Loading {
public:
    /// Makes the objects and sets every field and reference; no hook has run yet. A thorough build also
    /// checks what would otherwise fail only when used. Throws a `ContentError`.
    static std::unique_ptr<Object> Build(const DataNode& blueprint, bool isThorough = false);

    /// Builds a template below `parent` (by default the active scene) and runs its hooks.
    static Object& Instantiate(const std::string& name, Object* parent, std::optional<Vec3> worldPosition);

    bool IsThorough() const { return isThorough; }
    /// Fails at the component that is being loaded.
    [[noreturn]] void Fail(std::string_view problem) const { place->Fail(problem); }

    /// The object that a reference names: "." is the component's own and ".." its parent; a name is looked
    /// for below the own object, then below its parent, and so on up.
    Object& Resolve(const DataNode& reference) const;
    /// Reads "Class.Handler", "Class.Handler(argument)" or "Object:Class.Handler". `eventValue` shows
    /// what the event will pass.
    Binding Bind(const DataNode& binding, const Argument& eventValue) const;

private:
    struct Pending {
        Component* component;
        const Description* description;
        const DataNode* fields;
    };
    /// A state that content has a handler play, checked once every animator has its clips.
    struct PlayedState {
        Component* animator;
        std::string state;
        DataNode binding;
    };

    std::unique_ptr<Object> Make(const DataNode& blueprint);
    void CheckNeeds(const Description& description) const;
    Object* FindNearest(const DataNode& reference, std::string_view what,
                        const std::function<bool(const Object&)>& matches) const;
    Object& ResolvePath(const DataNode& reference, std::string_view path) const;

    bool isThorough = false;
    std::vector<Pending> pending;
    mutable std::vector<PlayedState> playedStates;
    Object* self = nullptr;
    const DataNode* place = nullptr;
};

/// Loads every scene, template, clip and text table thoroughly, and returns what is wrong with them.
std::vector<std::string> CheckAllContent();

}  // namespace lumen
