/*
 * Checks the tutorials from single steps up to the whole opening of the game. Steps are first run
 * alone, from YAML laid over the resources, then inside levels and in the lobby, by scripted taps
 * and by sending the game's messages directly. Two pieces of state run through the tests: the time
 * scale, which some steps set to 0 while they wait for a tap, and the markers in the save, which
 * keep a lesson from being told twice. Several tests therefore add or erase markers before the
 * level or lobby they look at begins.
 */
#include "engine/content/Resources.h"
#include "engine/ui/Canvas.h"
#include "level/guests/CustomerFactory.h"
#include "level/loop/GameController.h"
#include "lobby/LobbyTest.h"
#include "lobby/mainmenu/LobbyState.h"
#include "lobby/tutorials/LevelTutorials.h"
#include "lobby/tutorials/TutorialProxies.h"
#include "lobby/tutorials/TutorialStates.h"
#include "lobby/tutorials/TutorialWidgets.h"

namespace lumen {
namespace {

/// A tutorial of one step of each kind, with a light for each step to show.
constexpr const char* steps = R"(
name: Steps
Canvas: {layer: Overlay, order: 70}
children:
  - name: Machine
    StateMachine:
    children:
      - {name: Greeting, active: false, GreetingTutorialState: {key: "GREETING", dialog: Dialog, delay: 0.5, childs: [Lit]}}
      - {name: Bubble, active: false, BubbleTutorialState: {key: tut_welcome, dialog: Dialog, delay: 2, childs: [Lit]}}
      - {name: Event, active: false, EventTutorialState: {key: tut_welcome, dialog: Dialog, delay: 0.5, messageType: OnItemServed, childs: [Lit]}}
      - {name: Back, active: false, DelayTutorialState: {messageType: OnItemServed, delay: 0.25, previous: true}}
  - {name: Dialog, Text: }
  - {name: Lit, active: false}
)";

// Spawns a small tutorial over the lobby and reads its parts back by name. A template given to
// Open needs a root called Steps with a child Machine, or the lookups here dereference null; IsLit
// and Dialog also need children named Lit and Dialog, which the template of the waiting test does
// without.
class Tutorials : public LobbyTest {
protected:
    void Open(const std::string& text) {
        // The text is captured by value, so the hook does not depend on the parameter still being
        // there when it runs. It has to be set before Enter, which starts the game.
        beforeBoot = [text] { Use<Resources>().Overlay("templates/test/Steps.yaml", text); };
        Enter("1_4");
        Play("spawn test/Steps");
    }
    // Reaches inactive steps too, which the check that the bubble has gone relies on.
    static Object& Step(const std::string& name) { return *FindObject("Steps")->Find("Machine/" + name); }
    template <class T>
    static T& StepOf(const std::string& name) {
        return Step(name).Get<T>();
    }
    static bool IsLit() { return FindObject("Steps")->Find("Lit")->IsActive(); }
    static std::string Current() {
        // Dereferences the current state, so ask only while the machine is in a step.
        return FindObject("Steps")->Find("Machine")->Get<StateMachine>().CurrentState()->name;
    }
    static std::string Dialog() { return FindObject("Steps")->Find("Dialog")->Get<Text>().GetText(); }
};

TEST_F(Tutorials, EachStepHoldsTheGameAsLongAsItSaysAndMovesOn) {
    Open(steps);
    // A greeting stops the game and shows its key where it has no text; the second tap does nothing.
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Dialog(), "GREETING");
    EXPECT_TRUE(IsLit());
    // The handler is a routine, so it is started on the step itself, twice with no frame in
    // between. The first start lets the time run and puts the light out at once, while the step
    // stays current for its delay.
    StepOf<GreetingTutorialState>("Greeting")
        .StartRoutine(StepOf<GreetingTutorialState>("Greeting").OnClickChangeState());
    StepOf<GreetingTutorialState>("Greeting")
        .StartRoutine(StepOf<GreetingTutorialState>("Greeting").OnClickChangeState());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(IsLit());
    // The greeting's delay is 0.5 seconds from the tap: after 0.3 it is still current, after 0.6
    // the bubble has taken over.
    Play("wait 0.3");
    EXPECT_EQ(Current(), "Greeting");
    Play("wait 0.3");

    // A bubble ignores a tap in its first half second, and a later tap never shortens it.
    EXPECT_EQ(Current(), "Bubble");
    EXPECT_EQ(Dialog(), Localize("tut_welcome"));
    // The bubble is about 0.1 seconds old here, so this tap falls into the time in which it is
    // deaf. The next comes at about 1.1 seconds, and by 2.2 its own delay of 2 seconds is over.
    StepOf<BubbleTutorialState>("Bubble").ChangeState();
    Play("wait 1");
    StepOf<BubbleTutorialState>("Bubble").ChangeState();
    Play("wait 1.1");
    EXPECT_EQ(Current(), "Event");
    EXPECT_FALSE(Step("Bubble").IsActive());

    // An event step comes up on its message and holds the game half a second later; taps in between are lost.
    EXPECT_FALSE(IsLit());
    // The light comes on within the call itself; the stop of the game follows only after the
    // step's delay of 0.5 seconds.
    Send(KyxMessageType::OnItemServed);
    EXPECT_TRUE(IsLit());
    // The game is not held yet, so this tap must not use up the step: the light stays on.
    StepOf<EventTutorialState>("Event").OnClickChangeState();
    EXPECT_TRUE(IsLit());
    Play("wait 0.6");
    EXPECT_EQ(TimeScale(), 0);
    // A second message before the tap comes up again.
    Send(KyxMessageType::OnItemServed);
    Play("wait 0.6");
    EXPECT_EQ(TimeScale(), 0);
    StepOf<EventTutorialState>("Event").OnClickChangeState();
    EXPECT_EQ(TimeScale(), 1);
    // Once the tap is taken, a late message neither lights the step nor stops the game again.
    Send(KyxMessageType::OnItemServed);
    EXPECT_FALSE(IsLit());
    Play("wait 0.6");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Current(), "Back");

    // A delay step with `previous` goes back a step after its message.
    Send(KyxMessageType::OnItemServed);
    // The delay of 0.25 seconds has passed, and the machine is at the step before Back instead of
    // one after it.
    Play("wait 0.3");
    EXPECT_EQ(Current(), "Event");
}

// The greeting still holds the time at 0 when its object is destroyed. No tap can release it any
// more, so the step has to give the time back as it goes; otherwise whatever follows would stand
// still.
TEST_F(Tutorials, AStepThatGoesWithItsSceneLeavesTheGameRunning) {
    Open(steps);
    EXPECT_EQ(TimeScale(), 0);
    FindObject("Steps")->Destroy();
    // Gives the destruction a frame in which to take place before the time scale is read.
    Play("wait 0.1");
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Tutorials, AGreetingWithoutWordsOnlyPoints) {
    // A key of a single dot means no words: the dialog is hidden, while the light and the stopped
    // game stay as with any greeting. The replacement must match the template letter by letter,
    // quotes included, or the plain greeting would run here.
    Open(ReplaceAll(steps, "key: \"GREETING\"", "key: \".\""));
    EXPECT_FALSE(FindObject("Steps")->Find("Dialog")->IsActive());
    EXPECT_TRUE(IsLit());
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(Tutorials, AStepThatOnlyWaitsIsATutorialUnderWay) {
    // The candy and magic lessons wait their first seconds out so that a rule's hint has its turn first; a
    // hint queued in that time must wait for them in turn.
    Open(R"(
name: Steps
children:
  - name: Machine
    StateMachine:
    children:
      - {name: Wait, active: false, TimeDelayTutorialState: {delay: 1}}
      - {name: Hear, active: false, DelayTutorialState: {messageType: OnItemServed, delay: 0.25}}
      - {name: Bubble, active: false, BubbleTutorialState: {key: tut_welcome, delay: 0.5}}
)");
    // The first step lasts one second, so 0.5 falls inside it and 1.5 after it. The second has no
    // time limit and stays until its message comes.
    Play("wait 0.5");
    EXPECT_EQ(Current(), "Wait");
    // This step shows nothing and leaves the time running, yet it has to count as running, or a
    // queued hint would come up in the middle of the lesson.
    EXPECT_TRUE(TutorialStep::IsAnyRunning());
    Play("wait 1");
    EXPECT_EQ(Current(), "Hear");
    EXPECT_TRUE(TutorialStep::IsAnyRunning());
    Send(KyxMessageType::OnItemServed);
    Play("wait 0.3");
    EXPECT_EQ(Current(), "Bubble");
    // The bubble is the last step and lasts 0.5 seconds; once it is over nothing may count as
    // running, or hints would wait for good.
    Play("wait 0.6");
    EXPECT_FALSE(TutorialStep::IsAnyRunning());
}

// Runs lessons inside levels, where messages sent by the test stand in for guests and orders.
class LevelTutorials : public LobbyTest {
protected:
    /// Whether a tutorial points at that.
    static bool IsShown(const std::string& control) {
        // The whole name has to match, with the handler where the focus has one, as in
        // HandItemSlot.OnClickThrowItem.
        return std::ranges::any_of(FindAll<TutorialFocus>(),
                                   [&](const TutorialFocus* focus) { return focus->control == control; });
    }
};

TEST_F(LevelTutorials, ARuleIsExplainedOnceInTheLifeOfASave) {
    // The conditions go out with the start message. Of these lists only the one that holds 1
    // concerns throwing away; an empty list, or other rules alone, must leave the marker unset.
    const struct {
        std::vector<int> conditions;
        bool fires;
    } cases[] = {{{}, false}, {{0, 2}, false}, {{1}, true}};
    // A level without rules of its own.
    Start({"--progress", "1_6"});
    Play("level\nuntil GameController\nwait 1");
    // The marker stays in the save once it is set, so the case that fires has to be the last of
    // the table.
    for (const auto& given : cases) {
        SCOPED_TRACE(given.conditions.size());
        Send(KyxMessageType::OnGameStart, given.conditions);
        EXPECT_EQ(Player().Data().HasMarker(9999901), given.fires);
        EXPECT_EQ(IsShown("NoThrow"), given.fires);
        // Each of the other rules that this fired has its say first.
        Play("wait 10.5");
    }
    // The restart keeps the save but drops whatever was on the screen, so only the marker can hold
    // the lesson back now.
    Play("restart\nready\nlevel\nuntil GameController\nwait 1");
    // std::vector{1} is a vector of int with the single value 1, the same type of payload as in
    // the loop above.
    Send(KyxMessageType::OnGameStart, std::vector{1});
    Play("wait 0.1");
    EXPECT_FALSE(IsShown("NoThrow"));
}

TEST_F(LevelTutorials, ThrowingAwayIsToldOnceAHandHoldsSomething) {
    constexpr int throwMarker = 9999910, waffle = 1200;
    Start({"--progress", "1_4"});
    Play("level\nuntil PlayState 30\nwait 1");
    // The hands are still empty at this order. The lesson must not be told, and its marker must
    // not be set either, or it would be lost for the order that follows.
    Send(KyxMessageType::OnCustomerOrder, std::vector{waffle});
    Play("wait 0.1");
    EXPECT_FALSE(Player().Data().HasMarker(throwMarker));
    EXPECT_FALSE(IsShown("HandItemSlot.OnClickThrowItem"));
    // The first tap starts the juice and the second fetches it; the throw button on the left slot
    // shows that the hand is full.
    Play("tap JuiceBar\nwait 5\ntap JuiceBar\nuntil LeftSlot/Throw 10");
    Send(KyxMessageType::OnCustomerOrder, std::vector{waffle});
    Play("wait 1");
    EXPECT_TRUE(Player().Data().HasMarker(throwMarker));
    const TutorialFocus* hint = FindFirst<TutorialFocus>();
    // Stops the test here, since the next lines dereference the hint.
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->control, "HandItemSlot.OnClickThrowItem");
    // The name of the control alone would fit either hand, so the target is compared with the
    // button of the slot that is in use.
    EXPECT_EQ(hint->FindTarget(), FindObject("LeftSlot")->Find("Throw"));
}

TEST_F(LevelTutorials, ThrowingAwayIsNotToldWhereTheRuleForbidsIt) {
    constexpr int throwMarker = 9999910, waffle = 1200, ruleMarker = 9999901;
    // The seventh level's rule is to throw nothing away; its own greeting has been seen.
    Start({"--progress", "1_7"});
    // Without this marker the level's own greeting about throwing away would come up as well.
    Player().Data().AddMarker(ruleMarker);
    // The hand is filled as in the test before, so the rule of the level is the one thing left
    // that can keep the lesson away.
    Play("level\nuntil PlayState 30\nwait 1\ntap JuiceBar\nwait 5\ntap JuiceBar\nuntil LeftSlot/Throw 10");
    Send(KyxMessageType::OnCustomerOrder, std::vector{waffle});
    Play("wait 1");
    EXPECT_FALSE(Player().Data().HasMarker(throwMarker));
    EXPECT_FALSE(IsShown("HandItemSlot.OnClickThrowItem"));
}

TEST_F(LevelTutorials, AHintGivesWayToTheScreensThatOpenAfterIt) {
    // The topping's hint comes up while the twelfth level is played, and the pause opens over it.
    Start({"--progress", "1_12"});
    Play("level\nautoplay 22\nuntil Hint 20\nwait 0.5");
    // The hint stays in the scene while the pause is open, and only the opacity of the canvas it
    // belongs to changes. It is looked up on each call.
    const auto shownAlpha = [] { return FindObject("Hint")->FindAbove<Canvas>()->Owner().alpha; };
    EXPECT_EQ(shownAlpha(), 1);
    Play("tap Pause\nuntil PauseState\nwait 0.5");
    EXPECT_EQ(shownAlpha(), 0);
    Play("tap PauseState.ClickContinue\ngone PauseState\nwait 0.1");
    EXPECT_EQ(shownAlpha(), 1);
}

TEST_F(LevelTutorials, TheFreeSecondChancesHintEndsWithItsOffer) {
    // The first offer ever is free, and Ana points at it; saying no leaves no hint over the lost level.
    Start({"--progress", "1_11"});
    // Nobody plays, so the level is lost by itself, which may take up to 400 seconds.
    Play("level\nuntil SecondChanceState 400\nwait 0.7");
    // If the hint were not there at first, the check that it has gone would pass for nothing.
    ASSERT_TRUE(IsShown("SecondChanceState.OnClickBuy"));
    Play("tap SecondChanceState.OnClickClose\nuntil LoseState 10\nwait 0.5");
    EXPECT_FALSE(IsShown("SecondChanceState.OnClickBuy"));
}

TEST_F(LevelTutorials, TheHandPointsAtTheLineInTheFirstLevelsUnlessTheLineIsTapped) {
    for (const char* progress : {"1_5", "1_6"}) {
        SCOPED_TRACE(progress);
        Start({"--progress", progress});
        Play("level\nuntil GameController\nwait 0.1");
        Object* hint = FindObject("HandHint");
        const bool isEarly = std::string(progress) == "1_5";
        // The hint exists up to level 1_5 and is missing from 1_6 on. A wrong result ends the
        // test, as the lines below dereference it.
        ASSERT_EQ(hint != nullptr, isEarly);
        if (!isEarly) continue;
        Object& pointer = *hint->Find("Pointer");
        Send(KyxMessageType::OnCustomerCheckinFirst);
        Play("wait 2");
        // The tap comes two seconds after the guest and calls the hand off. Two more seconds make
        // four since the message, longer than the 3.1 after which an undisturbed hand shows
        // further down.
        Send(KyxMessageType::OnClickCustomer);
        Play("wait 2");
        EXPECT_FALSE(pointer.IsActive());
        Send(KyxMessageType::OnCustomerCheckinFirst);
        Play("wait 3.1");
        EXPECT_TRUE(pointer.IsActive());
        // It stands at the head of the line, wherever the scene has put the desk.
        EXPECT_EQ(Vec2(hint->WorldPosition()), Vec2(FindObject("CheckInHead")->WorldPosition()));
        // Left alone, the hand goes again by itself within this time.
        Play("wait 20");
        EXPECT_FALSE(pointer.IsActive());
    }
}

TEST_F(LevelTutorials, TheRulesOfALevelAreToldOneAfterTheOther) {
    Start({"--progress", "3_20"});
    Play("level\nuntil PlayState 30\nwait 1");
    // Counts the hands that are active, so that two lessons speaking at once would be seen.
    const auto hands = [] {
        return std::ranges::count_if(FindAll<TutorialFocus>(),
                                     [](const TutorialFocus* focus) { return focus->hand->IsActive(); });
    };
    // Which of the two rules comes first is left open. The test notes it, asks that exactly one is
    // shown, and then expects the other way round after five seconds.
    const bool isUnservedFirst = IsShown("NoUnserved");
    EXPECT_NE(isUnservedFirst, IsShown("NoGuestLost"));
    EXPECT_EQ(hands(), 1);
    Play("wait 5");
    EXPECT_EQ(IsShown("NoUnserved"), !isUnservedFirst);
    EXPECT_EQ(IsShown("NoGuestLost"), isUnservedFirst);
    EXPECT_EQ(hands(), 1);
    Play("wait 5");
    EXPECT_EQ(hands(), 0);
}

TEST_F(LevelTutorials, ARuleWhoseTurnNeverCameIsToldInTheNextLevel) {
    Start({"--progress", "3_20"});
    Play("level\nuntil PlayState 30\nwait 1");
    // The rule that is not shown yet is the one whose turn has still to come.
    const std::string waiting = IsShown("NoUnserved") ? "NoGuestLost" : "NoUnserved";
    ASSERT_FALSE(IsShown(waiting));
    // The level is left about a second in, well before the first rule's five seconds are over. The
    // waiting rule must not have been marked as told, or it would be missing from the next level.
    Play("scene Menu\nready\nlevel\nuntil PlayState 30\nwait 1");
    EXPECT_TRUE(IsShown(waiting));
}

/// Whether anything drawn of one object lies over anything drawn of the other.
bool Covers(Object& over, Object& under) {
    // Compares part with part and not the bounds of the two whole objects, so the empty space
    // between the parts of an object counts as free.
    std::vector<Rect> below;
    under.ForEach(false, [&](const Object& part) { below.push_back(WorldBoundsOf(part)); });
    bool covers = false;
    over.ForEach(false, [&](const Object& part) {
        for (const Rect& each : below) covers = covers || !WorldBoundsOf(part).Intersection(each).IsEmpty();
    });
    return covers;
}

TEST_F(LevelTutorials, AnaSpeaksInTheFirstLevelWithoutCoveringTheOrderSheTalksAbout) {
    for (const char* size : {"1024x768", "2340x1080"}) {
        SCOPED_TRACE(size);
        // No progress is given, so the save is fresh and the game opens with the first tutorial.
        // The two sizes are a narrow and a wide screen, where the speech has the least room at the
        // side or in height.
        Start({"--size", size});
        Play(
            "tap OnClickSplashPlayBtn\nready\nuntil GreetingTutorialState\ntap OnClickChangeState\nwait 0.5");
        Play("tap OnClickPlayBtn1\nuntil PlayState 20\nuntil AwaitSay/Tap 10\nwait 1");
        Object& order = *FindObject("Room1")->Find("PatienceClock");
        // An order that is hidden would make the checks for covering it worthless.
        EXPECT_TRUE(order.IsActive());
        EXPECT_FALSE(Covers(*FindObject("AwaitSay")->Find("Speech"), order));
        EXPECT_FALSE(Covers(*FindObject("AwaitSay")->Find("Speech"), *FindObject("Desk")));
        // The next step has a speech of its own in another place, so it is checked again, now also
        // against the juice bar it sends the player to.
        Play("tap EventTutorialState.OnClickChangeState\nuntil Point/Proxy\nwait 1");
        EXPECT_FALSE(Covers(*FindObject("Point")->Find("Speech"), order));
        EXPECT_FALSE(Covers(*FindObject("Point")->Find("Speech"), *FindObject("JuiceBar")));
    }
}

TEST_F(LevelTutorials, TheStagedFirstLevelSeatsItsGuestsOutsideTheLevelsCount) {
    Start();
    Play("tap OnClickSplashPlayBtn\nready\nuntil GreetingTutorialState\ntap OnClickChangeState\nwait 0.5");
    Play("tap OnClickPlayBtn1\nuntil PrepareLevelForTutorial\nuntil PlayState 20\nwait 1");
    const GameController& game = GameController::Instance();
    // The two guests spawned so far are the two entered as bonus, so neither takes a place among
    // the guests of the level.
    EXPECT_EQ(game.bonusCustomer, 2);
    EXPECT_EQ(game.TotalCustomers(), 5);
    EXPECT_EQ(CustomerFactory::Instance().totalSpawnedCustomer, 2);
    EXPECT_TRUE(Player().Data().HasMarker(19));
}

TEST_F(LevelTutorials, TheStagedFirstLevelsPauseGoesBackToPlayAndOnlyItsWinGoesToTheLobby) {
    // The win screen's button here saves and goes to the lobby; the pause panel's, of the same name, resumes.
    Start();
    Play("tap OnClickSplashPlayBtn\nready\nuntil GreetingTutorialState\ntap OnClickChangeState\nwait 0.5");
    Play(
        "tap OnClickPlayBtn1\nuntil PlayState 20\nautoplay 20\ntap PlayState.OnClickPause\nuntil PauseState");
    // Back in play the time must run again; the same level is then played to its end, so the win
    // screen is reached after a pause.
    Play("tap PauseState.ClickContinue\ngone PauseState 2");
    EXPECT_EQ(TimeScale(), 1);
    Play("autoplay\nwait 1\ntap WinState.OnClickMenuTutorialContinue\nuntil LobbyState");
}

}  // namespace
}  // namespace lumen

namespace lumen {
namespace {

/// The opening, a tap at a time, as a new player follows it.
const std::vector<std::string> opening = {
    "tap GreetingTutorialState.OnClickChangeState\nwait 1",
    "tap LobbyTutorial.OnClickPlayBtn1\nuntil PlayState 30\nuntil AwaitSay/Tap 10\nwait 1",
    "tap EventTutorialState.OnClickChangeState\nuntil Point/Proxy\nwait 1",
    "tap Point/Proxy\nwait 1",
    "tap RestRoom.OnSelectRoom\nwait 3",
    "tap CustomerFactory.OnSelectCheckInLine\nwait 1",
    "tap RestRoom.OnSelectRoom\nwait 1",
    "tap CleanRoom.OnSelectRoom\nwait 1",
    "tap RestRoom.OnSelectRoom\nuntil Say/Tap 10",
    "tap GreetingTutorialState.OnClickChangeState\nautoplay\nuntil WinState\nwait 4",
    "tap WinState/Continue\nuntil LobbyState\nready\nuntil GreetingTutorialState 10",
    "tap GreetingTutorialState.OnClickChangeState\nwait 1",
    "tap LobbyTutorial.OnClickNotepadBtn\nwait 2",
    "tap DecorationTaskTutorial.OnClick\nwait 3",
};

// Needs nothing from the lobby's fixture, as it starts with a fresh save and goes on by taps
// alone.
class TutorialGaps : public GameTest {};

TEST_F(TutorialGaps, BetweenTwoStepsOfTheFirstFurnitureTheScreenTakesNoTap) {
    // A tap that slipped in between would do otherwise what the next step asks, and leave Ana pointing, with
    // the game stopped, at a button that has gone: the notepad's, or the task's that was bought meanwhile.
    Start();
    Play("tap OnClickSplashPlayBtn\nready\nuntil GreetingTutorialState");
    // Plays entries 0 to 10 of the opening, which end in the lobby at the greeting after the first
    // win. The entries after that are tapped by hand below to look in between, so the 11 has to
    // follow if the list changes.
    for (size_t step = 0; step < 11; ++step) Play(opening.at(step));
    // From the tap on the greeting until the pointing step has put up its proxy, the lobby's own
    // notepad button must be out of reach.
    Play(
        "tap GreetingTutorialState.OnClickChangeState\nunreachable LobbyState.OnClickNotepad\nuntil "
        "Point/Proxy");
    // The same gap one step on: the notepad is open after 0.6 seconds, but the task's real button
    // must not take a tap before the lesson points at it.
    Play("tap LobbyTutorial.OnClickNotepadBtn\nwait 0.6\nunreachable ItemTaskController.OnBtnClick");
    Play(
        "until Point/Proxy\nwait 0.5\ntap DecorationTaskTutorial.OnClick\nwait 3\ntap "
        "FurnitureConfirmTutorial.OnClick");
}

// The parameter is the number of entries of the opening that are followed before the game is quit.
class Opening : public GameTest, public testing::WithParamInterface<size_t> {
protected:
    /// Follows whatever a tutorial points at, or else plays, until a level runs.
    void PlayOn() {
        // At most twelve rounds of two seconds and a tap; a game that has not reached a level by
        // then fails at the assertion below.
        for (int tap = 0; tap < 12 && !FindObject("PlayState"); ++tap) {
            Play("wait 2");
            // A level is loading already, so a tap could only hit its tutorial; it is enough to
            // wait until play begins.
            if (FindFirst<GameController>()) {
                Play("until PlayState 30");
                break;
            }
            const auto controls = Driver::Tappables();
            // A control counts as part of a tutorial if one of its handlers has Tutorial in its
            // name, so handlers of new lessons need that word to be followed here.
            const auto led = std::ranges::find_if(controls, [](const Driver::Tappable& control) {
                return std::ranges::any_of(control.handlers, [](const std::string& label) {
                    return label.find("Tutorial") != std::string::npos;
                });
            });
            if (led != controls.end()) {
                // Taps the point instead of a name, since which lesson comes up depends on where
                // the game was quit.
                driver->Tap(led->point);
            } else if (FindObject("PlayPanelState")) {
                // Asked before the lobby, whose button lies under this panel when it is open.
                Play("tap PlayPanelState.OnClickPlay");
            } else {
                Play("tap LobbyState.OnClickPlay");
            }
        }
        // A failed assertion leaves this helper only and not the test that called it, so PlayOn
        // has to be the last call there.
        ASSERT_NE(FindObject("PlayState"), nullptr);
        // After a quit the guided level may not go as planned, so a loss is accepted too; what
        // counts is that the level comes to an end.
        EXPECT_THAT(Play("autoplay"), testing::AnyOf("win\n", "lose\n"));
    }
};

TEST_P(Opening, AQuitAtAnyStepLeavesAGameThatPlaysOn) {
    Start();
    Play("tap OnClickSplashPlayBtn\nready\nuntil GreetingTutorialState");
    for (size_t step = 0; step < GetParam(); ++step) Play(opening.at(step));
    // The restart drops the running scene, so the game has to find its way on from the save alone.
    Play("restart\nready\ntap OnClickSplashPlayBtn\nready");
    PlayOn();
}

// Range leaves out its end, so the fourteen entries give 0 to 14: a quit before the first step and
// one after the last are included.
INSTANTIATE_TEST_SUITE_P(Steps, Opening, testing::Range(size_t{0}, opening.size() + 1));

class OpeningTaps : public GameTest, public testing::WithParamInterface<int> {};

// Each seed makes 320 random taps in the opening. A stopped game is allowed as long as something
// can be tapped to set it going again.
TEST_P(OpeningTaps, RandomTapsNeverHoldTheGameWithNothingToTap) {
    Start({"--seed", std::to_string(GetParam())});
    Play("tap OnClickSplashPlayBtn\nready\nuntil GreetingTutorialState");
    for (int round = 0; round < 8; ++round) {
        Play("monkey 40\nwait 3");
        EXPECT_TRUE(TimeScale() == 1 || !Driver::Tappables().empty()) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, OpeningTaps, testing::Values(1, 2, 3));

}  // namespace
}  // namespace lumen

namespace lumen {
namespace {

using LobbyTutorials = LobbyTest;

TEST_F(LobbyTutorials, TheBoxesOfLevels10And20LeadToTheRelaxCornerAndTheDailyMissions) {
    const struct {
        LevelKey won;
        int marker;
        const char* lit;
        const char* opens;
    } cases[] = {{{1, 10}, 17, "LobbyTutorial.OnClickRelaxConnerBtn", "VideoAdsPanelController"},
                 {{1, 20}, 18, "LobbyTutorial.OnClickDailyMissionBtn", "QuestPanel"}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.marker);
        // The save starts one level after the one won, so 1_10 starts at 1_11 and the win counts
        // as passed.
        Start({"--progress", LevelKey{given.won.chapter, given.won.id + 1}.ToString()});
        // Both markers are taken out, so each lesson is still due and the marker found later must
        // have been set by this arrival.
        for (const int earlier : {17, 18}) std::erase(Player().Data().tutorialsData, earlier);
        ArriveAfterWinning(given.won);
        // The lesson comes only after the box, so its prize has to be taken first.
        Play("until RewardPanel 5\nwait 5\ntap OnClickReceiveReward\nuntil GreetingTutorialState 5\nwait 1");
        EXPECT_TRUE(Player().Data().HasMarker(given.marker));
        Play(fmt::format("tap {}\nuntil {} 5", given.lit, given.opens));
        // The tap on the lit button has to release the game along with opening the panel.
        EXPECT_EQ(TimeScale(), 1);
    }
}

TEST_F(LobbyTutorials, TheFirstNotepadLessonLeavesWhatItExplainsInView) {
    for (const char* size : {"1600x900", "1024x768", "2560x1080"}) {
        SCOPED_TRACE(size);
        Start({"--size", size, "--progress", "1_2"});
        // The lesson is told to a save without this marker, so it is erased before the win is
        // handed over.
        std::erase(Player().Data().tutorialsData, 9999990);
        ArriveAfterWinning({1, 1});
        Play("until GreetingTutorialState 5\nwait 1\ntap OnClickChangeState\nwait 1");
        Play("tap LobbyTutorial.OnClickNotepadBtn\nuntil Point/Proxy 5\nwait 1");
        Object& step = *FindObject("Point");
        // Makes sure that this is the step that points at the price, as the objects compared below
        // belong to it.
        ASSERT_EQ(step.Get<TutorialFocus>().control, "ItemTaskController.OnBtnClick");
        Object& row = *FindObject("TASK_CH1_ROOM0_ITEM0");
        Object& name = *row.Find("Card/Description");
        // The hand points at the price, beside the piece's name.
        const Vec3 tip = step.Find("Hand")->WorldPosition();
        // The object's own position is the tip of the hand, so it is enough that this one point
        // lies on the price.
        EXPECT_TRUE(WorldBoundsOf(*row.Find("Card/Buy")).Contains({tip.x, tip.y}));
        // The name of the piece, the tab and the ribbon are what the speech talks about, so each
        // must stay free of it.
        for (Object* shown :
             {&name, FindObject("TabToDo"), FindObject("Notepad")->Find("Pad/Window/Ribbon")}) {
            EXPECT_FALSE(Covers(*step.Find("Speech"), *shown)) << shown->name;
        }
    }
}

TEST_F(LobbyTutorials, TheFirstNewHotelShowsTheWayBetweenHotelsOnce) {
    Start({"--progress", "2_1"});
    // Without these markers the save is one that has never been shown a new hotel, so the arrival
    // runs the whole way from the box to the lesson.
    for (const int marker : {1, 100001, 10000}) std::erase(Player().Data().tutorialsData, marker);
    ArriveAfterWinning({1, 30});
    Play("until RewardPanel 5\nwait 5\ntap OnClickReceiveReward\nuntil NewHotelPanel 5\nwait 1");
    Play("tap NewHotelPanel.OnClickClose\nuntil GreetingTutorialState 5\nwait 1");
    Play("tap LobbyTutorial.OnClickSwitchZone\nuntil SelectHotelState 5");
    // A level later, back in the lobby from a level of the first hotel, the way is not shown again.
    Player().GetLevelById(2, 1)->level = 1;
    // Comes back from the first hotel with nothing gained and by Arrive, so there is no new win to
    // hand over. The second hotel is under way by now, and the lesson must not come again.
    Levels().currentLevel = Levels().GetLevelData(1, 30);
    Levels().totalCoinGain = 0;
    Arrive();
    Play("wait 2");
    // The lesson opens with a greeting, so finding none means it has not begun.
    EXPECT_EQ(FindFirst<GreetingTutorialState>(), nullptr);
}

TEST_F(LobbyTutorials, TheWayBetweenHotelsLeadsOnWhenTheNotepadHidesItsButton) {
    Start({"--progress", "2_1"});
    for (const int marker : {1, 100001, 10000}) std::erase(Player().Data().tutorialsData, marker);
    ArriveAfterWinning({1, 30});
    Play("until RewardPanel 5\nwait 5\ntap OnClickReceiveReward\nuntil NewHotelPanel 5\nwait 1");
    // The notepad, open as the tutorial comes, has slid the hotels' button away.
    FindFirst<LobbyState>()->OnClickNotepad();
    // The notepad was opened by a direct call, as the new hotel's panel still lies over the lobby.
    // The lesson must now bring the button back or lead on without it.
    Play("tap NewHotelPanel.OnClickClose\nuntil GreetingTutorialState 5\nwait 3");
    // Taps the proxy itself, since the tutorial has to lead on even if the button under it was
    // hidden.
    Play("tap Point/Proxy\nuntil SelectHotelState 5");
}

/// Two controls for a lesson to point at: a button with an icon and a word, and a picture alone, as a
/// station of the levels.
constexpr const char* board = R"(
name: Board
Canvas: {layer: Overlay, order: 10}
children:
  - name: Worded
    position: [-500, 150]
    size: [320, 120]
    Image: {sprite: ui/kit/rounded}
    Button:
    children:
      - {name: Icon, position: [-90, 0], size: 80, Image: {sprite: ui/icons/shop}}
      - {name: Caption, position: [40, 0], size: [180, 60], Text: {text: "Shop", fontSize: 44}}
      - {name: HandTip, position: [-130, 40]}
  - {name: Plain, position: [400, 150], size: [240, 200], Image: {sprite: ui/kit/rounded}, Button: }
)";

/// The share of `under` that `over` lies on.
float ShareCovered(const Rect& over, const Rect& under) {
    // Half the width and half the height covered give 0.25. An empty intersection returns early,
    // which also keeps an area of zero from being divided by.
    const Rect both = over.Intersection(under);
    return both.IsEmpty() ? 0 : both.Size().x * both.Size().y / (under.Size().x * under.Size().y);
}

TEST_F(LobbyTutorials, TheHandPressesAWordedControlsCornerAPicturesMiddleAndANamedPointWhereItIs) {
    // An empty pointAt leaves the place to the tutorial; the third case names a child of the
    // control instead.
    const struct {
        const char* control;
        const char* pointAt;
    } cases[] = {{"Worded", ""}, {"Plain", ""}, {"Worded", "HandTip"}};
    for (const auto& given : cases) {
        SCOPED_TRACE(fmt::format("{} {}", given.control, given.pointAt));
        // Each case has a lesson of its own, so the game is started anew with both templates laid
        // over the resources. In the format string doubled braces stand for single ones in the
        // YAML, and the plain pairs take the control and the point.
        beforeBoot = [&] {
            Use<Resources>().Overlay("templates/test/Board.yaml", board);
            Use<Resources>().Overlay(
                "templates/test/Lesson.yaml",
                fmt::format(
                    "template: tutorials/Tutorial\nwith: {{steps: [{{template: tutorials/_Point, with: "
                    "{{control: {}, pointAt: \"{}\", onClick: LobbyTutorial.OnClickPlayBtn}}}}]}}\n"
                    "LobbyTutorial:\n",
                    given.control, given.pointAt));
        };
        Enter();
        Play("spawn test/Board\nspawn test/Lesson\nwait 1");
        Object& control = *FindObject("Board")->Find(given.control);
        Object& hand = *FindObject("Point")->Find("Hand");
        const Vec2 tip(hand.WorldPosition());
        const Rect bounds = WorldBoundsOf(control);
        ASSERT_TRUE(bounds.Contains(tip));
        // Tests the first character, so an empty string counts as no point given.
        if (*given.pointAt) {
            EXPECT_LT(Distance(tip, Vec2(control.Find(given.pointAt)->WorldPosition())), 1e-4f);
        } else if (given.control == std::string("Plain")) {
            // A picture without a word has nothing to keep readable, so its middle is expected.
            EXPECT_LT(Distance(tip, bounds.Center()), 1e-4f);
        } else {
            // Its icon and its word stay readable.
            const Rect drawn = WorldBoundsOf(*hand.Find("Picture"));
            const Text& caption = control.Find("Caption")->Get<Text>();
            // The caption's box is 180 wide whatever the word, so the bounds of its laid-out
            // letters are used. They are in pixels and are divided into units before the transform
            // carries them into the world.
            const Rect ink =
                control.Find("Caption")->ToWorld() * Rect{caption.Layout().bounds.min / pixelsPerUnit,
                                                          caption.Layout().bounds.max / pixelsPerUnit};
            // A small overlap is allowed: up to 15 percent of the icon or of the word may lie
            // under the hand.
            EXPECT_LE(ShareCovered(drawn, WorldBoundsOf(*control.Find("Icon"))), 0.15f);
            EXPECT_LE(ShareCovered(drawn, ink), 0.15f);
        }
    }
}

TEST_F(LobbyTutorials, EachBoostIsShownOnceWithOneToTryOnThePlayPanel) {
    Start({"--progress", "1_7"});
    // The boost's id is also its marker; with it erased, the lesson is due again in this save.
    std::erase(Player().Data().tutorialsData, IdOf(BoostType::MoveSpeed));
    // The pause screen of a level played without the play panel leaves the boost to the play panel.
    Play("level\nuntil PlayState 30\ntap OnClickPause\nuntil PauseState 3\nwait 1");
    EXPECT_EQ(FindFirst<BoosterTutorial>(), nullptr);
    // The marker must still be unset, or the lesson would be lost for the play panel.
    EXPECT_FALSE(Player().Data().HasMarker(IdOf(BoostType::MoveSpeed)));
    Arrive();
    // The stock is set to 0 first, so the one boost counted below can only come from the tutorial.
    Play("dismiss\nset MoveSpeed 0\ntap LobbyState.OnClickPlay\nuntil BoosterTutorial 5\nwait 1");
    EXPECT_EQ(Player().GetCollectibleQuantity(BoostType::MoveSpeed), 1);
    Play("tap BoosterTutorial.OnClickBooster\nwait 1");
    // The first tap puts the boost on for the level; the second starts the level with it, and the
    // marker is checked once play has begun.
    EXPECT_TRUE(Levels().HasBoost(BoostType::MoveSpeed));
    Play("tap BoosterTutorial.OnClickPlay\nuntil PlayState 30");
    EXPECT_TRUE(Player().Data().HasMarker(IdOf(BoostType::MoveSpeed)));
}

}  // namespace
}  // namespace lumen
