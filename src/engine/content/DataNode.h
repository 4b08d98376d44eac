#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumen {

/// Broken content. The text starts with the file and line.
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a YAML file that remembers where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    /// Throws a `ContentError` for bad YAML and for a key that is given twice.
    static DataNode Parse(const std::string& yaml, const std::string& fileName);
    /// Parses a resource; throws when it is missing.
    static DataNode Load(const std::string& path);

    bool IsNull() const { return kind == Kind::Null; }
    /// A map's entry, or null.
    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);

    /// These fail unless the node is of that kind; an empty value counts as an empty list or map.
    const std::string& Scalar() const;
    const std::vector<DataNode>& List() const;
    const std::vector<DataNode>& Map() const;
    float Number() const;
    bool Flag() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    /// The name of this entry, within a map.
    std::string key;
    std::string text;
    std::vector<DataNode> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace lumen
