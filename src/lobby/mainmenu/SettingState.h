/*
 * Declares the settings panel, whose buttons open other panels or leave the game for mail and the
 * store, and the quit question, which takes part in the panel stack.
 */
#pragma once

#include "lobby/panels/BasePanel.h"
#include "lobby/panels/PanelState.h"
#include "lobby/panels/RatePanel.h"

namespace lumen {

class Slider;

class SettingState : public PanelState {
public:
    static void Describe(Description& d);

    void ChangeMusic(float value) const;
    void ChangeSfx(float value) const;
    void OnClickLanguageBtn() const { languagePanel.Instantiate(); }
    void OnClickRateBtn() const { ratePanels.Spawn(); }
    void OnClickGiftCode() const { giftCodePanel.Instantiate(); }
    void OnClickContactBtn() const;
    void OnClickVersionBtn() const;
    Routine OnClickCloseBtn();

private:
    void OnStart() override;

    // Read as switches: a value above 0.5 means on.
    Ref<Slider> musicSlider, sfxSlider;
    Template<> languagePanel, giftCodePanel;
    RatePanel::Templates ratePanels;
};

/// Asks before the game is left.
class QuitGamePanel : public BasePanel {
public:
    static void Describe(Description& d);

    // Activates the object and joins the stack under the kind QuitGamePanel.
    void Show();
    // Deactivates the object after a short delay instead of destroying it, so that Show can be
    // called again.
    void OnHide() override;
    void OnBtnQuitClick() const;
};

}  // namespace lumen
