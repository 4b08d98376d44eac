#pragma once

#include <map>
#include <string>
#include <vector>

namespace lumen {

/// The text tables, content/text/LANGUAGE/*.yaml. What a language lacks is taken from English.
class Localization {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;
    static constexpr const char* baseLanguage = "English";

    /// Starts in that language, or else in the one chosen last.
    explicit Localization(const std::string& language);

    const std::string& Language() const { return language; }
    /// Takes effect on the screen at once, and is remembered.
    void SetLanguage(const std::string& name);

    /// Null when no table has the key.
    const std::string* Find(std::string_view key);
    bool HasKey(std::string_view key) { return Table(baseLanguage).contains(key); }
    /// Throws a `ContentError` for a key that two files give.
    const Texts& Table(const std::string& name);

private:
    std::string language;
    std::map<std::string, Texts> tables;
};

/// The key's text in the current language; without one, `fallback`, or else the key itself.
std::string Localize(std::string_view key);
std::string Localize(std::string_view key, std::string_view fallback);

/// Each language's texts against English: a key that one of them lacks, placeholders, colours or a picture
/// that differ from its English text, and a character that no font can draw.
std::vector<std::string> CheckTranslations();

/// Replaces "{0}", "{1}" and so on.
std::string FillIn(std::string_view text, const std::vector<std::string>& values);

}  // namespace lumen
