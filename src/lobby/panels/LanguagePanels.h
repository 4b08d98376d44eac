#pragma once

#include <map>

#include "lobby/panels/BasePanel.h"

namespace lumen {

class Toggle;

enum class ELanguage { English, French, Japanese, Korean, Portuguese, Russian, Spanish, Deutsch };

/// These are also the names of the text tables.
constexpr auto EnumNames(ELanguage) {
    return "English French Japanese Korean Portuguese Russian Spanish Deutsch";
}

/// The title screen's language chooser.
class LanguagesPanel : public BasePanel {
public:
    static void Describe(Description& d);

    void CheckLanguage() const;
    /// Content names it for each language, as "OnClickEnglishToggle".
    template <ELanguage language>
    void OnClickToggle(bool state) const;
    void OnClickClose() { OnHide(); }
    void OnHide() override;

private:
    void OnStart() override;

    /// In the order of `ELanguage`.
    std::vector<Ref<Toggle>> toogles;
};

/// The settings' language chooser, which also has the lobby's texts refreshed.
class LanguagePanel : public Component {
public:
    static void Describe(Description& d);

    void InitPanel() const;
    void OnClickChveveVanguage(const std::string& language) const;
    Routine OnClickClose();

private:
    void OnEnable() override;

    /// The first child of each is the toggle for that entry of `languages`.
    std::vector<Ref<Object>> toggles;
    std::vector<std::string> languages;
    std::map<std::string, Ref<Toggle>> items;
};

}  // namespace lumen
