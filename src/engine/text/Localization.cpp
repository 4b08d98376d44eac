#include "engine/text/Localization.h"

#include "engine/Application.h"
#include "engine/content/DataNode.h"
#include "engine/content/Resources.h"
#include "engine/system/Preferences.h"

namespace lumen {
namespace {

constexpr const char* languageKey = "language";

}  // namespace

Localization::Localization(const std::string& language)
    : language(language.empty() ? Prefs().GetString(languageKey, baseLanguage) : language) {}

void Localization::SetLanguage(const std::string& name) {
    language = name;
    Prefs().SetString(languageKey, name);
}

const Localization::Texts& Localization::Table(const std::string& name) {
    if (const auto found = tables.find(name); found != tables.end()) return found->second;
    Texts texts;
    const std::string folder = "text/" + name;
    for (const std::string& file : Use<Resources>().List(folder, ".yaml")) {
        const DataNode entries = DataNode::Load(folder + "/" + file + ".yaml");
        for (const DataNode& entry : entries.Map()) {
            if (!texts.emplace(entry.key, entry.Scalar()).second)
                entry.Fail("another file has the key \"" + entry.key + "\"");
        }
    }
    return tables[name] = std::move(texts);
}

const std::string* Localization::Find(std::string_view key) {
    for (const Texts* texts : {&Table(language), &Table(baseLanguage)}) {
        if (const auto found = texts->find(key); found != texts->end()) return &found->second;
    }
    return nullptr;
}

std::string Localize(std::string_view key) {
    return Localize(key, key);
}

std::string Localize(std::string_view key, std::string_view fallback) {
    const std::string* text = Use<Localization>().Find(key);
    return text ? *text : std::string(fallback);
}

std::string FillIn(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool isPlaceholder = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}';
        const size_t index = isPlaceholder ? static_cast<size_t>(text[at + 1] - '0') : values.size();
        if (index < values.size()) {
            filled += values[index];
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

}  // namespace lumen
