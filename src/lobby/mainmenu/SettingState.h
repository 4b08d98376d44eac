#pragma once

#include "lobby/panels/BasePanel.h"
#include "lobby/panels/PanelState.h"
#include "lobby/panels/RatePanel.h"

namespace lumen {

class Slider;
class QuitGamePanel;

class SettingState : public PanelState {
public:
    static void Describe(Description& d);

    void ChangeMusic(float value) const;
    void ChangeSfx(float value) const;
    void OnClickLanguageBtn() { cover = &languagePanel.Instantiate(); }
    void OnClickRateBtn() { cover = &ratePanels.Spawn().Owner(); }
    void OnClickGiftCode() { cover = &giftCodePanel.Instantiate(); }
    void OnClickContactBtn() const;
    void OnClickVersionBtn() const;
    Routine OnClickCloseBtn();

private:
    void OnEnable() override;
    void OnStart() override;
    /// While a panel opened from here is up, the settings window steps aside, so that one window and one
    /// close button show at a time.
    void OnUpdate() override;

    Ref<Slider> musicSlider, sfxSlider;
    Template<> languagePanel, giftCodePanel;
    RatePanel::Templates ratePanels;
    Ref<QuitGamePanel> quitPanel;

    Ref<Object> cover;
    bool isCovered = false;
};

/// Asks before the game is left.
class QuitGamePanel : public BasePanel {
public:
    static void Describe(Description& d);

    void Show();
    void OnHide() override;
    void OnBtnQuitClick() const;
};

}  // namespace lumen
