#include <map>

#include <fmt/core.h>

#include "engine/text/Text.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

/// The labels of a screen, seen as a player sees them: in every language each fits its box at no less than
/// this share of the size its neighbours of the same kind are set in,
constexpr float leastShareOfNeighbours = 0.7f;
/// and keeps this far, in ems, from each side of its box that it is not aligned to.
constexpr float leastClearance = 0.15f;

struct Screen {
    const char* name;
    const char* progress;
    const char* script;
    /// The object whose labels are looked at; the rest of the screen lies under it.
    const char* root;
};

const std::string toLobby =
    "ready\ntap OnClickSplashPlayBtn\nready\nwait 3\ntap DailyRewardController.OnClickClaim\nwait 4\n"
    "tap RewardPanel.OnClickReceiveReward\nwait 4\ntap PackController.OnClickClose\nwait 3\n";

class Labels : public GameTest, public testing::WithParamInterface<std::tuple<Screen, const char*>> {
protected:
    /// Each label of the object that is shrunk below its neighbours, runs over its box or is cut off.
    static std::vector<std::string> Misfits(const std::string& root) {
        std::vector<const Text*> labels;
        for (const Text* text : FindAll<Text>()) {
            bool under = false;
            for (const Object* object = &text->Owner(); object && !under; object = object->Parent())
                under = object->name == root;
            if (under && !text->GetText().empty() && !text->Owner().LocalRect().IsEmpty())
                labels.push_back(text);
        }
        // Neighbours are labels of one kind: the same name and size, as every card's name on a list.
        std::map<std::pair<std::string, float>, float> largest;
        for (const Text* text : labels) {
            float& size = largest[{text->Owner().name, text->fontSize}];
            size = std::max(size, text->Layout().fontSize);
        }
        std::vector<std::string> misfits;
        for (const Text* text : labels) {
            const TextLayout& set = text->Layout();
            const float share = set.fontSize / largest[{text->Owner().name, text->fontSize}];
            const Rect box = text->Owner().LocalRect();
            const float clearance = leastClearance * set.fontSize;
            const bool touches = (text->align != Align::Left && set.bounds.min.x < box.min.x + clearance) ||
                                 (text->align != Align::Right && set.bounds.max.x > box.max.x - clearance);
            if (set.overflows || share < leastShareOfNeighbours || touches)
                misfits.push_back(fmt::format("{} \"{}\": {:.0f}% of its neighbours' size{}{}",
                                              text->Owner().Path(), text->GetText(), share * 100,
                                              touches ? ", touching its box" : "",
                                              set.overflows ? ", overflowing it" : ""));
        }
        return misfits;
    }
};

const Screen screens[] = {
    {"Lobby", "2_10", "", "LobbyState"},
    {"Upgrades", "2_10", "tap LobbyState.OnClickPlay\nwait 2\ntap PlayPanelState.OnClickUpgrade\nwait 3\n",
     "UpgradePanelState"},
    {"Missions", "4_30", "tap QuestIcon.OnClick\nwait 2\n", "QuestPanel"},
    {"WinCard", "1_12", nullptr, "WinState"},
};

TEST_P(Labels, FitTheirBoxesBesideTheirNeighbours) {
    const auto& [screen, language] = GetParam();
    Start({"--language", language, "--progress", screen.progress});
    Play(screen.script ? toLobby + screen.script : "level\nautoplay\nwait 1.5");
    EXPECT_THAT(Misfits(screen.root), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OfEveryLanguage, Labels,
                         testing::Combine(testing::ValuesIn(screens),
                                          testing::Values("English", "Deutsch", "French", "Japanese",
                                                          "Korean", "Portuguese", "Russian", "Spanish")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace lumen
