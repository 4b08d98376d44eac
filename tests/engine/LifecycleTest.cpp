/*
 * Runs an engine frame by frame and compares the order of component hooks with an expected list.
 * Probe and a few other components append a line per event to the shared `trace`, and Take() hands
 * those lines over and empties it, so a check sees only what happened since the previous Take().
 * Tests build objects through Load or NewObject, change them, then advance time with Frames, Run
 * or app->Frame. Where callbacks throw on purpose, app->Escapes() counts the exceptions that left
 * them.
 */
#include "engine/navigation/Collider.h"
#include "support/EngineTest.h"

namespace lumen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lives outside the fixture, so hooks that run while `app` is being destroyed can still write to
// it.
std::vector<std::string> trace;

std::vector<std::string> Take() {
    return std::exchange(trace, {});
}

/// Notes its hooks, and runs `act` in the one named by `in`.
class Probe : public Component {
public:
    static void Describe(Description& d) {
        Component::Describe(d);
        d.Optional("other", &Probe::other);
    }

    // Optional in Describe, so it may be empty; Note tests it before reading the name.
    Ref<Object> other;
    // Left empty it matches no hook, which is why `act` may then stay unset; naming a hook without
    // setting `act` would call an empty std::function, which throws.
    std::string in;
    std::function<void(Probe&)> act;

private:
    void Note(const std::string& hook) {
        // The line goes in before `act` runs, so a hook that throws or destroys its owner is still
        // on record. Only "create" adds the name of `other`, as proof that references are set by
        // then.
        trace.push_back(Owner().name + "." + hook +
                        (other && hook == "create" ? " with " + other->name : ""));
        if (hook == in) act(*this);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(Collider& with) override { Note("meets " + with.Owner().tag); }
    void OnTriggerExit(Collider&) override { Note("leaves"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

// Leaves a line only for the object whose registration goes through, which lets a test tell the
// first Keeper from a duplicate.
class Keeper : public Manager<Keeper> {
    void OnRegistration() override { trace.push_back(Owner().name + " registers"); }
};

class Lifecycle : public EngineTest {
protected:
    Lifecycle() {
        // The list is global, so lines left by an earlier test would otherwise show up in this
        // one's first Take().
        trace.clear();
        Use<Registry>().Add<Probe, Keeper>();
    }
};

TEST_F(Lifecycle, ReferencesAreSetFirstThenHooksRunInHierarchyOrder) {
    // A refers to C, which is declared after it: "A.create with C" can only appear if references
    // are set before the first create hook. Off is inactive and gets no hook at all yet.
    Object& scene = Load(R"(
- {name: A, Probe: {other: C}, children: [{name: B, Probe: }, {name: Off, active: false, Probe: }]}
- {name: C, Probe: })");
    EXPECT_THAT(Take(),
                ElementsAre("A.create with C", "A.enable", "B.create", "B.enable", "C.create", "C.enable"));
    Frames();
    EXPECT_THAT(Take(), ElementsAre("A.start", "B.start", "C.start", "A.update", "B.update", "C.update"));

    // Create was put off until this first activation. Off is a child of A, so switching A off then
    // disables it along with B.
    scene.Find("Off")->SetActive(true);
    scene.Find("A")->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("Off.create", "Off.enable", "A.disable", "B.disable", "Off.disable"));
    scene.Find("A")->SetActive(true);
    Take();
    Frames();
    // A and B were started before and are not started again, but having been re-enabled they now
    // update after C, which stayed enabled throughout.
    EXPECT_THAT(Take(), ElementsAre("Off.start", "C.update", "A.update", "B.update", "Off.update"));
}

TEST_F(Lifecycle, AFrameRunsItsPartsInOrder) {
    struct Stepper : Component {
        Routine Waits() {
            co_await NextFrame();
            trace.emplace_back("routine");
            co_await EndOfFrame();
            trace.emplace_back("end of frame");
        }
        void OnFixedUpdate() override { trace.emplace_back("fixed"); }
        void OnAnimate() override { trace.emplace_back("animate"); }
    };
    auto& stepper = NewObject().Add<Stepper>();
    Frames();
    Object& doomed = NewObject("New");
    doomed.Add<Probe>();
    // Doomed before its first frame, the object still gets start and update; disable and destroy
    // come after the end-of-frame routines.
    doomed.Destroy();
    Tween::Call(stepper, 0, [] { trace.emplace_back("tween"); });
    stepper.StartRoutine(stepper.Waits());
    Take();
    // A frame of 0.03 covers two fixed steps here, and both run before any start or update.
    app->Frame(0.03);
    EXPECT_THAT(Take(), ElementsAre("fixed", "fixed", "New.start", "New.update", "routine", "tween",
                                    "animate", "end of frame", "New.disable", "New.destroy"));
}

TEST_F(Lifecycle, AnObjectDestroyedInItsOwnHookLastsToTheEndOfTheFrame) {
    for (const char* hook : {"create", "enable", "start", "update"}) {
        Object& object = NewObject("A");
        // Kept inactive while the Probe is set up; otherwise create and enable would run before
        // `in` and `act` are assigned.
        object.SetActive(false);
        const Ref<Probe> probe = object.Add<Probe>();
        probe->in = hook;
        probe->act = [](Probe& self) {
            self.Owner().Destroy();
            // The second call must change nothing: the expected trace holds one disable and one
            // destroy.
            self.Owner().Destroy();
        };
        object.SetActive(true);
        EXPECT_TRUE(probe);
        // The second frame would reveal a hook that ran again after destruction.
        Frames(2);
        EXPECT_THAT(Take(),
                    ElementsAre("A.create", "A.enable", "A.start", "A.update", "A.disable", "A.destroy"))
            << hook;
        EXPECT_FALSE(probe);
        // Going through a Ref whose object is gone throws instead of reaching freed memory.
        EXPECT_THROW(probe->Owner(), std::logic_error);
    }
    EXPECT_EQ(app->Escapes(), 0);
}

TEST_F(Lifecycle, WhatADisableHookMakesOrDoomsGoesInTheSameFrame) {
    Object& scene = Load("- {name: A, Probe: }\n- {name: B, Probe: }");
    const Ref<Object> b = scene.Find("B");
    Ref<Object> late;
    Probe& a = scene.Find("A")->Get<Probe>();
    a.in = "disable";
    // Runs while A is already being destroyed, and adds a child to it, dooms another object and
    // dooms A once more. One frame has to clear up all of it.
    a.act = [&](Probe& self) {
        late = self.Owner().AddChild("Late");
        b->Destroy();
        self.Owner().Destroy();
    };
    a.Owner().Destroy();
    Frames();
    EXPECT_FALSE(b || late);
    EXPECT_EQ(app->Escapes(), 0);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnHook) {
    Object& scene = Load("- {name: A, Probe: }\n- {name: B, Probe: }");
    Probe& a = scene.Find("A")->Get<Probe>();
    a.in = "update";
    // `other` was never set, so following it throws in both frames. B updates after A and must
    // still get its two updates, giving two escapes in all.
    a.act = [](Probe& self) { self.other->Destroy(); };
    Frames(2);
    EXPECT_EQ(std::ranges::count(trace, std::string("B.update")), 2);
    EXPECT_EQ(app->Escapes(), 2);
}

TEST_F(Lifecycle, ACallbackGoesWithItsOwnerAndItsExceptionEndsOnlyIt) {
    Object& a = NewObject("A");
    Object& b = NewObject("B");
    const Ref<Probe> first = a.Add<Probe>(), second = b.Add<Probe>();
    Event<int> event;
    std::vector<std::string> heard;
    event.Add(*first, [&](int value) {
        heard.push_back("A" + std::to_string(value));
        throw std::runtime_error("A cannot take it");
    });
    event.Add(*second, [&](int value) { heard.push_back("B" + std::to_string(value)); });
    auto guarded = second->Guard([&] { heard.emplace_back("guarded"); });
    // The tween lasts 0.1 and Run covers 0.2, so this exception falls within the run and makes the
    // second of the two escapes; the first comes from A's listener.
    Tween::Scale(b, 2, 0.1f).OnComplete([] { throw std::runtime_error("done badly"); });

    event(1);
    Run(0.2);
    EXPECT_EQ(app->Escapes(), 2);
    a.Destroy();
    // Destruction takes effect at the end of a frame, so without this one A's listener would still
    // hear event(2).
    Frames();
    event(2);
    guarded();
    b.Destroy();
    Frames();
    event(3);
    guarded();
    EXPECT_THAT(heard, ElementsAre("A1", "B1", "B2", "guarded"));
    EXPECT_EQ(app->Escapes(), 2);
}

TEST_F(Lifecycle, APauseStopsFramesAndQuittingDestroysEverything) {
    Load("- {name: A, Probe: }");
    Take();
    app->SetPaused(true);
    // While paused, the frame adds its 5 to real time only: game time stays 0 and no start or
    // update is traced.
    app->Frame(5);
    app->SetPaused(false);
    EXPECT_EQ(GameTime(), 0);
    EXPECT_EQ(RealTime(), 5);
    app.reset();
    EXPECT_THAT(Take(), ElementsAre("A.pause", "A.resume", "A.quit", "A.disable", "A.destroy"));
}

TEST_F(Lifecycle, ScenesLoadAcrossFramesAndPersistentManagersOutliveThem) {
    Use<Resources>().Overlay("scenes/Next.yaml",
                             "children: [{name: Second, Keeper: {persist: true}}, {name: New}]");
    Load("- {name: First, Keeper: {persist: true}}\n- {name: Old}");
    const auto load = Use<World>().LoadScene("Next", LoadMode::Single);
    EXPECT_FALSE(load->isDone);
    Frames();
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Frames(3);
    ASSERT_TRUE(load->isDone);
    EXPECT_TRUE(FindObject("New") && !FindObject("Old") && !FindObject("Second"));
    // Second arrives while First persists, so it is removed without ever registering.
    EXPECT_THAT(Take(), ElementsAre("First registers"));
    EXPECT_EQ(Keeper::Instance().Owner().name, "First");

    const auto broken = Use<World>().LoadScene("Nowhere", LoadMode::Single);
    Frames(4);
    // A failed load still finishes, reports through `error` and leaves the current scene standing.
    EXPECT_TRUE(broken->isDone && !broken->error.empty() && FindObject("New"));
    Start();
    EXPECT_EQ(Keeper::TryInstance(), nullptr);
}

TEST_F(Lifecycle, AStateMachineKeepsOneChildActive) {
    auto& machine = Load("- {StateMachine: , children: [{name: A, Probe: }, {name: B, Probe: }]}")
                        .Child(0)
                        .Get<StateMachine>();
    EXPECT_THAT(Take(), ElementsAre("A.create", "A.enable"));
    // A is the first state, so there is nothing before it, and changing to the current state must
    // not disable and enable it again.
    machine.Previous();
    machine.ChangeState("A");
    EXPECT_THAT(Take(), IsEmpty());
    machine.Next();
    // B is the last state: this call does not wrap round to A, so the trace shows one change to B
    // and one back.
    machine.Next();
    machine.ChangeState(0);
    EXPECT_THAT(Take(), ElementsAre("A.disable", "B.create", "B.enable", "B.disable", "A.enable"));
    EXPECT_ANY_THROW(machine.ChangeState("C"));
    // Two children give indices 0 and 1, so 2 is just past the end.
    EXPECT_ANY_THROW(machine.ChangeState(2));
}

TEST_F(Lifecycle, TriggersAreMetOnceAtFixedStepsOfGameTime) {
    Object& walker = *Load(R"(
- {tag: Desk, Collider: {isTrigger: true}}
- {name: Walker, position: [3, 0], Collider: , Probe: })")
                          .Find("Walker");
    const auto contacts = [&] {
        Frames(3);
        // Drops every line but the trigger ones, such as the updates of the three frames.
        std::erase_if(trace, [](const std::string& line) {
            return line.find("meets") == line.npos && !line.ends_with("leaves");
        });
        return Take();
    };
    EXPECT_THAT(contacts(), IsEmpty());
    walker.position.x = 0.2f;
    // With game time stopped no fixed step runs, so the overlap made by the move goes unnoticed
    // until the scale is 1 again.
    SetTimeScale(0);
    EXPECT_THAT(contacts(), IsEmpty());
    SetTimeScale(1);
    EXPECT_THAT(contacts(), ElementsAre("Walker.meets Desk"));
    walker.position.x = 3;
    EXPECT_THAT(contacts(), ElementsAre("Walker.leaves"));
}

}  // namespace
}  // namespace lumen
