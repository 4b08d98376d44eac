#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "level/guests/CustomerController.h"
#include "level/stations/MachineBase.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

/// The last level of each hotel, where every station is open.
constexpr const char* busiest[] = {"1_30", "2_40", "3_65", "4_80", "5_100"};

/// The pictures drawn of an object, each with the path that names it.
std::vector<std::pair<std::string, Rect>> PicturesOf(Object& object) {
    std::vector<std::pair<std::string, Rect>> pictures;
    object.ForEach(false, [&](Object& part) {
        if (!part.TryGet<Image>() || part.ShownAlpha() <= 0) return;
        const Rect bounds = WorldBoundsOf(part);
        if (!bounds.IsEmpty()) pictures.emplace_back(part.Path(), bounds);
    });
    return pictures;
}

/// Shows a clock or bubble of a station as it looks at work, with its first face.
void ShowAtWork(Object& station, const std::string& name) {
    Object* clock = station.Find(name);
    if (!clock) return;
    clock->SetActive(true);
    if (!clock->Children().empty()) clock->Children().front()->SetActive(true);
}

using StationLayout = GameTest;

TEST_F(StationLayout, NoStationClockOrBubbleLiesUnderTheHudOrOffTheScreen) {
    for (const char* size : {"1600x900", "1024x768", "2560x1080"}) {
        for (const char* level : busiest) {
            SCOPED_TRACE(fmt::format("{} at {}", level, size));
            Start({"--size", size, "--progress", level});
            // Guests fill the lines and the rooms for a while before anything is looked at.
            Play("level\nuntil PlayState 30\nautoplay 40");
            std::vector<std::pair<std::string, Rect>> hud;
            Object& play = *FindObject("PlayState");
            for (const char* part : {"TopBar", "Conditions", "Pause", "Items"}) {
                for (auto& picture : PicturesOf(*play.Find(part))) hud.push_back(picture);
            }
            ASSERT_FALSE(hud.empty());
            constexpr const char* clocks[] = {"WorkClock", "BoostClock", "OpenClock", "PatienceClock"};
            for (MachineBase* station : FindAll<MachineBase>()) {
                for (const char* clock : clocks) ShowAtWork(station->Owner(), clock);
            }
            // The clocks find their places as the frame is laid out.
            Play("wait 0.05");
            std::vector<std::pair<std::string, Rect>> drawn;
            for (MachineBase* station : FindAll<MachineBase>()) {
                // All that is drawn of it: the room or the counter, its tray, what lies on it and its clocks.
                for (auto& picture : PicturesOf(station->Owner())) drawn.push_back(picture);
            }
            ASSERT_GT(std::ranges::count_if(drawn,
                                            [](const auto& picture) {
                                                return picture.first.find("WorkClock/Cooking") !=
                                                       std::string::npos;
                                            }),
                      5);
            const Rect view = Use<Screen>().View();
            for (CustomerController* guest : FindAll<CustomerController>()) {
                // A guest on the way in or out walks off the screen, and so may its bubble.
                const Vec3 feet = guest->Owner().WorldPosition();
                if (!view.Contains({feet.x, feet.y})) continue;
                for (const char* clock : {"FrontClock", "BackClock"}) {
                    if (Object* bubble = guest->Owner().Find(clock); bubble && bubble->IsActiveInHierarchy())
                        for (auto& picture : PicturesOf(*bubble)) drawn.push_back(picture);
                }
            }
            for (const auto& [name, bounds] : drawn) {
                EXPECT_TRUE(bounds.Intersection(view) == bounds)
                    << name << " leaves the screen at " << bounds.min.x << "," << bounds.min.y << " "
                    << bounds.max.x << "," << bounds.max.y;
                for (const auto& [over, covering] : hud) {
                    const Rect both = bounds.Intersection(covering);
                    EXPECT_TRUE(both.IsEmpty()) << name << " lies under " << over << " by "
                                                << both.Size().x * 120 << "x" << both.Size().y * 120;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lumen
