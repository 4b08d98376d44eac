#pragma once

#include "engine/media/Sound.h"
#include "engine/scene/Component.h"
#include "rewards/offers/SaleDays.h"

namespace lumen {

class Text;

/// Sells one pack of the catalogue against the clock.
class OfferPopup : public Component {
public:
    static void Describe(Description& d);

    /// What follows the popup: it runs on closing or, after a purchase, when the reward panel is left.
    void SetCallBack(Callback next);
    void OnClickClose();
    void OnPurchaseComplete();

protected:
    /// Counts the pack's lifetime down from `since`, and ends with it.
    Routine CountDown(double since);
    /// The same, and then closes the popup.
    Routine CloseWhenOver(double since);
    virtual void OnTick(double /*secondsLeft*/) {}
    void Greet() const;

    std::string packId;

private:
    Ref<Text> countDownText;
    Sound openClip;
    Callback callBack;
    bool isClosing = false;
};

/// A starter pack. It stays on sale when its time is over.
class PackController : public OfferPopup {
    void OnStart() override;
};

class WeekendSalePack : public OfferPopup {
public:
    static void Describe(Description& d);

private:
    void OnStart() override;

    WeekendDays days;
};

class DailySalePack : public OfferPopup {
public:
    static void Describe(Description& d);
    /// The pack was bought, which ends the sale for today.
    void OnClickClaim() const;

private:
    void OnStart() override;
    void OnTick(double secondsLeft) override;

    /// How many packs are left: a figure that falls with the clock.
    Ref<Text> currentPackText;
    DailySaleDays days;
};

/// The offer after a run of losses. It asks before it lets the player leave.
class FlashSalePanel : public Component {
public:
    static void Describe(Description& d);

    void OnClickOpenConfirmPanel() const;
    void OnClickCloseConfirmPanel() const;
    void OnClickClose() const;

private:
    void OnStart() override;

    Ref<Object> confirmPanel;
    Sound openClip;
};

}  // namespace lumen
