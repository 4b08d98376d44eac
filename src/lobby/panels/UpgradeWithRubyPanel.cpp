/*
 * Prices the coins an upgrade lacks in gems, takes the payment and lets a callback make the
 * upgrade. Init opens the panel and fixes the price, OnClickUpgrade charges it, and both buttons
 * end in OnHide. isOpen drops before the fade begins, so a second tap during it buys nothing.
 */
#include "lobby/panels/UpgradeWithRubyPanel.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "services/audio/AudioController.h"

namespace lumen {

void UpgradeWithRubyPanel::Describe(Description& d) {
    BasePanel::Describe(d);
    d.Field("panel", &UpgradeWithRubyPanel::panel);
    d.Field("anim", &UpgradeWithRubyPanel::anim);
    d.Field("goldAmount", &UpgradeWithRubyPanel::goldAmount);
    d.Field("rubyAmount", &UpgradeWithRubyPanel::rubyAmount);
    d.Field("popUpClip", &UpgradeWithRubyPanel::popUpClip);
    d.Handler("OnClickUpgrade", &UpgradeWithRubyPanel::OnClickUpgrade);
    d.Handler("OnClickClose", &UpgradeWithRubyPanel::OnClickClose);
}

void UpgradeWithRubyPanel::Init(int upgradeGold, Callback callback) {
    constexpr int coinsPerGem = 5;
    const int coins = DataController::Instance().Coin();
    // Ends a HidePanel still waiting from the last close, which would otherwise hide the panel
    // just opened.
    StopAllRoutines();
    PlaySfx(popUpClip);
    panel->SetActive(true);
    anim->Play("Appear");
    goldAmount->SetText(fmt::format("{}/{}", coins, upgradeGold));
    // Rounded down, but at least 1: with 97 coins of 120, 23 are lacking and cost 4 gems; 3
    // lacking cost 1.
    ruby = std::max(1, (upgradeGold - coins) / coinsPerGem);
    rubyAmount->SetText(ruby);
    aUpgradeUsingRuby = std::move(callback);
    isOpen = true;
    OnShow(PanelType::UpgradeWithRubyPanel);
}

void UpgradeWithRubyPanel::OnClickUpgrade() {
    DataController& data = DataController::Instance();
    if (!isOpen || data.Gem() < ruby) return;
    FirebaseServiceController::LogGemSpend("buy_gold", ruby);
    data.SetGem(data.Gem() - ruby);
    data.SetCoin(0);
    if (aUpgradeUsingRuby) aUpgradeUsingRuby();
    // Saved after the callback, so that the payment and what the callback changed in the data go
    // into one save.
    data.SaveData();
    OnHide();
}

void UpgradeWithRubyPanel::OnHide() {
    BasePanel::OnHide();
    isOpen = false;
    Prefs().SetInt("close_ruby_upgrade", 1);
    StartRoutine(HidePanel());
}

Routine UpgradeWithRubyPanel::HidePanel() {
    anim->Play("Disappear");
    co_await Seconds(0.25);
    panel->SetActive(false);
}

}  // namespace lumen
