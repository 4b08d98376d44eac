#pragma once

#include <map>

#include "engine/content/DataNode.h"

namespace lumen {

/// Reads scenes and templates, once each, and works in what they include: the result is a plain tree of
/// objects with no `template`, `with` or `override` left in it. docs/content.md describes the format.
class Blueprints {
public:
    const DataNode& Scene(const std::string& name) { return Expanded("scenes/" + name + ".yaml"); }
    const DataNode& Template(const std::string& name) { return Expanded("templates/" + name + ".yaml"); }
    /// A file under content/data that holds one record.
    const DataNode& Record(const std::string& name) { return Source("data/" + name + ".yaml"); }

private:
    const DataNode& Source(const std::string& path);
    const DataNode& Expanded(const std::string& path);
    DataNode ExpandFile(const std::string& path, const DataNode* arguments, int depth);
    DataNode Expand(const DataNode& object, int depth);
    void Apply(const DataNode& changes, DataNode& object, int depth);

    std::map<std::string, DataNode> sources;
    std::map<std::string, DataNode> expanded;
};

}  // namespace lumen
