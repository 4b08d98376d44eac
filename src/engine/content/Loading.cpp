/*
 * Builds a tree of objects from a blueprint in passes: Make creates the objects and components,
 * then fields are read, then OnLoad runs, and a thorough load ends with checks. `pending` carries
 * the components from Make to the later passes, and `self` is the object from which names are
 * looked up. While fields are read, Resolve and Bind turn written references and handlers into
 * objects and calls. Instantiate puts a finished tree into the world, and CheckAllContent loads
 * content only to gather its problems.
 */
#include "engine/content/Loading.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/content/Blueprints.h"
#include "engine/content/Description.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"

namespace lumen {
namespace {

// The corners are shares from 0 to 1, with y growing upward. Equal corners mark a point, as "top"
// does with (0.5, 1) twice; different ones span a side or the whole area. A list gives the four
// sides directly.
Rect ReadAnchors(const DataNode& node) {
    static const std::map<std::string, Rect, std::less<>> named = {
        {"center", {{0.5, 0.5}, {0.5, 0.5}}},    {"top", {{0.5, 1}, {0.5, 1}}},
        {"bottom", {{0.5, 0}, {0.5, 0}}},        {"left", {{0, 0.5}, {0, 0.5}}},
        {"right", {{1, 0.5}, {1, 0.5}}},         {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},         {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},      {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},       {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},      {"stretch-right", {{1, 0}, {1, 1}}},
        {"stretch-across", {{0, 0.5}, {1, 0.5}}}};
    if (node.kind == DataNode::Kind::List) return ReadRect(node);
    const auto found = named.find(node.Scalar());
    if (found == named.end()) node.Fail(fmt::format("unknown anchor \"{}\"", node.text));
    return found->second;
}

// Runs while the tree is still being made, in the order in which content lists the properties.
// "pixels: false" is accepted and changes nothing.
void ReadProperty(const DataNode& property, Object& object) {
    const std::string& key = property.key;
    if (key == "name")
        object.name = property.Scalar();
    else if (key == "tag")
        object.tag = property.Scalar();
    else if (key == "active")
        object.SetActive(property.Flag());
    else if (key == "position")
        object.position = ReadVec3(property);
    else if (key == "scale")
        object.scale = ReadVec2(property);
    else if (key == "rotation")
        object.rotation = property.Number();
    else if (key == "flipped")
        object.flipped = property.Flag();
    else if (key == "alpha")
        object.alpha = property.Number();
    else if (key == "blocksTaps")
        object.blocksTaps = property.Flag();
    else if (key == "size")
        object.size = ReadVec2(property);
    else if (key == "pivot")
        object.pivot = ReadVec2(property);
    else if (key == "anchor")
        object.anchors = ReadAnchors(property);
    else if (key != "pixels")
        property.Fail(fmt::format("an object has no property \"{}\"", key));
    else if (property.Flag())
        object.UsePixels();
}

// A derived component counts as well, since isInstance is a dynamic_cast. The first match in the
// object's order wins.
Component* FindOfClass(const Object& object, const Description& description) {
    for (const auto& component : object.Components()) {
        if (description.isInstance(*component)) return component.get();
    }
    return nullptr;
}

}  // namespace

// `pending` points into the blueprint, which must therefore stay unchanged until this returns. If
// a pass throws, the unfinished tree is destroyed with `root`.
std::unique_ptr<Object> Loading::Build(const DataNode& blueprint, bool isThorough) {
    Loading loading;
    loading.isThorough = isThorough;
    std::unique_ptr<Object> root = loading.Make(blueprint);

    const auto forEachComponent = [&](const auto& step) {
        for (const Pending& entry : loading.pending) {
            loading.self = &entry.component->Owner();
            loading.place = entry.fields;
            step(entry);
        }
    };
    // Starts only when the whole tree exists, so a reference may name an object that is written
    // further down.
    forEachComponent([&](const Pending& entry) {
        entry.description->ReadFields(*entry.fields, entry.component, loading);
    });
    // By now each component has its fields, so OnLoad may read those of others. It may not count
    // on the OnLoad of components further down: an object's own come before its children's.
    forEachComponent([&](const Pending& entry) { entry.component->OnLoad(loading); });
    if (isThorough) {
        forEachComponent([&](const Pending& entry) { loading.CheckNeeds(*entry.description); });
        // These wait until here because a handler can be bound before the animator's own fields
        // are read. The stored binding still leads the error to the line of the handler.
        for (const PlayedState& played : loading.playedStates) {
            if (!static_cast<const Animator*>(played.animator)->HasState(played.state))
                played.binding.Fail(fmt::format("the animator has no state \"{}\"", played.state));
        }
    }
    return root;
}

// Without a parent the object joins the active scene. Build finishes before Adopt is called, so
// broken content leaves the world as it was. An unset name is a mistake in code, hence a
// logic_error and not a ContentError.
Object& Loading::Instantiate(const std::string& name, Object* parent, std::optional<Vec3> worldPosition) {
    if (name.empty()) throw std::logic_error("used a template that is not set");
    Object& object =
        (parent ? *parent : Use<World>().ActiveScene()).Adopt(Build(Use<Blueprints>().Template(name)));
    // A template "ui/Button" whose root has no name yields an object called "Button".
    if (object.name.empty()) object.name = Split(name, '/').back();
    object.RefreshFlags();
    // Needs the parent, so it follows Adopt; the hooks run last and find the name and position in
    // place.
    if (worldPosition) object.SetWorldPosition(*worldPosition);
    object.RunDueHooks();
    return object;
}

std::unique_ptr<Object> Loading::Make(const DataNode& blueprint) {
    auto object = std::make_unique<Object>("");
    for (const DataNode& entry : blueprint.Map()) {
        // A capital letter marks a component, anything else a property. A component with an empty
        // value is still attached and keeps its defaults, provided it has no required field.
        if (entry.key[0] >= 'A' && entry.key[0] <= 'Z') {
            const Description* description = Use<Registry>().Find(entry.key);
            if (!description) entry.Fail(fmt::format("unknown component \"{}\"", entry.key));
            pending.push_back({&object->Attach(description->create()), description, &entry});
        } else if (entry.key != "children" && !entry.IsNull()) {
            ReadProperty(entry, *object);
        }
    }
    // Children come after the object's own components, which puts parents before children in
    // `pending`.
    if (const DataNode* children = blueprint.Find("children")) {
        for (const DataNode& child : children->List()) object->Adopt(Make(child));
    }
    return object;
}

// Relies on `self` being the component's owner. An animator is demanded only when the description
// lists states, and one on a parent or child does not count.
void Loading::CheckNeeds(const Description& description) const {
    const Animator* animator = self->TryGet<Animator>();
    for (const std::string& state : description.states) {
        if (!animator || !animator->HasState(state)) {
            Fail(fmt::format("{} plays \"{}\", but no animator of its object has that state",
                             description.name, state));
        }
    }
    for (const std::string& key : description.textKeys) {
        if (!Use<Localization>().HasKey(key))
            Fail(fmt::format("{} shows the unknown text key \"{}\"", description.name, key));
    }
}

// Widens the search one ancestor at a time, and within each takes the shallowest match.
Object* Loading::FindNearest(const DataNode& reference, std::string_view what,
                             const std::function<bool(const Object&)>& matches) const {
    const Object* searched = nullptr;
    // Begins with `self`, so the object can match its own reference. `searched` is the branch just
    // left, which is not walked again. During Build the climb ends at the root of the new tree, as
    // that has no parent yet.
    for (Object* scope = self; scope; searched = scope, scope = scope->parent) {
        for (std::vector<Object*> level{scope}; !level.empty();) {
            Object* found = nullptr;
            std::vector<Object*> below;
            for (Object* object : level) {
                // exchange returns the earlier match, so the second one on the same level fails. A
                // match on a deeper level is no conflict, because the search has returned by then.
                if (matches(*object) && std::exchange(found, object)) {
                    reference.Fail(fmt::format("\"{}\" could be more than one object; give a path", what));
                }
                for (const auto& child : object->children) {
                    if (child.get() != searched) below.push_back(child.get());
                }
            }
            if (found) return found;
            level = std::move(below);
        }
    }
    return nullptr;
}

Object& Loading::Resolve(const DataNode& reference) const {
    return ResolvePath(reference, reference.Scalar());
}

// For "Door/Lock", `first` is "Door" and `rest` looks up "Lock" from there. An object called
// "Door" without a "Lock" is no match, so the search goes on past it. ".." at the root has no
// start and fails like an unknown name.
Object& Loading::ResolvePath(const DataNode& reference, std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const auto rest = [&](const Object& from) {
        return slash == path.npos ? const_cast<Object*>(&from) : from.Find(path.substr(slash + 1));
    };
    Object* start = first == "."    ? self
                    : first == ".." ? self->parent
                                    : FindNearest(reference, path, [&](const Object& object) {
                                          return object.name == first && rest(object);
                                      });
    Object* found = start ? rest(*start) : nullptr;
    if (!found) reference.Fail(fmt::format("there is no object \"{}\"", path));
    return *found;
}

// Takes "Class.Handler", with an optional "path:" before it and "(argument)" after it. In
// "Hall/Door:Gate.Open(a:b)" `open` is 19 and `colon` is 9, since rfind looks back from the
// parenthesis and so ignores the colon in the argument. The label is then "Gate.Open". Without a
// colon, npos + 1 is 0 and the label starts at the beginning.
Binding Loading::Bind(const DataNode& binding, const Argument& eventValue) const {
    const std::string& text = binding.Scalar();
    const size_t open = text.find('(');
    const size_t colon = text.rfind(':', open);
    const std::string label = text.substr(0, open).substr(colon + 1);
    const std::vector<std::string> names = Split(label, '.');
    if (names.size() != 2 || (open != text.npos && text.back() != ')'))
        binding.Fail("a handler is written Class.Handler");

    const Description* description = Use<Registry>().Find(names[0]);
    if (!description) binding.Fail(fmt::format("unknown component \"{}\"", names[0]));
    const auto handler = std::ranges::find(description->handlers, names[1], &Description::HandlerEntry::name);
    if (handler == description->handlers.end())
        binding.Fail(fmt::format("{} has no handler \"{}\"", names[0], names[1]));

    const auto hasClass = [&](const Object& object) { return FindOfClass(object, *description) != nullptr; };
    // Without a path the nearest object that has the class is taken. With one, the component must
    // sit on exactly that object.
    const Object* object = colon == text.npos ? FindNearest(binding, names[0], hasClass)
                                              : &ResolvePath(binding, text.substr(0, colon));
    Component* target = object ? FindOfClass(*object, *description) : nullptr;
    if (!target) binding.Fail(fmt::format("there is no {} to call", names[0]));

    std::optional<Argument> given;
    if (open != text.npos) {
        // The copy keeps file and line for errors. The length leaves out both parentheses:
        // "Gate.Open(5)" has 12 characters with `open` at 9, which leaves 1.
        DataNode literal = binding;
        literal.text = text.substr(open + 1, text.size() - open - 2);
        // Copying the parameter gives the variant the handler's type, by which visit picks the
        // matching Read.
        given = handler->parameter;
        std::visit([&](auto& value) { Read(literal, value, const_cast<Loading&>(*this)); }, *given);
        if (isThorough && names == std::vector<std::string>{"Animator", "Play"})
            playedStates.push_back({target, std::get<std::string>(*given), binding});
    } else if (handler->parameter.index() != 0 && handler->parameter.index() != eventValue.index()) {
        // Index 0 is a handler that takes nothing and suits any event. Otherwise the types must be
        // the same; an int event does not feed a float handler.
        binding.Fail(fmt::format("{} needs an argument", label));
    }
    // A written argument takes the place of the event's value on each call. `target` is a plain
    // pointer and does not keep the component alive.
    return {target, label, [target, given, call = handler->call](const Argument& value) {
                call(*target, given ? *given : value);
            }};
}

std::vector<std::string> CheckAllContent() {
    std::vector<std::string> problems;
    // An exception ends only the file that caused it, so each file adds at most one problem and
    // the rest are still checked.
    const auto check = [&](const char* folder, const auto& load) {
        for (const std::string& name : Use<Resources>().List(folder, ".yaml")) {
            try {
                load(name);
            } catch (const std::exception& error) {
                // A broken template fails in each scene that includes it with the same file and
                // line, and is listed once.
                if (std::ranges::count(problems, std::string(error.what())) == 0)
                    problems.emplace_back(error.what());
            }
        }
    };
    check("text", [](const std::string& name) { Use<Localization>().Table(Split(name, '/').front()); });
    // Translations are compared only when the text files themselves caused no problem.
    if (problems.empty()) std::ranges::move(CheckTranslations(), std::back_inserter(problems));
    check("animations", [](const std::string& name) { Use<Clips>().Load(name); });
    check("scenes", [](const std::string& name) { Loading::Build(Use<Blueprints>().Scene(name), true); });
    check("templates", [](const std::string& name) {
        // A fragment refers to what surrounds it, and is checked wherever it is included.
        if (Split(name, '/').back().starts_with('_')) return;
        Loading::Build(Use<Blueprints>().Template(name), true);
    });
    return problems;
}

}  // namespace lumen
