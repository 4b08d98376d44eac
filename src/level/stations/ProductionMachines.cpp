/*
 * Runs the stations that make products, from a tap to the product in the assistant's hand. A tap
 * queues a visit; the work of a `TimedMachine` then picks a recipe by what she holds, counts down,
 * uses up the input and hands over the output. Its subclasses differ in the recipes they list.
 * `isWorkDone` stays false while she is kept, and `state` tells `CompleteWork` whether there is a
 * countdown to cut short.
 */
#include "level/stations/ProductionMachines.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "foundation/widgets/AnimationControllers.h"
#include "level/orders/Food.h"
#include "level/stations/RoundClockController.h"

namespace lumen {

using enum KyxMessageType;

void ProductionMachine::Describe(Description& d) {
    MachineBase::Describe(d);
    d.Optional("animationController", &ProductionMachine::animationController);
    d.Optional("smoke", &ProductionMachine::smoke);
}

void ProductionMachine::OnEnable() {
    InitMachine();
    // A locked station does not subscribe, so no play message reaches it and `isPlaying` is not
    // set here.
    if (!isMachineUnlocked) return;
    Subscribe(this, OnGameStart, OnGamePlay, OnGamePause);
    if (animationController) animationController->SetMachineSkin(std::to_string(Level()));
}

void ProductionMachine::Handle(const Message& message) {
    if (message.type == OnGameStart) {
        OnLevelStart();
        PlayUnlockEffectIfDue();
        return;
    }
    isPlaying = message.type == OnGamePlay;
    if (isPlaying) {
        if (animationController) animationController->Resume();
        UpdateWorkDuration();
        ChangeClock();
    } else if (animationController) {
        animationController->Pause();
    }
}

void ProductionMachine::OnSelect() {
    // The check runs when her turn comes, so it judges her hands after the stops queued before
    // this one.
    if (AcceptsTap()) QueueVisit([this](int) { return CanCharacterHoldItem(); });
}

void ProductionMachine::Enter(MachineStates next) {
    state = next;
    const bool isWorking = state == MachineStates::Working;
    if (animationController) animationController->PlayAnimation(isWorking ? "Work" : "Completed");
    if (smoke) smoke->SetActive(isWorking);
}

// There is no early exit, so a later hand overrides an earlier one: with inputs 3 and 5 held in
// that order, the recipe for 5 wins. An empty hand looks for a recipe without input. The result is
// a copy, since `recipes` ends with the call.
std::optional<TimedMachine::Recipe> TimedMachine::ChooseRecipe() const {
    const std::vector<Recipe> recipes = Recipes();
    std::optional<Recipe> chosen;
    for (const Ref<Food>& held : character->handItems) {
        const std::optional<int> input = held ? std::optional(held->FoodId()) : std::nullopt;
        if (const Recipe* recipe = FindRow(recipes, input, &Recipe::input)) chosen = *recipe;
    }
    return chosen;
}

Routine TimedMachine::ProcessWork() {
    isWorkDone = false;
    if (const std::optional<Recipe> recipe = ChooseRecipe()) {
        Enter(MachineStates::Working);
        AnimateAssistant("Work");
        character->HideItems();
        co_await CountDown(RoundClockController::greenFace);

        Enter(MachineStates::Completed);
        character->ShowItems();
        // The input goes first, which frees its hand for the output.
        if (recipe->input) character->RemoveItem(*recipe->input);
        HandOver(recipe->output);
    } else {
        co_await Refuse(BubbleType::FULLHAND);
    }
    isWorkDone = true;
}

void TimedMachine::CompleteWork() {
    if (!isWorkDone) character->PlayAnimation("Idle");
    // Only the time is cut; `ProcessWork` still ends the countdown and hands over the product.
    if (state == MachineStates::Working) timeRemain = secondsLeftByMagic;
}

void KebabMachine::Describe(Description& d) {
    TimedMachine::Describe(d);
    d.Field("itemId", &KebabMachine::itemId);
    d.Handler("OnSelectKebab", &KebabMachine::OnSelect);
}

void ToppingMachine::Describe(Description& d) {
    TimedMachine::Describe(d);
    d.Field("itemId", &ToppingMachine::itemId);
    d.Field("conditionItemId", &ToppingMachine::conditionItemId);
    d.Handler("OnSelectTopping", &ToppingMachine::OnSelect);
}

void CheeseMachine::Describe(Description& d) {
    TimedMachine::Describe(d);
    d.Field("itemId", &CheeseMachine::itemId);
    d.Field("conditionItemId", &CheeseMachine::conditionItemId);
    d.Handler("OnSelectKebab", &CheeseMachine::OnSelect);
}

void CheeseMachine::OnLoad(Loading& loading) {
    // `Recipes` reads both lists with one index, so unequal lengths must not get past loading.
    if (itemId.size() != conditionItemId.size()) loading.Fail("each conditionItemId needs its itemId");
}

std::vector<TimedMachine::Recipe> CheeseMachine::Recipes() const {
    std::vector<Recipe> recipes;
    for (size_t index = 0; index < itemId.size(); ++index)
        recipes.push_back({conditionItemId[index], itemId[index]});
    return recipes;
}

}  // namespace lumen
