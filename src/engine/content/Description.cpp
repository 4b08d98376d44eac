/*
 * Converts content nodes into the values of C++ fields, and fails at the node's file and line when
 * one does not fit. ReadFields walks a component's or record's entries and calls the reader stored
 * for each field, which ends in one of the Read overloads. Nested records come back to ReadFields
 * the same way. Registry maps the names that content uses to these descriptions.
 */
#include "engine/content/Description.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/Blueprints.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Sound.h"
#include "engine/text/Localization.h"

namespace lumen {

// The scalar case must come first, because List() fails on a lone number. A null node counts as an
// empty list and is refused by the size test.
Vec2 ReadVec2(const DataNode& node) {
    if (node.kind == DataNode::Kind::Scalar) return Vec2(node.Number());
    if (node.List().size() != 2) node.Fail("expected [x, y]");
    return {node.items[0].Number(), node.items[1].Number()};
}

// Two numbers leave z at 0, so [4, 5] becomes (4, 5, 0). Any other length than two or three fails
// in ReadVec2.
Vec3 ReadVec3(const DataNode& node) {
    if (node.List().size() != 3) return {ReadVec2(node), 0};
    return {node.items[0].Number(), node.items[1].Number(), node.items[2].Number()};
}

Rect ReadRect(const DataNode& node) {
    const auto& sides = node.List();
    if (sides.size() != 4) node.Fail("expected [left, bottom, right, top]");
    return {{sides[0].Number(), sides[1].Number()}, {sides[2].Number(), sides[3].Number()}};
}

// Counts as a C++ enumeration does: an entry without "=" is one more than the entry before it, and
// the first is 0. With "A=10 B C=20", B gives 11 and C gives 20.
int ReadEnum(const DataNode& node, std::string_view names) {
    int value = 0;
    for (const std::string& entry : Split(names, ' ')) {
        const size_t equals = entry.find('=');
        if (equals != entry.npos) value = ParseInt(entry.substr(equals + 1)).value();
        if (entry.substr(0, equals) == node.Scalar()) return value;
        ++value;
    }
    node.Fail(fmt::format("\"{}\" is not one of: {}", node.text, names));
}

std::unique_ptr<Object> BuildDetached(const std::string& templateName) {
    return Loading::Build(Use<Blueprints>().Template(templateName));
}

// Called in a thorough load only; otherwise the name is kept without a look at the template. The
// file is tested first so that the error names the line that refers to it. The object is built
// just for `hasWanted` and destroyed again.
void CheckTemplate(const DataNode& node, const std::type_info& wanted, bool (*hasWanted)(const Object&)) {
    if (!Use<Resources>().Exists("templates/" + node.text + ".yaml")) {
        node.Fail(fmt::format("there is no template \"{}\"", node.text));
    }
    if (!hasWanted(*BuildDetached(node.text))) FailMissing(node, wanted);
}

void FailMissing(const DataNode& node, const std::type_info& wanted) {
    node.Fail(fmt::format("\"{}\" has no {}", node.text, NameOfType(wanted)));
}

// Bind gets here when parentheses follow a handler that has no parameter, even empty ones.
void Read(const DataNode& node, std::monostate&, Loading&) {
    node.Fail("this handler takes no argument");
}

void Read(const DataNode& node, bool& value, Loading&) {
    value = node.Flag();
}

void Read(const DataNode& node, int& value, Loading&) {
    const auto number = ParseInt(node.Scalar());
    if (!number) node.Fail(fmt::format("\"{}\" is not a whole number", node.text));
    value = *number;
}

void Read(const DataNode& node, float& value, Loading&) {
    value = node.Number();
}

void Read(const DataNode& node, double& value, Loading&) {
    // Called for its checks alone. Its float result would lose digits, turning 16777217 into
    // 16777216, so the text is parsed again.
    node.Number();
    value = *ParseDouble(node.text);
}

void Read(const DataNode& node, std::string& value, Loading&) {
    value = node.Scalar();
}

void Read(const DataNode& node, Vec2& value, Loading&) {
    value = ReadVec2(node);
}

void Read(const DataNode& node, Vec3& value, Loading&) {
    value = ReadVec3(node);
}

void Read(const DataNode& node, Rect& value, Loading&) {
    value = ReadRect(node);
}

void Read(const DataNode& node, Color& value, Loading&) {
    const auto color = Color::Parse(node.Scalar());
    if (!color) node.Fail(fmt::format("\"{}\" is not a colour like \"#ffc93c\"", node.text));
    value = *color;
}

void Read(const DataNode& node, TextKey& value, Loading&) {
    value.name = node.Scalar();
    if (!Use<Localization>().HasKey(value.name))
        node.Fail(fmt::format("unknown text key \"{}\"", value.name));
}

void Read(const DataNode& node, Sprite& value, Loading&) {
    value = Sprite::Find(node.Scalar());
    if (!value) node.Fail(fmt::format("unknown picture \"{}\"", node.text));
}

void Read(const DataNode& node, Sound& value, Loading&) {
    value = Sound::Find(node.Scalar());
    if (!value) node.Fail(fmt::format("unknown sound \"{}\"", node.text));
}

void Description::ReadFields(const DataNode& given, void* self, Loading& loading) const {
    // Only components have `create`, so a scalar given for a record is the name of its file.
    // Errors in the fields then point into that file, not at `given`.
    const bool isInFile = !create && given.kind == DataNode::Kind::Scalar;
    if (isInFile && !Use<Resources>().Exists("data/" + given.text + ".yaml")) {
        given.Fail(fmt::format("there is no record \"{}\"", given.text));
    }
    const DataNode& node = isInFile ? Use<Blueprints>().Record(given.text) : given;
    for (const DataNode& value : node.Map()) {
        const auto field = std::ranges::find(fields, value.key, &FieldEntry::name);
        if (field == fields.end()) value.Fail(fmt::format("{} has no field \"{}\"", name, value.key));
        if (!value.IsNull()) field->read(value, self, loading);
    }
    // Goes through the table, because a field that was left out has no entry in the node. A
    // required field that is present but empty fails too.
    for (const FieldEntry& field : fields) {
        const DataNode* value = field.isRequired ? node.Find(field.name) : nullptr;
        if (field.isRequired && (!value || value->IsNull()))
            node.Fail(fmt::format("{} needs \"{}\"", name, field.name));
    }
}

void Registry::Add(const Description& description) {
    // try_emplace keeps an existing entry. DescriptionOf returns the same address for a type each
    // time, so adding a class twice is harmless, while a second class of the same name throws.
    if (classes.try_emplace(description.name, &description).first->second != &description) {
        throw std::logic_error("two components are named " + description.name);
    }
}

const Description* Registry::Find(const std::string& name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

}  // namespace lumen
