/*
 * Runs the assistant through a level: messages start and stop her work, visits wait in a queue
 * with numbered tags, and two hands carry food. OnGameStart starts her loop, and OnGamePlay and
 * OnGamePause switch isInPlay. OnGameEnd drops all commands and sets hasLevelEnded, after which
 * OnGamePlay no longer puts her in play. Whatever changes the hands or hides their food ends by
 * setting the arm flags anew from handItems.
 */
#include "level/staff/AssistantCharacter.h"

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "foundation/Foundation.h"
#include "level/loop/GameController.h"
#include "level/orders/Food.h"
#include "level/staff/CommandIndexTag.h"
#include "services/audio/AudioController.h"

namespace lumen {

using enum KyxMessageType;

namespace {

constexpr float topSpeed = 13;
constexpr float bubbleSeconds = 1;

}  // namespace

void AssistantCharacter::Describe(Description& d) {
    CharacterBase::Describe(d);
    d.Field("workClip", &AssistantCharacter::workClip);
    d.Field("errorHandClip", &AssistantCharacter::errorHandClip);
    d.Field("cleanClip", &AssistantCharacter::cleanClip);
    d.Field("commandClip", &AssistantCharacter::commandClip);
    d.Field("takeClip", &AssistantCharacter::takeClip);
    d.Field("throwClip", &AssistantCharacter::throwClip);
    d.Field("hands", &AssistantCharacter::hands);
    d.Field("bubbleObject", &AssistantCharacter::bubbleObject);
    d.Field("bubble", &AssistantCharacter::bubble);
    d.Field("FxBoostSpeed", &AssistantCharacter::FxBoostSpeed);
}

void AssistantCharacter::OnEnable() {
    Subscribe(this, OnGameStart, OnGamePlay, OnGamePause, OnGameEnd, OnWinGame, OnLoseGame);
    const auto percentFaster = static_cast<float>(PassHelperController::Instance().CurrentHelp().speedMult);
    // The help is a percentage: 20 on a speed of 5 gives 6. The result is kept apart from the
    // agent's own speed, so that OnGamePlay can work from it each time without boosts piling up.
    moveSpeedBase = navAgent->speed * (1 + percentFaster / 100);
    ResetHandsAnimation();
}

void AssistantCharacter::OnDisable() {
    Unsubscribe(this);
}

int AssistantCharacter::BoostMultiplier() {
    return LevelDataController::Instance().HasBoost(BoostType::MoveSpeed) ? 2 : 1;
}

void AssistantCharacter::Handle(const Message& message) {
    switch (message.type) {
        case OnGameStart: commandLoop = StartRoutine(PlayerLoop()); break;
        case OnGamePlay:
            isInPlay = !hasLevelEnded;
            // Worked out on each OnGamePlay, as the boost may have been picked or dropped during a
            // pause. A base of 6 doubles to 12, but a base of 7 is held at 13 instead of 14.
            navAgent->speed =
                std::clamp(moveSpeedBase * static_cast<float>(BoostMultiplier()), 0.0f, topSpeed);
            // Off first, so that an effect already on is enabled afresh and not left as it was.
            FxBoostSpeed->SetActive(false);
            FxBoostSpeed->SetActive(BoostMultiplier() > 1);
            break;
        case OnGamePause: isInPlay = false; break;
        case OnGameEnd: StopWorking(); break;
        case OnWinGame: PlayAnimation("Win"); break;
        case OnLoseGame: PlayAnimation("Lose"); break;
        default: break;
    }
}

void AssistantCharacter::StopWorking() {
    hasLevelEnded = true;
    isInPlay = false;
    // These are bare pointers to commands that the queue and activeCommand own, so the tags have
    // to be hidden before both are cleared. The active one may be null, hence the test in the
    // loop.
    std::vector<const Command*> dropped = QueuedCommands();
    dropped.push_back(activeCommand.get());
    for (const Command* command : dropped) {
        if (command && command->tag) command->tag->HideTag();
    }
    ClearCommands();
    activeCommand.reset();
    commandLoop.Stop();
    navAgent->isStopped = true;
    // A greeting must not swallow her cheer or her tears.
    greetsUntil = 0;
}

void AssistantCharacter::AddCommand(std::unique_ptr<Command> command) {
    CharacterBase::AddCommand(std::move(command));
    NumberVisits(activeCommand.get());
}

std::unique_ptr<Command> AssistantCharacter::PopCommand() {
    if (!CanPopCommand()) return nullptr;
    if (activeCommand && activeCommand->tag) activeCommand->tag->HideTag();
    // The command about to be popped is still in the queue and activeCommand belongs to the visit
    // just finished, so null is passed and the next visit becomes number 1.
    NumberVisits(nullptr);
    return CharacterBase::PopCommand();
}

void AssistantCharacter::NumberVisits(const Command* underWay) const {
    std::vector<const Command*> visits = QueuedCommands();
    visits.insert(visits.begin(), underWay);
    // Commands without a tag take no number: an active visit followed by a tagged, an untagged and
    // another tagged command shows 1, 2 and 3.
    std::erase_if(visits, [](const Command* command) { return !command || !command->tag; });
    // All tags are reset before the first is numbered. In a single loop, a tag shared by two
    // visits would lose its first number when the second one reset it.
    for (const Command* visit : visits) visit->tag->ResetTag();
    int number = 0;
    for (const Command* visit : visits) visit->tag->ShowTag(++number);
}

void AssistantCharacter::PlayAnimation(const std::string& animName, bool isFlip) {
    // While a greeting plays, other animations are dropped, not put off; only "Run" may cut in. A
    // greeting of 1.5 seconds begun at 10 holds the rest back until 11.5.
    if (GameTime() < greetsUntil && animName != "Run") return;
    if (animName == "Greet") greetsUntil = GameTime() + characterAnimator->LengthOf(animName);
    FigureTransform().flipped = isFlip;
    characterAnimator->Play(animName);
}

bool AssistantCharacter::CanHoldItem() const {
    return std::ranges::any_of(handItems, [](const Ref<Food>& held) { return !held; });
}

std::optional<int> AssistantCharacter::HandHolding(int item) const {
    for (int index = 0; index < std::ssize(handItems); ++index) {
        // With the same food in both hands the first hand is returned, so RemoveItem empties one
        // hand and leaves the other.
        if (handItems[index] && handItems[index]->FoodId() == item) return index;
    }
    return {};
}

void AssistantCharacter::TakeItem(Food& item) {
    if (!CanHoldItem()) throw std::logic_error("the assistant has no free hand");
    // The check above has found a free hand, so if the first is taken the second must be empty.
    const size_t index = handItems[0] ? 1 : 0;
    Object& object = item.Owner();
    // The parent is set first, because the zero position and rotation below are meant relative to
    // the hand.
    object.SetParent(*hands.at(index));
    object.position = Vec3(0);
    object.rotation = 0;
    handItems[index] = item;
    PlaySfx(takeClip);
    OnTakeFood();
    ResetHandsAnimation();
}

void AssistantCharacter::RemoveItem(int item) {
    if (const std::optional<int> index = HandHolding(item)) EmptyHand(*index);
}

void AssistantCharacter::ThrowItem(int index) {
    // A click outside play or on an empty hand is not counted as a throw.
    if (!isInPlay || !handItems.at(index)) return;
    ++GameController::Instance().throwCount;
    PlaySfx(throwClip);
    EmptyHand(index);
}

void AssistantCharacter::EmptyHand(int index) {
    // The hand must hold food, which both callers check first. The slot is already empty when
    // DisposeFood runs, and the flags set next then show a free hand.
    std::exchange(handItems.at(index), nullptr)->DisposeFood();
    ResetHandsAnimation();
    OnRemoveFood();
}

void AssistantCharacter::SetItemsShown(bool isShown) {
    for (const Ref<Food>& held : handItems) {
        // Hidden food stays in its slot, so CanHoldItem still counts the hand as full although the
        // arm is no longer held out.
        if (held) held->Owner().SetActive(isShown);
    }
    ResetHandsAnimation();
}

void AssistantCharacter::ResetHandsAnimation() const {
    const auto isHeldOut = [](const Ref<Food>& held) { return held && held->Owner().IsActive(); };
    characterAnimator->SetFlag("LeftHand", isHeldOut(handItems[0]));
    characterAnimator->SetFlag("RightHand", isHeldOut(handItems[1]));
}

Task<> AssistantCharacter::ThrowBubble(BubbleType type, int itemId) {
    bubble->SetActive(true);
    Ref<Object> picture;
    Ref<HotelProduct> icon;
    if (type != BubbleType::MISSING) {
        picture = bubbleObject.at(type == BubbleType::WORKING ? 1 : 0)
                      .InstantiateAt(bubble->WorldPosition() + HotelProduct::offsetInBubble, bubble.Get());
    } else if (itemId > 0) {
        icon = HotelProduct::ShowIn(*bubble, itemId, *bubble);
    }
    // A MISSING bubble with no item id has nothing to show, so it skips the wait and is switched
    // off at once.
    if (picture || icon) co_await RealSeconds(bubbleSeconds);
    // She may have been destroyed during the wait, and then her bubble must not be touched.
    if (!IsAlive()) co_return;
    if (picture) picture->Destroy();
    HotelProduct::Dismiss(icon);
    bubble->SetActive(false);
}

}  // namespace lumen
