#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Visual.h"
#include "engine/media/Sound.h"
#include "engine/time/Tween.h"

namespace lumen {

class Animator;
class RewardPanel;
class Text;
class TextInput;

/// Takes a gift code to the server. An accepted code is paid even when the panel has been closed.
class GiftCodePanel : public Component {
public:
    static void Describe(Description& d);

    void OnClickRedeem();
    void OnClickRetry();
    void OnClickClose();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnRedeemSuccess();
    void OnRedeemFailed(const std::string& message);
    void ShowFailure(bool hasFailed) const;
    void Unblock() const;

    Template<RewardPanel> rewardPanelPrefab;
    Ref<TextInput> inputField;
    Ref<Object> redeemBtn;
    Ref<Object> retryBtn;
    Ref<Object> failPanel;
    Ref<Text> failMessage;
    /// Covers the controls while the server is asked.
    Ref<Object> blockPanel;
    Ref<Animator> anim;
    /// Of the redeem button: enabled, then disabled.
    std::vector<Look> material;
    Sound failClip;
    Tween blockTimeout;
};

}  // namespace lumen
