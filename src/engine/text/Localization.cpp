/*
 * Looks up texts by key in per-language tables, which are read from YAML on first use and then
 * kept. Find tries the current language and then English, and Localize adds a fallback for a key
 * that neither has. CheckTranslations loads every language and compares it with English, while
 * FillIn puts values into a finished text.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <regex>
#include <set>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/content/DataNode.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "engine/system/Preferences.h"
#include "engine/text/Fonts.h"

namespace lumen {
namespace {

constexpr const char* languageKey = "language";

/// What a translation keeps of its English text: its placeholders and colour tags, in any order, and the
/// picture that a text may start with before a "#".
std::vector<std::string> Marks(const std::string& text) {
    static const std::regex marks(R"(\{\d+\}|</?color[^>]*>)");
    std::vector<std::string> found;
    for (std::sregex_iterator mark(text.begin(), text.end(), marks), end; mark != end; ++mark)
        found.push_back(mark->str());
    // Sorting lets a translation reorder its marks, yet repeats still count: "{0} {0}" differs
    // from "{0}". The picture is added afterwards, so it stays last.
    std::ranges::sort(found);
    // "bed.png#Sleep" gives "bed.png", while the "#" in "Room #2" is plain text.
    if (const size_t hash = text.find('#'); hash != text.npos && text.substr(0, hash).ends_with(".png"))
        found.push_back(text.substr(0, hash));
    return found;
}

}  // namespace

// Inside the parentheses, `language` is the parameter. A language given here is not stored as the
// player's choice.
Localization::Localization(const std::string& language)
    : language(language.empty() ? Prefs().GetString(languageKey, baseLanguage) : language) {}

void Localization::SetLanguage(const std::string& name) {
    language = name;
    Prefs().SetString(languageKey, name);
}

// Map entries stay where they are when another language is added, so Find can hold two tables at
// once.
const Localization::Texts& Localization::Table(const std::string& name) {
    if (const auto found = tables.find(name); found != tables.end()) return found->second;
    Texts texts;
    const std::string folder = "text/" + name;
    for (const std::string& file : Use<Resources>().List(folder, ".yaml")) {
        const DataNode entries = DataNode::Load(folder + "/" + file + ".yaml");
        for (const DataNode& entry : entries.Map()) {
            // emplace leaves an existing text alone and reports it, which is how a key given twice
            // is noticed.
            if (!texts.emplace(entry.key, entry.Scalar()).second)
                entry.Fail("another file has the key \"" + entry.key + "\"");
        }
    }
    // Stored only once complete, so a load that throws leaves no partial table behind.
    return tables[name] = std::move(texts);
}

const std::string* Localization::Find(std::string_view key) {
    // Both tables are loaded before the search, even when the first has the key.
    for (const Texts* texts : {&Table(language), &Table(baseLanguage)}) {
        if (const auto found = texts->find(key); found != texts->end()) return &found->second;
    }
    return nullptr;
}

std::vector<std::string> CheckTranslations() {
    Localization& localization = Use<Localization>();
    const Localization::Texts& english = localization.Table(Localization::baseLanguage);
    std::set<std::string> languages;
    for (const std::string& file : Use<Resources>().List("text", ".yaml"))
        languages.insert(Split(file, '/').front());

    std::vector<std::string> problems;
    for (const std::string& language : languages) {
        if (language == Localization::baseLanguage) continue;
        const Localization::Texts& texts = localization.Table(language);
        for (const auto& [key, text] : english) {
            if (!texts.contains(key)) problems.push_back(fmt::format("text/{} lacks \"{}\"", language, key));
        }
        for (const auto& [key, text] : texts) {
            const auto base = english.find(key);
            if (base == english.end()) {
                problems.push_back(fmt::format("text/{} has \"{}\", which English lacks", language, key));
                // Without an English text there is nothing to compare the marks with.
                continue;
            }
            if (Marks(text) != Marks(base->second)) {
                problems.push_back(
                    fmt::format("text/{}: \"{}\" changes the placeholders, colours or picture of "
                                "its English text",
                                language, key));
            }
            for (const char32_t character : DecodeUtf8(text)) {
                // Control characters such as line breaks need no glyph.
                if (character < U' ' || Use<Fonts>().HasGlyph(character)) continue;
                problems.push_back(fmt::format("text/{}: \"{}\" has U+{:04X}, which no font can draw",
                                               language, key, static_cast<uint32_t>(character)));
                // One undrawable character is reported per text.
                break;
            }
        }
    }
    return problems;
}

std::string Localize(std::string_view key) {
    return Localize(key, key);
}

std::string Localize(std::string_view key, std::string_view fallback) {
    const std::string* text = Use<Localization>().Find(key);
    return text ? *text : std::string(fallback);
}

// Works in one pass and does not scan what it inserts, so a value that contains "{1}" appears as
// it is.
std::string FillIn(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool isPlaceholder = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}';
        // Anything that is no placeholder gets an index past the end, and so does a character
        // below '0', whose negative difference wraps to a huge size_t. With two values, "{7}"
        // stays as written, and so does "{10}", whose brace comes too late.
        const size_t index = isPlaceholder ? static_cast<size_t>(text[at + 1] - '0') : values.size();
        if (index < values.size()) {
            filled += values[index];
            // The loop's own step skips the third character.
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

}  // namespace lumen
