#pragma once

#include "engine/media/Sound.h"
#include "lobby/panels/BasePanel.h"

namespace lumen {

class Animator;
class Text;

/// Sells, for gems, the coins that an upgrade lacks. It stays in its scene and only shows and hides `panel`.
class UpgradeWithRubyPanel : public BasePanel {
public:
    static void Describe(Description& d);

    /// `callback` makes the upgrade, once all coins and the gems have been taken.
    void Init(int upgradeGold, Callback callback);
    void OnClickUpgrade();
    void OnClickClose() { OnHide(); }
    void OnHide() override;

private:
    Routine HidePanel();

    Ref<Object> panel;
    Ref<Animator> anim;
    Ref<Text> goldAmount, rubyAmount;
    Sound popUpClip;

    int ruby = 0;
    Callback aUpgradeUsingRuby;
    bool isOpen = false;
};

}  // namespace lumen
