#pragma once

#include "engine/content/Loading.h"

namespace lumen {

/// A copy of a template that is in no scene and gets no hooks.
std::unique_ptr<Object> BuildDetached(const std::string& templateName);

/// Names content/templates/NAME.yaml, whose root carries a `T`. Its copies have had their create and
/// enable hooks by the time they are returned.
template <class T = Object>
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : name(std::move(name)) {}

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }

    /// In the active scene.
    T& Instantiate() const { return Root(Loading::Instantiate(name, nullptr, {})); }
    T& Instantiate(Object& parent) const { return Root(Loading::Instantiate(name, &parent, {})); }
    T& InstantiateAt(Vec3 worldPosition, Object* parent = nullptr) const {
        return Root(Loading::Instantiate(name, parent, worldPosition));
    }

    /// Reads the root's fields without putting a copy in any scene or running a hook.
    template <class Look>
    auto Inspect(Look look) const {
        return look(Root(*BuildDetached(name)));
    }

private:
    static T& Root(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            return object.Get<T>();
        }
    }

    std::string name;
};

}  // namespace lumen
