// The commands that know the game: its save and its scenes.

#include "drive/Driver.h"
#include "drive/autoplay/Autoplayer.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "foundation/Foundation.h"
#include "platform/bundles/AssetBundles.h"
#include "rewards/bonuses/VideoBonuses.h"
#include "rewards/daily/DailyRewardController.h"
#include "rewards/offers/OfferPopups.h"
#include "services/assets/AddressableAssetBundleMonitor.h"

namespace lumen {
namespace {

using Line = const std::string&;

/// Until the save has loaded and no curtain is up.
void Settle(Driver& driver) {
    // The game's data may not exist yet when the first command runs, so TryInstance is asked again
    // at each check and its null test stands before IsLoaded. The scene controller is asked only
    // once the save is in.
    Require(driver.WaitUntil([] {
        const DataController* data = DataController::TryInstance();
        return data && data->IsLoaded() && !SceneController::Instance().IsLoadingScene();
    }),
            "the game never finished loading");
}

/// What the prefetch would have brought a player by now.
void InstallForecast() {
    // A label that cannot be linked is passed over here, while the `install` command fails on one.
    for (const std::string& label : AddressableAssetBundleMonitor::ForecastLabels())
        Use<AssetBundles>().Link(label);
}

// The word "all" stands for the labels that AssetBundles lists; other text is taken whole as a
// single label. The first label that fails to link ends the command, and those linked before it
// stay so.
void Install(Driver&, Line wanted) {
    AssetBundles& bundles = Use<AssetBundles>();
    for (const std::string& label : wanted == "all" ? bundles.Labels() : std::vector{wanted})
        Require(bundles.Link(label), "there is no such bundle");
}

// Both the `scene` and the `level` command end up here, and it returns only when the scene is up.
void OpenScene(Driver& driver, Line name) {
    Settle(driver);
    InstallForecast();
    // "Hotel_3" splits into "Hotel" and "3", so the bundles of hotels 3, 2 and 1 are linked. A
    // second word that is not a number counts as 0 and links none.
    if (const auto words = Split(name, '_'); words.size() > 1 && words[0] == "Hotel") {
        for (int hotel = ParseInt(words[1]).value_or(0); hotel > 0; --hotel)
            Use<AssetBundles>().Link(HotelLabel(hotel));
    }
    SceneController::Instance().LoadLevelScene(name);
    // The load goes on after the call above, so this waits for the curtain again. The curtain may
    // also lift without the wanted scene, which the next check tells apart.
    Settle(driver);
    Require(Use<World>().FindScene(name), "the scene did not load");
}

// Takes no argument: the level is the latest one of the save. It must be made current first,
// because the scene is looked up from CurrentLevel().
void OpenLevel(Driver& driver, Line) {
    Settle(driver);
    LevelDataController& levels = LevelDataController::Instance();
    levels.currentLevel = levels.GetLastestLevel();
    OpenScene(driver, HotelDataController::Instance().SceneOf(levels.CurrentLevel()));
}

/// Clears the way for a script that is about something else. The daily gift goes unclaimed.
void DismissOffers(Driver& driver, Line) {
    // Gives the popups time to open, since FindAll finds only what is already there. The wait at
    // the end gives them time to close before the script's next command.
    driver.Run("wait 0.5");
    for (DailyRewardController* gift : FindAll<DailyRewardController>()) gift->Owner().Destroy();
    for (OfferPopup* sale : FindAll<OfferPopup>()) sale->OnClickClose();
    for (VideoBonusCanvas* bonus : FindAll<VideoBonusCanvas>()) bonus->OnClickClose();
    driver.Run("wait 0.5");
}

/// Reads "Gem 50".
std::pair<BoostType, int> AmountIn(Line line) {
    // Exactly two words are wanted, so "Gem", "Gem 50 x" and "Gem many" all fail here, and the
    // amount can be dereferenced below.
    const std::vector<std::string> words = Split(line, ' ');
    Require(words.size() == 2 && ParseInt(words[1]), "expected a collectible and an amount");
    // ReadEnum reads from a data node, so the bare word is wrapped in one.
    const DataNode name{.kind = DataNode::Kind::Scalar, .text = words[0]};
    return {BoostType{ReadEnum(name, EnumNames(BoostType{}))}, *ParseInt(words[1])};
}

// Stars have a getter of their own; the other types are read as collectibles. `set` and `has` both
// go through here and so agree on what a balance is.
int Balance(BoostType type) {
    const DataController& data = DataController::Instance();
    return type == BoostType::Star ? data.GetCurrentStar() : data.GetCollectibleQuantity(type);
}

// The line is read before the wait, so a misspelt one fails at once. The balance must be read
// after it, when the save has loaded.
void SetBalance(Driver& driver, Line line) {
    const auto [type, amount] = AmountIn(line);
    Settle(driver);
    DataController& data = DataController::Instance();
    // The save is changed by differences, not by totals: with 30 gems, "Gem 50" gives 20 and "Gem
    // 10" gives -20.
    const int more = amount - Balance(type);
    if (type == BoostType::Star) data.AddSpendStar(-more);
    data.AddCollectible(type, more);
    Send(KyxMessageType::OnDataChange);
}

}  // namespace

// Empty text means that the player is not stuck, or that this cannot be judged because there is no
// lobby or something else can be tapped. Otherwise the text is the reason.
std::string DeadEnd() {
    const Object* lobby = FindObject("LobbyState");
    if (!lobby) return {};
    const std::vector<Driver::Tappable> controls = Driver::Tappables();
    // A control without a canvas counts as the lobby's own. With no controls at all this is true
    // as well, so a lobby in which nothing can be tapped is still judged below.
    const bool isAlone = std::ranges::all_of(controls, [&](const Driver::Tappable& control) {
        const Canvas* canvas = control.object->FindAbove<Canvas>();
        return !canvas || &canvas->Owner() == lobby;
    });
    if (!isAlone) return {};
    if (TimeScale() != 1) return "the lobby has stopped time";
    // A group halfway through a fade counts as hidden too, so a single answer may be passing. The
    // monkey therefore waits before it believes one.
    if (!std::ranges::all_of(lobby->Children(), [](const Object* group) { return group->ShownAlpha() == 1; }))
        return "the lobby hides its menus with nothing over it";
    // The label must match in full, class and method.
    const bool canPlay = std::ranges::any_of(controls, [](const Driver::Tappable& control) {
        return std::ranges::count(control.handlers, "LobbyState.OnClickPlay") > 0;
    });
    return canPlay ? "" : "the lobby's play button is out of reach";
}

void AddGameCommands(Commands& commands) {
    commands["ready"] = [](Driver& driver, Line) { Settle(driver); };
    commands["scene"] = OpenScene;
    commands["install"] = Install;
    commands["level"] = OpenLevel;
    commands["autoplay"] = [](Driver& driver, Line seconds) {
        Autoplayer player(driver);
        // Missing and unreadable seconds both leave the limit empty, and the next check parts
        // them: no text plays to the end, "abc" fails.
        const std::optional<double> limit = seconds.empty() ? std::nullopt : ParseDouble(seconds);
        Require(seconds.empty() || limit, "\"" + seconds + "\" is not a number");
        const auto result = limit ? player.PlayFor(static_cast<float>(*limit)) : player.Play();
        // Nothing is printed when the limit ran out before the level ended.
        if (result) driver.out << (*result ? "win\n" : "lose\n");
    };
    commands["save"] = [](Driver& driver, Line) {
        Settle(driver);
        driver.out << DataController::Instance().Data().ToJson() << '\n';
    };
    commands["dismiss"] = DismissOffers;
    commands["set"] = SetBalance;
    // Looks once, without waiting for the save as `set` does, and wants the exact amount, not at
    // least that much.
    commands["has"] = [](Driver&, Line line) {
        const auto [type, amount] = AmountIn(line);
        Require(Balance(type) == amount, fmt::format("the player has {}", Balance(type)));
    };
    commands["reached"] = [](Driver&, Line key) {
        const std::string latest = LevelDataController::Instance().LatestKey().ToString();
        Require(latest == key, "the next level is " + latest);
    };
}

// Rewrites the save so that `levelKey` is the next level to play, then writes it out.
void PrepareProgress(Driver& driver, const std::string& levelKey) {
    Settle(driver);
    // Text that is not a key becomes a default LevelKey, and the lookup below decides whether such
    // a level exists.
    const LevelKey next = LevelKey::Parse(levelKey).value_or(LevelKey());
    Require(LevelDataController::Instance().GetLevelData(next.chapter, next.id),
            "there is no level " + levelKey);

    DataController& data = DataController::Instance();
    const HotelDataController& hotels = HotelDataController::Instance();
    for (LevelState& level : data.Data().levels) {
        // For a `next` of chapter 1, level 3, the levels 1 and 2 are marked as passed, and level 3
        // and all later ones as not passed, whatever the save said before.
        level.level = level.Key() < next;
        // The next level itself goes on to the upgrades; only those after it are skipped.
        if (level.Key() > next) continue;
        // Each round applies one upgrade and asks for the following one. The loop ends only
        // because SetItemLevel changes what GetUpgradeProgress answers.
        while (const auto upgrade = hotels.GetUpgradeProgress(level.chapterId, level.id)) {
            data.SetItemLevel(upgrade->itemId, upgrade->level);
        }
    }
    // The tutorials of the way there have been seen.
    struct Seen {
        LevelKey after;
        int marker;
    };
    constexpr Seen seen[] = {{{1, 1}, 19},  {{1, 1}, 9999990}, {{1, 2}, 9999991}, {{1, 3}, 20},
                             {{1, 10}, 17}, {{1, 20}, 18},     {{1, 30}, 1},      {{1, 30}, 100001}};
    for (const Seen& tutorial : seen) {
        // The comparison is strict: for chapter 1, level 3, the markers 19, 9999990 and 9999991
        // are added, but not 20, whose level is still to be played.
        if (tutorial.after < next) data.Data().AddMarker(tutorial.marker);
    }
    for (const BoostType boost : {BoostType::MoveSpeed, BoostType::WorkSpeed, BoostType::GoldEarn,
                                  BoostType::Magic, BoostType::Candy}) {
        // Asked after the levels have been rewritten, so that the answer can follow the new
        // progress.
        if (BoostDataController::Instance().IsBoostUnlocked(boost)) data.Data().AddMarker(IdOf(boost));
    }
    data.SaveData();
    InstallForecast();
}

}  // namespace lumen
