#pragma once

#include <array>

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "level/staff/CharacterBase.h"

namespace lumen {

class Food;

/// Why the assistant cannot do something.
enum class BubbleType { FULLHAND, WORKING, MISSING, NOROOM };

/// The one member of staff, whom the player directs. Stations give her commands in pairs: a walk and a work.
class AssistantCharacter : public CharacterBase {
public:
    static void Describe(Description& d);

    /// Whether a whole pair fits.
    bool CanAddCommand() const override { return HasFreeSlots(2); }
    void AddCommand(std::unique_ptr<Command> command) override;
    std::unique_ptr<Command> PopCommand() override;
    /// Only "Run" cuts a greeting short.
    void PlayAnimation(const std::string& animName, bool isFlip = false) override;
    void Handle(const Message& message) override;

    bool CanHoldItem() const;
    bool HaveItem(int item) const { return HandHolding(item).has_value(); }
    /// Into the first free hand; throws when there is none.
    void TakeItem(Food& item);
    /// Does nothing when she holds no such item.
    void RemoveItem(int item);
    /// Throws away what that hand holds, which a level's condition may forbid. Only while play is on: a tap
    /// made once play has stopped, or after the level's end, must not break a condition that was kept.
    void ThrowItem(int index);
    /// Her hands are hidden while she works.
    void ShowItems() { SetItemsShown(true); }
    void HideItems() { SetItemsShown(false); }

    /// Shows for a second why she cannot go on; `itemId` is what is `MISSING`.
    Task<> ThrowBubble(BubbleType type, int itemId = 0);

    static int BoostMultiplier();

    /// For the stations to play.
    Sound workClip;
    Sound errorHandClip;
    Sound cleanClip;
    Sound commandClip;

    std::array<Ref<Food>, 2> handItems;
    Event<> OnTakeFood;
    Event<> OnRemoveFood;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { FaceWalkingDirection(); }

    void StopWorking();
    void NumberVisits(const Command* underWay) const;
    std::optional<int> HandHolding(int item) const;
    void EmptyHand(int index);
    void SetItemsShown(bool isShown);
    void ResetHandsAnimation() const;

    /// The left one, then the right.
    std::vector<Ref<Object>> hands;
    /// The pictures for "no room for that" and for "not ready yet".
    std::vector<Template<>> bubbleObject;
    Ref<Object> bubble;
    Ref<Object> FxBoostSpeed;
    Sound takeClip;
    Sound throwClip;

    float moveSpeedBase = 4;
    double greetsUntil = 0;
    RoutineHandle commandLoop;
    bool isInPlay = false;
    bool hasLevelEnded = false;
};

}  // namespace lumen
