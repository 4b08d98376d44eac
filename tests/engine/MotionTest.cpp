/*
 * Checks how things move: places worked out through parents, animation clips, an agent's walk and
 * a video. The tests load small scenes from text, step time with Run or Frames where it matters,
 * and compare the resulting values. The animation tests share the clips that the fixture lays over
 * the resources, so the keys written there explain the numbers expected later. Sixty frames make a
 * second.
 */
#include "engine/draw/Particles.h"
#include "engine/media/VideoPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"

namespace lumen {
namespace {

class Motion : public EngineTest {
protected:
    // Arm.rotation goes evenly from 0 to 100 in one second, so its value is also the percentage of
    // Wave that has played. Idle has no tracks and leaves the object at its own values.
    Motion() {
        Use<Resources>().Overlay("animations/test.yaml", R"(
Idle: {loop: true, length: 1}
Wave: {next: Idle, tracks: {Arm.rotation: {0: 0, 1 Linear: 100}, x: {0: 2}}}
Hold: {overlay: true, tracks: {Arm.rotation: {0: -45}}})");
    }
};

TEST_F(Motion, APlaceInTheWorldHoldsThroughMirrorsScalesAndPixels) {
    Object& scene = Load(
        "- {position: [2, 1, -1], flipped: true, scale: 2, pixels: true, children: [{name: Hand, position: "
        "[60, 120]}]}");
    Object& hand = *scene.Find("Hand");
    // At 120 pixels to a unit, 60 pixels at scale 2 are 1 unit, mirrored to 2 - 1 = 1, and 120
    // pixels are 2 units, giving 1 + 2 = 3.
    EXPECT_EQ(hand.WorldPosition(), Vec3(1, 3, -1));
    hand.SetWorldPosition({0, 0, 0});
    // The same way back: x is -2 units, mirrored and halved to 1, or 120 pixels, and y is -1,
    // halved to -60 pixels. Depth is neither scaled nor counted in pixels: 0 - -1 = 1.
    EXPECT_EQ(hand.position, Vec3(120, -60, 1));
    hand.SetParent(scene, true);
    EXPECT_EQ(hand.position, Vec3(0));
}

TEST_F(Motion, AnAnimatorPosesOverTheObjectsOwnValuesAndMovesOn) {
    Object& body = Load("- {position: [1, 0], Animator: {clips: test}, children: [{name: Arm}]}").Child(0);
    auto& animator = body.Get<Animator>();
    const Pose& arm = body.Child(0).pose;
    animator.Play("Wave");
    EXPECT_EQ(body.WorldPosition().x, 3);
    Run(0.5);
    // Playing the state that already runs must not restart it, or the arm would be back at 0.
    animator.Play("Wave");
    EXPECT_NEAR(arm.rotation, 50, 0.1);
    animator.SetFlag("Hold", true);
    EXPECT_EQ(arm.rotation, -45);
    animator.SetFlag("Hold", false);
    // With the first half second this makes 1.1, past the end of Wave, so its next state takes
    // over and x loses the 2 that Wave added.
    Run(0.6);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(body.WorldPosition().x, 1);

    animator.speed = 0;
    animator.PlayFrom("Wave", 0.25f);
    Run(1);
    EXPECT_EQ(arm.rotation, 25);
    EXPECT_ANY_THROW(animator.Play("Dance"));
}

TEST_F(Motion, OnlyWhatIsOnACanvasMovesWhileTimeIsStopped) {
    const std::string mover =
        "{Animator: {clips: test, start: Wave}, Particles: {sprites: [ui/kit/disc], burst: 3}, children: "
        "[{name: Arm}]}";
    Load("- " + mover + "\n- {Canvas: , children: [" + mover + "]}");
    SetTimeScale(0);
    Run(1.1);
    EXPECT_EQ(FindAll<Animator>()[0]->CurrentState(), "Wave");
    EXPECT_EQ(FindAll<Animator>()[1]->CurrentState(), "Idle");
    EXPECT_TRUE(FindAll<Particles>()[0]->IsPlaying());
    EXPECT_FALSE(FindAll<Particles>()[1]->IsPlaying());
}

TEST_F(Motion, AFigureQueuesAnimationsAndChangesSkin) {
    auto& figure = Load(R"(
- Figure: {clips: test, skin: a, skins: {a: ui/kit/fill_, b: ui/kit/round_*}}
  children: [{name: Arm, Image: {part: green}}])")
                       .Child(0)
                       .Get<Figure>();
    std::vector<std::string> ended;
    figure.onComplete.Add(figure, [&](const std::string& name) { ended.push_back(name); });
    // At double speed Wave ends at 0.5. Idle then loops, completing at 1.5 and 2.5, until the
    // queued Wave starts 2.5 seconds after it, at 3.0.
    figure.SetAnimation("Wave", false, 2);
    figure.AddAnimation("Idle", true);
    figure.AddAnimation("Wave", false, 2.5f);
    Run(3.1);
    EXPECT_THAT(ended, testing::ElementsAre("Wave", "Idle", "Idle"));
    EXPECT_EQ(figure.CurrentState(), "Wave");
    figure.SetSkin("b");
    EXPECT_EQ(FindFirst<Image>()->sprite->name, "ui/kit/round_green");
}

TEST_F(Motion, AnAgentWalksAroundFurnitureAndStopsExactly) {
    Object& walker = Load(R"(
- {NavMesh: {walkable: [[-6, -3, 6, 3]], blocked: [[-1, -3, 1, 1]]}}
- {position: [-4, -2, -1], NavAgent: {speed: 4}})")
                         .Child(1);
    const NavMesh& floor = NavMesh::Instance();
    EXPECT_NEAR(floor.NearestPoint({0.8f, -2, 0}, 4)->x, 1.1f, 0.06);
    // The floor ends at x = 6, which is 5 units away and beyond the reach of 4.
    EXPECT_FALSE(floor.NearestPoint({11, 0, 0}, 4));

    auto& agent = walker.Get<NavAgent>();
    const Vec3 goal(4.03f, -2.07f, -1);
    int frames = 0;
    for (; walker.position != goal && frames < 600; ++frames) {
        // The same goal is set again in every frame, which must neither slow the walk nor restart
        // it.
        agent.SetDestination(goal);
        Frames();
        ASSERT_FALSE((Rect{{-1, -3}, {1, 1}}.Contains(walker.position)));
    }
    // The shortest way is about 10.7 units.
    EXPECT_NEAR(frames, 10.7 / 4 * 60, 6);
    Frames();
    EXPECT_EQ(agent.Velocity(), Vec2(0));
}

TEST_F(Motion, AVideoPlaysToItsEndAndAnythingElseIsRefused) {
    auto& player = Load("- {Image: , VideoPlayer: {target: .}}").Child(0).Get<VideoPlayer>();
    const auto frame = [](char brightness) {
        return "FRAME\n" + std::string(16 * 16, brightness) + std::string(2 * 8 * 8, '\x80');
    };
    // Two frames at two a second: the darkest video level for half a second, then the brightest.
    // They are expected as nearly 0 and 255 once converted.
    ReplaceFile(DataPath("video"), "YUV4MPEG2 W16 H16 F2:1 C420jpeg\n" + frame('\x10') + frame('\xeb'));
    const auto shown = [] { return FindFirst<Image>()->sprite->bitmap->At(8, 8)[0]; };
    int finished = 0;
    player.onFinished.Add(player, [&] { ++finished; });

    ASSERT_TRUE(player.Play(DataPath("video")));
    EXPECT_LT(shown(), 10);
    Run(0.6);
    EXPECT_GT(shown(), 245);
    Run(1);
    EXPECT_EQ(finished, 1);

    // The list names a video that plays on its own, yet the list itself is refused.
    ReplaceFile(DataPath("list"), "ffconcat version 1.0\nfile video\n");
    EXPECT_FALSE(player.Play(DataPath("list")));
    EXPECT_FALSE(player.Play(DataPath("missing")));
}

}  // namespace
}  // namespace lumen
