/*
 * Checks everything that runs over time: routines, tasks, tweens, the random run of a seed and the
 * clocks behind them. Actor supplies small coroutines that tests combine and start, then advance
 * frame by frame, counting calls or noting who woke. Sixty frames make a second of real time,
 * while game time follows the time scale. The last test needs no engine and works on a Clock of
 * its own.
 */
#include "support/EngineTest.h"

namespace lumen {
namespace {

using testing::ElementsAre;

class Actor : public Component {
public:
    // Calls first and waits afterwards, so one call happens at the start itself. It has no end of
    // its own and has to be stopped.
    Routine Count(std::function<void()> eachFrame) {
        for (;; co_await NextFrame()) eachFrame();
    }
    // The wait and the callback are taken by value, so they live in the coroutine and outlast the
    // caller's temporaries.
    Routine After(Wait wait, Callback then) {
        co_await std::move(wait);  // NOLINT(clang-analyzer-cplusplus.Move): awaited once, never used again
        then();
    }
    Routine Nest(Routine inner, Callback then) {
        co_await std::move(inner);
        then();
    }
    // Reads members after the wait, when the object may be destroyed, so it relies on the task
    // keeping the component in memory.
    Task<std::string> NameLater(double seconds) {
        co_await RealSeconds(seconds);
        co_return name + (IsAlive() ? " lives" : " is gone");
    }
    // The await binds before the plus, so each relay adds one mark to the finished text.
    Task<std::string> Relay(Task<std::string> inner) { co_return co_await inner + "!"; }
    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }
    Task<bool> Catches() {
        try {
            co_await Fail();
        } catch (const std::runtime_error&) {
            co_return true;
        }
        co_return false;
    }

    std::string name = "an actor whose name is too long for a small string";
};

class Time : public EngineTest {
protected:
    Ref<Actor> actor = NewObject().Add<Actor>();
    int calls = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(Time, ARoutineStartsAtOnceAndEndsWithItsObjectsActivity) {
    actor->StartRoutine(actor->Count(count));
    EXPECT_EQ(calls, 1);
    // Disabling the component does not stop the routine: two frames add two calls. Deactivating
    // the object ends it for good, and activating it again does not resume it.
    actor->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(calls, 3);
    actor->Owner().SetActive(false);
    EXPECT_FALSE(actor->StartRoutine(actor->Count(count)).IsRunning());
    actor->Owner().SetActive(true);
    Frames(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(Time, ARoutineStoppedFromInsideRunsOnToItsNextWait) {
    RoutineHandle handle;
    const std::vector<Callback> ways = {[&] { handle.Stop(); }, [&] { actor->StopAllRoutines(); },
                                        [&] { actor->Owner().Destroy(); }};
    for (const Callback& stop : ways) {
        calls = 0;
        handle = actor->StartRoutine(actor->Nest(actor->Count([&] {
            // The first call comes inside StartRoutine, before `handle` is assigned, so the stop
            // waits for the second. That call still finishes and makes 2. The outer routine must
            // not go on as if the inner one had ended normally.
            if (calls == 1) stop();
            ++calls;
        }),
                                                 [] { FAIL(); }));
        Frames(4);
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Time, EachWaitFollowsItsOwnClock) {
    std::vector<std::string> woke;
    bool flag = false;
    const auto note = [&](Wait wait, const char* name) {
        actor->StartRoutine(actor->After(std::move(wait), [&woke, name] { woke.emplace_back(name); }));
    };
    note(Seconds(0.5), "game");
    note(RealSeconds(0.5), "real");
    note(Until([&] { return flag; }), "flag");
    note(NextFixedStep(), "fixed");
    SetTimeScale(0);
    // 29 frames are just short of half a second, and the next one wakes the real wait. At time
    // scale 0 neither the game wait nor the fixed step moves.
    Frames(29);
    EXPECT_TRUE(woke.empty());
    Frames();
    flag = true;
    Frames();
    EXPECT_THAT(woke, ElementsAre("real", "flag"));
    SetTimeScale(1);
    Frames(30);
    EXPECT_THAT(woke, ElementsAre("real", "flag", "fixed", "game"));
}

TEST_F(Time, AStallCountsAsAThirdOfASecondOfGameTime) {
    app->Frame(10);
    EXPECT_NEAR(GameTime(), 1.0 / 3, 1e-9);
    // The limit applies after scaling: three times the speed still adds only a third of a second.
    app->clock.timeScale = 3;
    app->Frame(10);
    EXPECT_NEAR(GameTime(), 2.0 / 3, 1e-9);
    app->clock.timeScale = 1;
    // The wall clock is not limited and has moved by the full 20 seconds. The difference between
    // UTC and local time is added, so the zone does not matter.
    EXPECT_EQ(UtcNow(), DateTime(2026, 3, 14).AddSeconds(20 + UtcNow().SecondsSince(LocalNow())));
}

TEST_F(Time, ATaskOutlivesItsObjectAndKeepsItsComponentInMemory) {
    const std::weak_ptr<Component> memory = actor->weak_from_this();
    const Task<std::string> task = actor->Relay(actor->Relay(actor->NameLater(0.1)));
    actor->Owner().Destroy();
    // 0.1 seconds are six frames, so after five the task still waits and holds the component,
    // though the reference already reads as gone. Finishing releases it, even while the task
    // itself is kept.
    Frames(5);
    EXPECT_FALSE(actor || memory.expired() || task.IsDone());
    Frames();
    ASSERT_TRUE(task.IsDone());
    EXPECT_THAT(task.Result(), testing::EndsWith("string is gone!!"));
    EXPECT_TRUE(memory.expired());
}

TEST_F(Time, AnExceptionReachesWhoeverAwaitsAndIsOtherwiseLogged) {
    const Task<bool> caught = actor->Catches();
    Frames();
    EXPECT_TRUE(caught.Result());
    EXPECT_EQ(app->Escapes(), 0);

    // Two failures that nobody catches. The second passes through two routines but counts once and
    // skips `count`, and the third routine still runs in the same frame.
    actor->Fail();
    actor->StartRoutine(
        actor->Nest(actor->After(NextFrame(), [] { throw std::runtime_error("on purpose"); }), count));
    actor->StartRoutine(actor->After(NextFrame(), count));
    Frames();
    EXPECT_EQ(app->Escapes(), 2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, ATweenStartsFromWhatItFindsAndEndsExactly) {
    Object& object = actor->Owner();
    Tween::Move(object, {3, 0}, 1).Delay(0.5f).Curve(Ease::InQuad).OnComplete(count);
    // Set during the delay, so the tween starts from 1. After one second it is halfway, and the
    // curve gives 1 + 2 * 0.25 = 1.5.
    object.position.x = 1;
    Run(1);
    EXPECT_NEAR(object.position.x, 1.5f, 1e-3);
    SetTimeScale(0);
    // With game time stopped the move stands still, but this call comes after 0.2 real seconds.
    Tween::Call(object, 0.2f, count);
    Run(1);
    EXPECT_EQ(calls, 1);
    SetTimeScale(1);
    Run(0.5);
    EXPECT_EQ(object.position.x, 3);
    EXPECT_EQ(calls, 2);
}

TEST_F(Time, ATweenLoopsYieldsToALaterOneAndStopsQuietlyWithItsTarget) {
    Object& object = actor->Owner();
    const Tween bob = Tween::Scale(object, 2, 1).Repeating(Tween::Repeat::YoYo);
    Run(3.75);
    // The fourth leg leads back from 2 to 1, and three quarters of it leave 1.25.
    EXPECT_NEAR(object.scale.x, 1.25f, 1e-3);
    const Tween later = Tween::Scale(object, 0, 1).OnComplete(count);
    Frames();
    EXPECT_FALSE(bob.IsRunning());
    object.Destroy();
    Run(2);
    EXPECT_FALSE(later.IsRunning());
    EXPECT_EQ(calls + app->Escapes(), 0);
}

TEST_F(Time, TheSameSeedGivesTheSameRun) {
    const auto run = [&](uint64_t seed) {
        // Restarting with the seed resets the random numbers and the scene, so nothing carries
        // over between runs.
        Start(seed);
        Object& walker = NewObject();
        auto& wanderer = walker.Add<Actor>();
        wanderer.StartRoutine(wanderer.Count([&] {
            if (Rng().Range(0, 10) == 0) Tween::Move(walker, {Rng().Range(-8.0f, 8.0f), 0}, 0.3f);
        }));
        Run(5);
        return walker.position.x;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(WallClock, LocalTimeFollowsTheZoneThroughDaylightSaving) {
    Clock clock(DateTime(2026, 3, 8, 1, 30), "America/New_York");
    EXPECT_EQ(clock.UtcNow().ToString(), "2026-03-08T06:30:00");
    // An hour after 1:30 the clocks have skipped from 2:00 to 3:00, so local time reads 3:30.
    clock.MoveWallClock(3600);
    EXPECT_EQ(clock.LocalNow().ToString(), "2026-03-08T03:30:00");
    EXPECT_EQ(clock.LocalNow().DayOfWeek(), 0);
    // Counted from 1: 31 + 28 + 8 = 67.
    EXPECT_EQ(clock.LocalNow().DayOfYear(), 67);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    // A time too large to represent stops at the last year instead of overflowing.
    EXPECT_EQ(clock.UtcNow().AddSeconds(1e300).Year(), 9999);
}

}  // namespace
}  // namespace lumen
