#pragma once

#include "foundation/bus/Message.h"
#include "lobby/panels/PanelState.h"

namespace lumen {

class Button;
class StoreButton;
class Text;

/// Sells hearts for gems, for a video and, unlimited for a time, in the store. It always gives way to the
/// play panel.
class RefillEnergyState : public PanelState, public IMessageHandle {
public:
    static void Describe(Description& d);

    void Handle(const Message&) override { Refresh(); }

    void ClickBuyGem();
    Task<> ClickWatchAd();
    /// The store has sold the unlimited hearts.
    void ClickBuyPack();
    Routine ClickClose();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Refresh() const;

    std::string adsName = "heart";
    Ref<Text> countDownText;
    Ref<Object> adsBtn;
    /// The flying hearts start from these.
    Ref<Button> gemButton;
    Ref<Object> adButton;
    Ref<StoreButton> unlimitedButton;
    Ref<StateMachine> sub2StateMachine;
    Sound refillClip;

    bool isWatching = false;
};

}  // namespace lumen
