#include "engine/content/Resources.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "foundation/Foundation.h"
#include "level/loop/GameController.h"
#include "lobby/tutorials/TutorialProxies.h"
#include "lobby/tutorials/TutorialWidgets.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

/// What a player does when no tutorial points anywhere, the better first: take what is given, close what
/// is in the way, and play.
constexpr const char* ways[] = {"OnClickReceiveReward",
                                "Receive",
                                "OnClickClaim",
                                "HideProgressBar",
                                "OnClickOk",
                                "PlayPanelState.OnClickPlay",
                                "WinState.ClickContinue",
                                "LoseState.ClickRetry",
                                "OnClickClose",
                                "OnClickClosePanel",
                                "OnClickBack",
                                "LobbyState.OnClickPlay"};

/// The later tutorials of the lobby and of the levels, by their markers.
constexpr int laterMarkers[] = {17,      4000000, 5000000, 1000000, 2000000, 3000000,
                                9999900, 9999901, 9999902, 9999910, 9999920, 9999921};

class FirstHalfHour : public GameTest {
protected:
    /// One tap: on what a tutorial lights, on a hint's control, or else the player's own way on. Out of
    /// hearts, the player comes back later.
    void TakeAStep() {
        const auto isTutorial = [](const std::string& label) {
            return label.find("Tutorial") != std::string::npos;
        };
        if (const auto led = Reach(isTutorial)) return Tap(*led);
        for (const TutorialFocus* focus : FindAll<TutorialFocus>()) {
            const auto hinted = Reach([&](const std::string& label) { return label == focus->control; });
            if (focus->control.empty() || !hinted) continue;
            Tap(*hinted);
            // An upgrade takes a while, and the player comes back when it is done.
            if (hinted->ends_with("OnClickUpgrade")) Play("clock 3600\nwait 2");
            return;
        }
        if (Reach([](const std::string& label) { return label == "RefillEnergyState.ClickClose"; })) {
            Tap("RefillEnergyState.ClickClose");
            return void(Play("clock 9000\nwait 3"));
        }
        for (const char* way : ways) {
            const auto label = Reach([&](const std::string& label) {
                return label == way || label.ends_with(std::string(".") + way);
            });
            if (label) return Tap(*label);
        }
    }

    void Tap(const std::string& label) { Play("tap " + label); }

    /// Follows the way until a level is lost or won, and says which.
    bool PlayALevel() {
        for (int step = 0; step < 60; ++step) {
            Play("wait 4");
            if (FindFirst<GameController>() && FindObject("PlayState")) {
                const std::string result = Play("autoplay");
                Play("wait 4");
                return result == "win\n";
            }
            TakeAStep();
        }
        std::string seen;
        for (const Driver::Tappable& control : Driver::Tappables())
            seen += control.object->name + " " + Join(control.handlers, " ") + "\n";
        ADD_FAILURE() << "no level came at " << LevelDataController::Instance().LatestKey().ToString()
                      << ":\n"
                      << seen;
        return false;
    }
};

TEST_F(FirstHalfHour, AFreshSaveMeetsEachTutorialOnceOnTheWayToLevel21) {
    Start();
    Play("tap OnClickSplashPlayBtn\nready");
    const LevelDataController& levels = LevelDataController::Instance();
    for (int level = 0; level < 60 && levels.LatestKey() < LevelKey{1, 21}; ++level) PlayALevel();
    ASSERT_FALSE(levels.LatestKey() < (LevelKey{1, 21}));
    // The hints led to every upgrade that level 20 is balanced for; the last may still be running.
    DataController& data = DataController::Instance();
    const HotelDataController& hotels = HotelDataController::Instance();
    const HotelData& hotel = *hotels.GetHotelDataById(1);
    const auto check = [&](const UpgradableData& row) {
        const int level = data.GetItemLevel(row.id) + (data.GetItemTimeStamp(row.id) > 0);
        EXPECT_GE(level, hotels.GetMachineRecommendLevel(row.id, 1, 20)) << row.id;
    };
    std::ranges::for_each(hotel.rooms, check);
    std::ranges::for_each(hotel.machines, check);
    std::ranges::for_each(hotel.ingredients, check);
    const GameData& save = data.Data();
    for (const int marker : {19, 9999990, 9999991, 20}) EXPECT_TRUE(save.HasMarker(marker)) << marker;
    for (const int marker : laterMarkers) EXPECT_TRUE(save.HasMarker(marker)) << marker;
    EXPECT_EQ(std::ranges::count(analytics, std::string("tutorial_begin")), 1);
    // Each marker was added once.
    std::vector<int> markers = save.tutorialsData;
    std::ranges::sort(markers);
    EXPECT_EQ(std::ranges::adjacent_find(markers), markers.end());
}

/// The rectangles drawn of an object and all that is shown below it.
std::vector<Rect> PicturesOf(Object& object) {
    std::vector<Rect> pictures;
    object.ForEach(false, [&](Object& part) {
        if (!part.TryGet<Image>() && !part.TryGet<Text>()) return;
        if (const Rect bounds = WorldBoundsOf(part); !bounds.IsEmpty()) pictures.push_back(bounds);
    });
    return pictures;
}

bool Covers(Object& over, Object& under) {
    const std::vector<Rect> below = PicturesOf(under);
    return std::ranges::any_of(PicturesOf(over), [&](const Rect& part) {
        return std::ranges::any_of(below,
                                   [&](const Rect& each) { return !part.Intersection(each).IsEmpty(); });
    });
}

/// The largest share of any of `under` that the pictures of `over` lie on.
float ShareCovered(Object& over, const std::vector<Rect>& under) {
    float most = 0;
    for (const Rect& part : PicturesOf(over)) {
        for (const Rect& each : under) {
            const Vec2 covered = part.Intersection(each).Size(), whole = each.Size();
            if (!part.Intersection(each).IsEmpty())
                most = std::fmax(most, covered.x * covered.y / (whole.x * whole.y));
        }
    }
    return most;
}

/// Looks at every lesson step, each frame once it has stood a moment, and notes where its bubble or hand lies
/// over what the step is about: the lit control and all it keeps clear.
class LessonWatch {
public:
    void Look() {
        std::map<const TutorialFocus*, double> still;
        for (const TutorialFocus* focus : FindAll<TutorialFocus>()) {
            if (!focus->IsRunning()) continue;
            const double since = shownSince.contains(focus) ? shownSince.at(focus) : RealTime();
            still[focus] = since;
            if (RealTime() - since >= settle) Check(*focus);
        }
        shownSince = std::move(still);
    }

    std::set<std::string> faults;
    std::set<std::string> seen;

private:
    /// Seconds of real time in which a step and the screen under it come up, shorter than a player's
    /// reaction.
    static constexpr double settle = 0.3;
    /// The most of a control's word or icon that the hand may lie on: the corner where it presses.
    static constexpr float readableShare = 0.15f;
    /// What the player reads or looks at in the steps that a player found covered, beyond what a step itself
    /// keeps clear.
    const std::map<std::string, std::vector<std::string>> about = {
        {"SecondChanceState.OnClickBuy",
         {"SecondChanceState/MoreGuests", "SecondChanceState/CandyAndHat",
          "SecondChanceState/GemOffer/Description", "SecondChanceState/Buy/Label"}},
        {"ItemTaskController.OnBtnClick", {"Notepad/ToDo/Stars", "TabToDo", "TabAlbum", "TabProfile"}}};

    void Check(const TutorialFocus& focus) {
        Object* target = focus.FindTarget();
        const Canvas* canvas = focus.Owner().FindAbove<Canvas>();
        if (canvas && canvas->Owner().ShownAlpha() <= 0) return;
        // A step that only speaks keeps its bubble off what it talks about as well.
        const bool talks = focus.speech && focus.speech->IsActiveInHierarchy();
        const bool points = target && focus.hand && focus.hand->IsActiveInHierarchy();
        if (!talks && !points) return;
        const std::string step = focus.Owner().Path() + " " + focus.control;
        seen.insert(step);
        if (talks && points && Covers(*focus.speech, *target)) faults.insert(step + ": the bubble covers it");
        std::vector<Object*> shown = focus.KeptInView();
        if (about.contains(focus.control)) {
            for (const std::string& path : about.at(focus.control)) {
                const size_t slash = path.find('/');
                Object* root = FindObject(path.substr(0, slash));
                Object* found =
                    root && slash != std::string::npos ? root->Find(path.substr(slash + 1)) : root;
                if (found) shown.push_back(found);
            }
        }
        for (Object* kept : shown) {
            if (talks && Covers(*focus.speech, *kept))
                faults.insert(step + ": the bubble covers " + kept->Path());
            if (points && Covers(*focus.hand, *kept))
                faults.insert(step + ": the hand covers " + kept->Path());
        }
        if (!points) return;
        Object& hand = *focus.hand;
        const Vec3 tip = hand.WorldPosition();
        if (!WorldBoundsOf(*target).Contains({tip.x, tip.y}))
            faults.insert(step + ": the hand points beside it");
        // The hand presses the control, but leaves its own words and icon readable.
        if (ShareCovered(hand, TutorialFocus::FaceOf(*target)) > readableShare)
            faults.insert(step + ": the hand lies on the control's words or icon");
    }

    std::map<const TutorialFocus*, double> shownSince;
};

/// The later lessons of the other hotels, each met in a level of its own.
constexpr const char* laterLessons[] = {"2_6", "3_6", "4_6", "4_21", "5_6"};

class Lessons : public FirstHalfHour, public testing::WithParamInterface<const char*> {};

TEST_P(Lessons, NoBubbleOrHandCoversWhatItsStepIsAbout) {
    LessonWatch watch;
    const auto look = [&] { watch.Look(); };
    Start({"--size", GetParam()});
    driver->afterFrame = look;
    Play("tap OnClickSplashPlayBtn\nready");
    const LevelDataController& levels = LevelDataController::Instance();
    for (int level = 0; level < 60 && levels.LatestKey() < LevelKey{1, 21}; ++level) PlayALevel();
    // The first second chance is free, and lessoned.
    Start({"--size", GetParam(), "--progress", "1_5"});
    driver->afterFrame = look;
    Play("level\nuntil SecondChanceState 300\nwait 3");
    // Winning the last level of the first hotel opens the next, and the lesson of the way between them.
    Start({"--size", GetParam(), "--progress", "1_30"});
    driver->afterFrame = look;
    EXPECT_EQ(Play("level\nuntil PlayState 30\nautoplay"), "win\n");
    for (int step = 0; step < 20 && !FindFirst<LobbyTutorial>(); ++step) {
        Play("wait 4");
        if (!FindFirst<LobbyTutorial>()) TakeAStep();
    }
    Play("until LobbyTutorial\nwait 3");
    for (const char* progress : laterLessons) {
        Start({"--size", GetParam(), "--progress", progress});
        driver->afterFrame = look;
        Play("level\nuntil PlayState 30\nautoplay");
    }
    EXPECT_THAT(watch.faults, testing::IsEmpty());
    // It met the first level's words too, and the lesson of the way between the hotels.
    for (const char* step :
         {"Hotel_1_1/FirstLevelTutorial/Steps/AwaitSay ", "Hotel_1_1/FirstLevelTutorial/Steps/Say ",
          "Menu/Tutorial/Steps/Point LobbyState.OnClickChangeWorld"})
        EXPECT_TRUE(watch.seen.contains(step)) << step;
    // The way met the lessons of the notepad, the upgrades, the boosts, the second chance and the stations.
    EXPECT_GT(watch.seen.size(), 25u) << Join(std::vector(watch.seen.begin(), watch.seen.end()), "\n");
}

INSTANTIATE_TEST_SUITE_P(Sizes, Lessons, testing::Values("1600x900", "1024x768", "2560x1080"));

}  // namespace
}  // namespace lumen
