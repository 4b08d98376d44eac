#pragma once

#include "engine/media/Sound.h"
#include "engine/scene/Component.h"

namespace lumen {

class Text;
class UpgradePanelState;

/// Offers the coins that an upgrade lacks for gems, and then starts it.
class NoCoinPanel : public Component {
public:
    static void Describe(Description& d);

    /// Opens for the upgrade that the screen has selected.
    void InitDisplay(UpgradePanelState& screen);
    Routine OnClickPurchase();
    void OnClickClose();

private:
    void OnUpdate() override;
    void ShowAmounts();
    int GemsForCoins() const;
    void Disappear();

    Ref<Text> coinNeedText, coinRealText, gemText;
    Sound openClip;

    Ref<UpgradePanelState> upgradePanel;
    int coinLack = 0;
    bool isClosing = false;
};

}  // namespace lumen
