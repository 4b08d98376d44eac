/*
 * Turns scene and template files into trees in which inclusions, parameters and overrides are
 * resolved. ExpandFile copies a file's source, fills in the parameters and passes the result to
 * Expand, which expands the included file first and then has Apply lay the object's own entries
 * over it. Expand and ExpandFile call each other for nested inclusions. Sources are cached as
 * read, whole expansions only where no arguments were given.
 */
#include "engine/content/Blueprints.h"

#include <algorithm>
#include <deque>
#include <vector>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"

namespace lumen {
namespace {

constexpr int deepestInclusion = 32;

// Replaces an entry whole, in its old position, or appends it. Setting the kind lets an empty node
// serve as a map.
void SetEntry(DataNode& map, DataNode entry) {
    map.kind = DataNode::Kind::Map;
    if (DataNode* existing = map.Find(entry.key)) {
        *existing = std::move(entry);
    } else {
        map.items.push_back(std::move(entry));
    }
}

/// `$name` as a whole value stands for the parameter, whatever it holds; `${name}` puts it into a text.
void Substitute(DataNode& node, const DataNode& parameters) {
    for (DataNode& item : node.items) Substitute(item, parameters);
    if (node.kind != DataNode::Kind::Scalar || node.text.find('$') == std::string::npos) return;
    for (const DataNode& parameter : parameters.items) {
        const std::string embedded = "${" + parameter.key + "}";
        if (node.text == "$" + parameter.key || node.text == embedded) {
            // The assignment takes over the parameter's key as well, but the entry must stay under
            // its own.
            const std::string key = node.key;
            node = parameter;
            node.key = key;
            return;
        }
        if (node.text.find(embedded) != std::string::npos)
            node.text = ReplaceAll(node.text, embedded, parameter.Scalar());
    }
    // Only a leftover `${` counts as a mistake; a lone `$` that matches no parameter, as in "$5",
    // stays as text.
    if (node.text.find("${") != std::string::npos)
        node.Fail(fmt::format("\"{}\" names no parameter", node.text));
}

/// Every object below `object` that `path` names: a name, or names joined by "/" each below the last. An
/// object is listed once, however many ways reach it.
void FindAllBelow(DataNode& object, std::string_view path, std::vector<DataNode*>& found) {
    const size_t slash = path.find('/');
    for (std::deque<DataNode*> open{&object}; !open.empty(); open.pop_front()) {
        DataNode* children = open.front()->Find("children");
        if (!children) continue;
        for (DataNode& child : children->items) {
            if (const DataNode* name = child.Find("name"); name && name->text == path.substr(0, slash)) {
                if (slash != path.npos) {
                    FindAllBelow(child, path.substr(slash + 1), found);
                } else if (std::ranges::find(found, &child) == found.end()) {
                    found.push_back(&child);
                }
            }
            // Matches are searched too. With an A inside an A, "A/B" reaches a B in the inner one
            // twice, hence the test for duplicates above.
            open.push_back(&child);
        }
    }
}

/// A component's fields are laid over those it has; `false` takes the component away.
void ApplyComponent(const DataNode& change, DataNode& object) {
    DataNode* existing = object.Find(change.key);
    if (change.kind == DataNode::Kind::Scalar && !change.Flag()) {
        if (!existing) change.Fail(fmt::format("there is no {} to take away", change.key));
        // `Find` returns a pointer into `items`, so the difference is the entry's index.
        object.items.erase(object.items.begin() + (existing - object.items.data()));
    } else if (existing) {
        // Merges one level deep: a field given here replaces the old value whole, lists included,
        // and the other fields stay.
        for (const DataNode& field : change.Map()) SetEntry(*existing, field);
    } else {
        SetEntry(object, change);
    }
}

}  // namespace

const DataNode& Blueprints::Source(const std::string& path) {
    const auto found = sources.find(path);
    return found != sources.end() ? found->second : sources.emplace(path, DataNode::Load(path)).first->second;
}

const DataNode& Blueprints::Expanded(const std::string& path) {
    const auto found = expanded.find(path);
    return found != expanded.end() ? found->second
                                   : expanded.emplace(path, ExpandFile(path, nullptr, 0)).first->second;
}

DataNode Blueprints::ExpandFile(const std::string& path, const DataNode* arguments, int depth) {
    // A copy, since the steps below edit the tree and the cached source must stay as read.
    DataNode root = Source(path);
    DataNode parameters;
    if (const DataNode* declared = root.Find("params")) parameters = *declared;
    // Left in, `params` would end up as a field of the object.
    std::erase_if(root.items, [](const DataNode& entry) { return entry.key == "params"; });
    if (arguments) {
        for (const DataNode& argument : arguments->Map()) {
            if (!parameters.Find(argument.key))
                argument.Fail(fmt::format("{} has no parameter \"{}\"", path, argument.key));
            SetEntry(parameters, argument);
        }
    }
    // Done before Expand, so that a `with` in this file has this file's parameters filled in
    // before it is handed to the next.
    Substitute(root, parameters);
    return Expand(root, depth);
}

DataNode Blueprints::Expand(const DataNode& object, int depth) {
    DataNode result;
    const DataNode* scene = object.Find("scene");
    if (const DataNode* included = scene ? scene : object.Find("template")) {
        // The key chooses the folder: `template: Lamp` reads "templates/Lamp.yaml".
        const std::string path = fmt::format("{}s/{}.yaml", included->key, included->Scalar());
        if (!Use<Resources>().Exists(path))
            included->Fail(fmt::format("there is no {} \"{}\"", included->key, included->text));
        // Depth grows with each inclusion but not with each level of children, so objects may nest
        // freely. A cycle is stopped at depth 33.
        if (depth > deepestInclusion) included->Fail("this includes itself");
        result = ExpandFile(path, object.Find("with"), depth + 1);
    } else if (const DataNode* arguments = object.Find("with")) {
        arguments->Fail("\"with\" needs a template");
    }
    result.kind = DataNode::Kind::Map;
    // The object takes the place of its use, not that of the template's root.
    result.file = object.file;
    result.line = object.line;
    Apply(object, result, depth);
    return result;
}

void Blueprints::Apply(const DataNode& changes, DataNode& object, int depth) {
    for (const DataNode& change : changes.Map()) {
        if (change.key == "template" || change.key == "scene" || change.key == "with") continue;
        if (change.key == "children") {
            // Children are added after those that the template brought, never in their stead, so
            // an empty list is needed only where there is none yet.
            if (!object.Find("children")) {
                DataNode none = change;
                none.kind = DataNode::Kind::List;
                none.items.clear();
                SetEntry(object, std::move(none));
            }
            for (const DataNode& child : change.List())
                object.Find("children")->items.push_back(Expand(child, depth));
        } else if (change.key == "override") {
            // Changes apply in the order written: an override reaches the template's children and
            // those of a `children` entry above it, but not those of one below it.
            for (const DataNode& below : change.Map()) {
                std::vector<DataNode*> targets;
                FindAllBelow(object, below.key, targets);
                if (targets.empty())
                    below.Fail(fmt::format("there is no object \"{}\" to override", below.key));
                // An override meant for one of two objects of a name would change the first found, and
                // which one that is follows from the layout of templates far away.
                if (targets.size() > 1)
                    below.Fail(fmt::format("\"{}\" reaches more than one object: say which, as \"Parent/{}\"",
                                           below.key, below.key));
                // Apply passes over `template`, so without this the entry would be dropped without
                // a word.
                if (below.Find("template")) below.Fail("an override cannot change an object's template");
                Apply(below, *targets.front(), depth);
            }
        } else if (change.key[0] >= 'A' && change.key[0] <= 'Z') {
            // A capital first letter marks a component, which is merged field by field; a key such
            // as `name` is replaced whole.
            ApplyComponent(change, object);
        } else {
            SetEntry(object, change);
        }
    }
}

}  // namespace lumen
