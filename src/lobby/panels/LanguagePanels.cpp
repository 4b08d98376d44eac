/*
 * Drives two language choosers that both read and set the language held by Localization.
 * LanguagesPanel is part of the panel stack and finds a language by its position in ELanguage,
 * while LanguagePanel takes its names from content and finds the toggle by name. Each ticks the
 * toggle of the current language when it opens.
 */
#include "lobby/panels/LanguagePanels.h"

#include "engine/Engine.h"
#include "foundation/bus/MessageManager.h"
#include "lobby/panels/PanelState.h"

namespace lumen {
namespace {

std::vector<std::string> LanguageNames() {
    // A name's position is used as the enum's value, so the names must stay in the order of
    // ELanguage.
    return Split(EnumNames(ELanguage{}), ' ');
}

}  // namespace

// A handler receives only the toggle's state, so the language comes from the template argument,
// with one instance registered for each language.
template <ELanguage language>
void LanguagesPanel::OnClickToggle(bool state) const {
    // A call for a toggle that goes off changes nothing; only the one going on picks the language.
    // French has the value 1 and so takes the second name.
    if (state) Use<Localization>().SetLanguage(LanguageNames().at(static_cast<size_t>(language)));
}

void LanguagesPanel::Describe(Description& d) {
    BasePanel::Describe(d);
    d.Field("toogles", &LanguagesPanel::toogles);
    d.Handler("OnClickEnglishToggle", &LanguagesPanel::OnClickToggle<ELanguage::English>);
    d.Handler("OnClickFrenchToggle", &LanguagesPanel::OnClickToggle<ELanguage::French>);
    d.Handler("OnClickJapaneseToggle", &LanguagesPanel::OnClickToggle<ELanguage::Japanese>);
    d.Handler("OnClickKoreanToggle", &LanguagesPanel::OnClickToggle<ELanguage::Korean>);
    d.Handler("OnClickPortugueseToggle", &LanguagesPanel::OnClickToggle<ELanguage::Portuguese>);
    d.Handler("OnClickRussianToggle", &LanguagesPanel::OnClickToggle<ELanguage::Russian>);
    d.Handler("OnClickSpanishToggle", &LanguagesPanel::OnClickToggle<ELanguage::Spanish>);
    d.Handler("OnClickDeutschToggle", &LanguagesPanel::OnClickToggle<ELanguage::Deutsch>);
    d.Handler("OnClickClose", &LanguagesPanel::OnClickClose);
    d.Plays({"Appear", "Disappear"});
}

void LanguagesPanel::OnStart() {
    Owner().Get<Animator>().Play("Appear");
    CheckLanguage();
    OnShow(PanelType::LanguagesPanel);
}

void LanguagesPanel::CheckLanguage() const {
    const std::vector<std::string> names = LanguageNames();
    // The toggles are set silently, so that showing the current language is not taken for a click.
    // More toggles than there are names would make at() throw.
    for (size_t i = 0; i < toogles.size(); ++i)
        toogles[i]->SetOnSilently(names.at(i) == Use<Localization>().Language());
}

void LanguagesPanel::OnHide() {
    BasePanel::OnHide();
    DismissPopup(Owner(), 0.2f);
}

void LanguagePanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("toggles", &LanguagePanel::toggles);
    d.Field("languages", &LanguagePanel::languages);
    d.Handler("OnClickChveveVanguage", &LanguagePanel::OnClickChveveVanguage);
    d.Handler("OnClickClose", &LanguagePanel::OnClickClose);
    d.Plays({"Appear", "Disappear"});
}

void LanguagePanel::OnEnable() {
    Owner().Get<Animator>().Play("Appear");
    // try_emplace keeps an entry that already exists, so enabling the panel again adds nothing
    // twice, and a language listed twice keeps its first toggle. Every language needs a toggle at
    // the same index, or at() throws.
    for (size_t i = 0; i < languages.size(); ++i)
        items.try_emplace(languages[i], toggles.at(i)->Child(0).Get<Toggle>());
    InitPanel();
}

void LanguagePanel::InitPanel() const {
    for (const auto& [language, toggle] : items)
        toggle->SetOnSilently(language == Use<Localization>().Language());
}

void LanguagePanel::OnClickChveveVanguage(const std::string& language) const {
    // The language is set before the message goes out, so that whoever handles it already finds
    // the new one. InitPanel then moves the tick to match.
    Use<Localization>().SetLanguage(language);
    Send(KyxMessageType::OnDataChange);
    InitPanel();
}

Routine LanguagePanel::OnClickClose() {
    Owner().Get<Animator>().Play("Disappear");
    // The object must outlive the closing animation, so it is destroyed only after this wait.
    co_await RealSeconds(0.25);
    Owner().Destroy();
}

}  // namespace lumen
