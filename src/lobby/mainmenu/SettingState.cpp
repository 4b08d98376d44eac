/*
 * Connects the settings panel to the audio, the feedback mail and the store page, and runs the
 * panel that asks before quitting. The sliders work as switches: OnStart sets them to 0 or 1 from
 * the audio controller, and changes are written back to it as on or off. The quit panel is kept
 * for its next use: Show activates its object and OnHide deactivates it again.
 */
#include "lobby/mainmenu/SettingState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "lobby/panels/OutsideLinks.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

bool IsOn(float sliderValue) {
    // Exactly 0.5 counts as off.
    return sliderValue > 0.5f;
}

}  // namespace

void SettingState::Describe(Description& d) {
    PanelState::Describe(d);
    d.Field("musicSlider", &SettingState::musicSlider);
    d.Field("sfxSlider", &SettingState::sfxSlider);
    d.Field("languagePanel", &SettingState::languagePanel);
    d.Field("giftCodePanel", &SettingState::giftCodePanel);
    d.Field("ratePanels", &SettingState::ratePanels);
    d.Handler("ChangeMusic", &SettingState::ChangeMusic);
    d.Handler("ChangeSfx", &SettingState::ChangeSfx);
    d.Handler("OnClickLanguageBtn", &SettingState::OnClickLanguageBtn);
    d.Handler("OnClickRateBtn", &SettingState::OnClickRateBtn);
    d.Handler("OnClickGiftCode", &SettingState::OnClickGiftCode);
    d.Handler("OnClickContactBtn", &SettingState::OnClickContactBtn);
    d.Handler("OnClickVersionBtn", &SettingState::OnClickVersionBtn);
    d.Handler("OnClickCloseBtn", &SettingState::OnClickCloseBtn);
}

void SettingState::OnStart() {
    musicSlider->SetValue(AudioController::Instance().Music() ? 1 : 0);
    sfxSlider->SetValue(AudioController::Instance().SFX() ? 1 : 0);
}

void SettingState::ChangeMusic(float value) const {
    AudioController::Instance().SetMusic(IsOn(value));
}

void SettingState::ChangeSfx(float value) const {
    AudioController::Instance().SetSFX(IsOn(value));
}

void SettingState::OnClickContactBtn() const {
    // OpenFeedbackMail puts this text at the end of the mail's subject, after the facts about the
    // device.
    OpenFeedbackMail(fmt::format("_Type:{}", PlayerClassifyController::Instance().GetPlayerTyle()));
}

void SettingState::OnClickVersionBtn() const {
    OpenStorePage();
}

Routine SettingState::OnClickCloseBtn() {
    // The side menus are asked for first, so that they don't have to wait until the panel has
    // finished closing.
    LobbyState::ShowSideMenus();
    co_await Close(0.35);
}

void QuitGamePanel::Describe(Description& d) {
    BasePanel::Describe(d);
    d.Handler("Show", &QuitGamePanel::Show);
    d.Handler("OnBtnQuitClick", &QuitGamePanel::OnBtnQuitClick);
    d.Plays({"Appear", "Disappear"});
}

void QuitGamePanel::Show() {
    // OnHide leaves the object inactive, so it has to be active again before its animator is told
    // to play.
    Owner().SetActive(true);
    OnShow(PanelType::QuitGamePanel);
    Owner().Get<Animator>().Play("Appear");
}

void QuitGamePanel::OnHide() {
    BasePanel::OnHide();
    Owner().Get<Animator>().Play("Disappear");
    // The base class has already dealt with the stack, so the panel can stop counting as open
    // while it is still visible. The object stays active for 0.2 seconds more so that the closing
    // animation can be seen.
    Tween::Call(*this, 0.2f, [this] { Owner().SetActive(false); });
}

void QuitGamePanel::OnBtnQuitClick() const {
    App().Quit();
}

}  // namespace lumen
