/*
 * Turns YAML text into a tree of DataNode values and reads typed values back out of it. Load
 * fetches the text, and Parse hands yaml-cpp's nodes to Convert, which copies them recursively.
 * The accessors check the kind first and report through Fail, which puts file and line before the
 * problem.
 */
#include "engine/content/DataNode.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/Application.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"

namespace lumen {
namespace {

constexpr int deepestNesting = 200;

// An alias can lead back to the value that holds it, so without the depth limit the recursion
// would not end. A null value enters no branch and keeps the default kind. The nodes share one
// file name, which stays with them when they are copied.
DataNode Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file, int depth) {
    DataNode node;
    node.file = file;
    node.line = source.Mark().line + 1;
    if (depth > deepestNesting) node.Fail("this value contains itself");
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const auto& item : source) node.items.push_back(Convert(item, file, depth + 1));
    } else if (source.IsMap()) {
        // Set before the entries are read: Find answers null on any other kind, and a repeated key
        // would go unnoticed.
        node.kind = DataNode::Kind::Map;
        for (const auto& pair : source) {
            DataNode entry = Convert(pair.second, file, depth + 1);
            entry.key = pair.first.Scalar();
            // Points at the key, since a nested value may begin on a later line.
            entry.line = pair.first.Mark().line + 1;
            if (node.Find(entry.key)) entry.Fail(fmt::format("\"{}\" is given twice", entry.key));
            node.items.push_back(std::move(entry));
        }
    }
    return node;
}

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(fileName), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

DataNode DataNode::Load(const std::string& path) {
    const auto yaml = Use<Resources>().Read(path);
    if (!yaml) throw ContentError(path + ": there is no such file");
    return Parse(*yaml, path);
}

// The pointer leads into `items`, so it is lost when that vector grows.
const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &DataNode::key);
    return kind == Kind::Map && found != items.end() ? &*found : nullptr;
}

DataNode* DataNode::Find(std::string_view name) {
    return const_cast<DataNode*>(std::as_const(*this).Find(name));
}

const std::string& DataNode::Scalar() const {
    if (kind != Kind::Scalar) Fail("expected a single value");
    return text;
}

const std::vector<DataNode>& DataNode::List() const {
    if (kind != Kind::List && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::Map() const {
    if (kind != Kind::Map && !IsNull()) Fail("expected names with values");
    return items;
}

float DataNode::Number() const {
    const auto number = ParseDouble(Scalar());
    if (!number) Fail(fmt::format("\"{}\" is not a number", text));
    return static_cast<float>(*number);
}

bool DataNode::Flag() const {
    // Scalar() has checked the kind, so `text` can be read directly. Only these two spellings
    // pass, not "yes" or "True".
    if (Scalar() != "true" && text != "false") Fail(fmt::format("\"{}\" is neither true nor false", text));
    return text == "true";
}

void DataNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "?", line, problem));
}

}  // namespace lumen
