#include "drive/autoplay/Autoplayer.h"

#include "drive/Driver.h"
#include "drive/autoplay/Survey.h"
#include "engine/Engine.h"
#include "engine/draw/Stage.h"
#include "engine/ui/Input.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerController.h"
#include "level/guests/CustomerFactory.h"
#include "level/staff/AssistantCharacter.h"
#include "level/staff/HandItemSlot.h"
#include "level/stations/RestRoom.h"

namespace lumen {
namespace {

constexpr float reactionSpread = 0.12f;
/// Between two looks at a screen on which there was nothing to do.
constexpr double glanceSeconds = 0.1;
constexpr int mostMisses = 40;
constexpr int mostTurns = 20'000;

/// The taps that clear the way, the better first: a handler, or a word in the name of the class whose handler
/// a control calls. A tutorial may leave no other way on than its own button.
constexpr const char* dismissals[] = {"SecondChanceState.OnClickClose", "AdSheet.OnClickClose", "Tutorial"};

/// The class whose handler is called: "Room1:RestRoom.OnSelectRoom" calls a RestRoom's. A handler's own name
/// does not count: the first level's win screen calls `WinState.OnClickMenuTutorialContinue`, and stays up
/// for the player to leave.
std::string_view ClassOf(std::string_view handler) {
    handler = handler.substr(0, handler.find('.'));
    return handler.substr(handler.find(':') + 1);
}

bool IsDismissal(std::string_view handler, std::string_view wanted) {
    return wanted.find('.') != wanted.npos ? handler.find(wanted) != std::string_view::npos
                                           : ClassOf(handler).find(wanted) != std::string_view::npos;
}

/// Whether the level was won, once its last screen is up.
std::optional<bool> Result() {
    const StateMachine& screens = *GameController::Instance().mainStateMachine;
    if (!screens.IsIn("WinState") && !screens.IsIn("LoseState")) return {};
    return screens.IsIn("WinState");
}

bool IsInPlay() {
    const auto& rooms = CustomerFactory::Instance().restRooms;
    return App().clock.timeScale > 0 && !rooms.empty() && rooms.front()->isPlaying;
}

std::optional<Vec2> FindDismissal() {
    const std::vector<Driver::Tappable> tappables = Driver::Tappables();
    for (const char* wanted : dismissals) {
        for (const Driver::Tappable& tappable : tappables) {
            for (const std::string& handler : tappable.handlers) {
                if (IsDismissal(handler, wanted)) return tappable.point;
            }
        }
    }
    return {};
}

}  // namespace

bool Autoplayer::Play() {
    return *PlayFor(std::numeric_limits<float>::infinity());
}

std::optional<bool> Autoplayer::PlayFor(float seconds) {
    Require(GameController::TryInstance(), "no level is open");
    for (int turn = 0; !Result(); ++turn) {
        if (secondsPlayed >= seconds) return {};
        Require(turn < mostTurns, "the level never ends");
        const bool wasInPlay = IsInPlay();
        const bool acted = wasInPlay && (DirectAssistant() || CheckIn() || CheckOut());
        if (!acted && (wasInPlay || !DismissInterruption())) driver.Wait(glanceSeconds);
        if (wasInPlay)
            secondsPlayed = static_cast<float>(GameTime() - GameController::Instance().startTimeStamp);
    }
    const bool hasWon = *Result();
    driver.Wait(1);
    DismissInterruption();
    return hasWon;
}

bool Autoplayer::DismissInterruption() {
    if (!FindDismissal()) return false;
    driver.Wait(reaction);
    if (const auto point = FindDismissal()) driver.Tap(*point);
    return true;
}

bool Autoplayer::DirectAssistant() {
    if (!CustomerFactory::Instance().clerkCharacter->IsIdle()) return false;
    Workload workload = SurveyWorkload();
    workload.hesitation = reaction + reactionSpread;
    const Advice advice = PlanNextVisit(workload);
    if (advice.tapTarget) return Tap(*advice.tapTarget);

    const std::vector<HandItemSlot*> slots =
        advice.isStuck ? FindAll<HandItemSlot>() : std::vector<HandItemSlot*>();
    for (const HandItemSlot* slot : slots) {
        if (workload.hands.at(slot->itemIndex) != 0 && std::ranges::count(workload.hands, 0) == 0)
            return Tap(slot->Owner());
    }
    return false;
}

bool Autoplayer::CheckIn() {
    const RestRoom* room = RoomForNextGuest();
    return room && Tap(ControlFor("CustomerFactory.OnSelectCheckInLine")) && Tap(room->Owner());
}

bool Autoplayer::CheckOut() {
    return !CustomerFactory::Instance().checkOut.waiting.empty() &&
           Tap(ControlFor("CustomerFactory.OnSelectCheckOutLine"));
}

Object& Autoplayer::ControlFor(const std::string& handler) const {
    for (const Selectable* control : FindAll<Selectable>()) {
        if (Contains(control->HandlerLabels(), handler)) return control->Owner();
    }
    throw std::runtime_error("nothing in the scene calls " + handler);
}

bool Autoplayer::Tap(Object& object) {
    driver.Wait(reaction + driver.chance.Range(0.0f, reactionSpread));
    if (!IsInPlay()) return false;

    Use<Stage>().Collect();
    for (const Control* control : object.FindAllBelow<Control>()) {
        if (const auto point = Driver::ReachablePoint(control->Owner())) {
            misses = 0;
            driver.Tap(*point);
            return true;
        }
    }
    Require(++misses < mostMisses, "a finger cannot reach " + object.Path());
    DismissInterruption();
    return false;
}

}  // namespace lumen
