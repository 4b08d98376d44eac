#pragma once

#include <map>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/content/Template.h"

namespace lumen {

class Sound;
class Sprite;

/// A key of the text tables; the content check knows whether it exists.
struct TextKey {
    std::string name;
};

// How content is read into each type of field. An enumeration joins in with a function
// `EnumNames(E)` that returns its names, as "A B C" or "A=10 B=20"; a record with a static `Describe`.

Vec2 ReadVec2(const DataNode& node);
Vec3 ReadVec3(const DataNode& node);
Rect ReadRect(const DataNode& node);
int ReadEnum(const DataNode& node, std::string_view names);
void CheckTemplate(const DataNode& node, const std::type_info& wanted, bool (*hasWanted)(const Object&));
[[noreturn]] void FailMissing(const DataNode& node, const std::type_info& wanted);

void Read(const DataNode& node, std::monostate& value, Loading&);
void Read(const DataNode& node, bool& value, Loading&);
void Read(const DataNode& node, int& value, Loading&);
void Read(const DataNode& node, float& value, Loading&);
void Read(const DataNode& node, double& value, Loading&);
void Read(const DataNode& node, std::string& value, Loading&);
void Read(const DataNode& node, Vec2& value, Loading&);
void Read(const DataNode& node, Vec3& value, Loading&);
void Read(const DataNode& node, Rect& value, Loading&);
void Read(const DataNode& node, Color& value, Loading&);
void Read(const DataNode& node, TextKey& value, Loading&);
void Read(const DataNode& node, Sprite& value, Loading&);
void Read(const DataNode& node, Sound& value, Loading&);

template <class Enum>
    requires std::is_enum_v<Enum>
void Read(const DataNode& node, Enum& value, Loading&) {
    value = static_cast<Enum>(ReadEnum(node, EnumNames(value)));
}

template <class T>
void Read(const DataNode& node, Ref<T>& value, Loading& loading) {
    if constexpr (std::is_same_v<T, Object>) {
        value = loading.Resolve(node);
    } else {
        value = loading.Resolve(node).TryGet<T>();
        if (!value) FailMissing(node, typeid(T));
    }
}

template <class T>
void Read(const DataNode& node, Template<T>& value, Loading& loading) {
    value = Template<T>(node.Scalar());
    if (!loading.IsThorough()) return;
    CheckTemplate(node, typeid(T),
                  [](const Object& root) { return std::is_same_v<T, Object> || root.TryGet<T>(); });
}

template <class... Args>
void Read(const DataNode& node, Event<Args...>& event, Loading& loading) {
    for (const DataNode& item : node.kind == DataNode::Kind::List ? node.items : std::vector{node}) {
        const Binding binding = loading.Bind(item, Argument(std::decay_t<Args>()...));
        event.Add(
            *binding.target, [call = binding.call](Args... args) { call(Argument(args...)); }, binding.label);
    }
}

template <class T>
void Read(const DataNode& node, std::optional<T>& value, Loading& loading) {
    Read(node, value.emplace(), loading);
}

/// An empty place in the list keeps the element's default.
template <class T>
void Read(const DataNode& node, std::vector<T>& values, Loading& loading) {
    values.clear();
    for (const DataNode& item : node.List()) {
        T& value = values.emplace_back();
        if (!item.IsNull()) Read(item, value, loading);
    }
}

template <class T>
void Read(const DataNode& node, std::map<std::string, T>& values, Loading& loading) {
    for (const DataNode& entry : node.Map()) Read(entry, values[entry.key], loading);
}

template <class T>
constexpr bool isReference = std::is_same_v<T, Sprite> || std::is_same_v<T, Sound>;
template <class T>
constexpr bool isReference<Ref<T>> = true;
template <class T>
constexpr bool isReference<Template<T>> = true;

/// The table in which a component or record lists what content may set and call:
///
///     void Gate::Describe(Description& d) {
///         MachineBase::Describe(d);
///         d.Field("workClock", &Gate::workClock);
///         d.Handler("OnSelect", &Gate::OnSelect);
///     }
class Description {
public:
    /// A reference, template, picture or sound must be set; any other field may keep its default.
    template <class Class, class Member>
    void Field(std::string fieldName, Member Class::*member) {
        Optional(std::move(fieldName), member);
        fields.back().isRequired = isReference<Member>;
    }

    /// A field that content may leave empty.
    template <class Class, class Member>
    void Optional(std::string fieldName, Member Class::*member) {
        fields.push_back(
            {std::move(fieldName), false, [member](const DataNode& node, void* self, Loading& loading) {
                 Read(node, Cast<Class>(self).*member, loading);
             }});
    }

    /// A method that controls can call. It takes nothing, or one bool, int, float, string or `Vec2`.
    /// One that is a routine is started.
    template <class Class, class Result, class... Parameter>
    void Handler(std::string handlerName, Result (Class::*method)(Parameter...)) {
        handlers.push_back({std::move(handlerName), Argument(std::decay_t<Parameter>()...),
                            [method](Component& self, [[maybe_unused]] const Argument& argument) {
                                const auto call = [&] {
                                    return (static_cast<Class&>(self).*
                                            method)(std::get<std::decay_t<Parameter>>(argument)...);
                                };
                                if constexpr (std::is_same_v<Result, Routine>) {
                                    self.StartRoutine(call());
                                } else {
                                    call();
                                }
                            }});
    }
    template <class Class, class Result, class... Parameter>
    void Handler(std::string handlerName, Result (Class::*method)(Parameter...) const) {
        handlers.push_back({std::move(handlerName), Argument(std::decay_t<Parameter>()...),
                            [method](Component& self, [[maybe_unused]] const Argument& argument) {
                                (static_cast<Class&>(self).*
                                 method)(std::get<std::decay_t<Parameter>>(argument)...);
                            }});
    }

    /// States that the code plays on its own object's animator, and text keys that it shows; the content
    /// check proves that they exist.
    void Plays(std::initializer_list<const char*> names) {
        states.insert(states.end(), names.begin(), names.end());
    }
    void Shows(std::initializer_list<const char*> keys) {
        textKeys.insert(textKeys.end(), keys.begin(), keys.end());
    }

    /// `self` is a `Component*` for a component. A record may be given as the name of a file in content/data.
    void ReadFields(const DataNode& node, void* self, Loading& loading) const;

    struct FieldEntry {
        std::string name;
        bool isRequired;
        std::function<void(const DataNode&, void*, Loading&)> read;
    };
    struct HandlerEntry {
        std::string name;
        /// Shows the parameter's type.
        Argument parameter;
        std::function<void(Component&, const Argument&)> call;
    };

    std::string name;
    std::vector<FieldEntry> fields;
    std::vector<HandlerEntry> handlers;
    std::vector<std::string> states;
    std::vector<std::string> textKeys;
    std::shared_ptr<Component> (*create)() = nullptr;
    bool (*isInstance)(const Component&) = nullptr;

private:
    template <class Class>
    static Class& Cast(void* self) {
        if constexpr (std::is_base_of_v<Component, Class>) {
            return static_cast<Class&>(*static_cast<Component*>(self));
        } else {
            return *static_cast<Class*>(self);
        }
    }
};

/// The description of a component or record, made once.
template <class T>
const Description& DescriptionOf() {
    static const Description description = [] {
        Description d;
        d.name = NameOfType(typeid(T));
        if constexpr (std::is_base_of_v<Component, T>) {
            d.create = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
            d.isInstance = [](const Component& component) {
                return dynamic_cast<const T*>(&component) != nullptr;
            };
        }
        T::Describe(d);
        return d;
    }();
    return description;
}

template <class Record>
    requires(!std::is_base_of_v<Component, Record> && requires(Description& d) { Record::Describe(d); })
void Read(const DataNode& node, Record& record, Loading& loading) {
    DescriptionOf<Record>().ReadFields(node, &record, loading);
}

/// The components that content can name.
class Registry {
public:
    /// Each goes by its class's name.
    template <class... T>
    void Add() {
        (Add(DescriptionOf<T>()), ...);
    }
    const Description* Find(const std::string& name) const;

private:
    void Add(const Description& description);

    std::unordered_map<std::string, const Description*> classes;
};

}  // namespace lumen
