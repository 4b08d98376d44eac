#pragma once

#include "engine/media/Sound.h"
#include "engine/scene/StateMachine.h"
#include "foundation/bus/Message.h"

namespace lumen {

class Text;

/// The shop. It opens above whatever is on the screen, in the lobby and in a level.
class ShopPanelState : public State, public IMessageHandle {
public:
    static void Describe(Description& d);

    /// Switches the scene's "Sub2Canvas" to the shop. Sending `OnOpenShop` is up to the caller.
    static void Open();

    void Handle(const Message&) override { ShowGems(); }
    void OnClickMore();
    Routine OnClickBack();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowGems() const;

    Ref<Object> firstPanel;
    Ref<Object> secondPanel;
    Sound openClip;
    Ref<Text> gemCount;
    bool isClosing = false;
};

}  // namespace lumen
