/*
 * Tests the stack behind the panels directly, and the lobby's popups by taps: settings, links,
 * language, rating, boosts and the purchase of missing coins. Links go to a program where the test
 * names one for their scheme, and otherwise come up as sheets inside the game, so the programs
 * have to be set before the tap. Popups are checked by the opacity of the window beneath them,
 * which goes to 0 while another is open and back to 1 afterwards.
 */
#include "decoration/SelectHouseController.h"
#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "lobby/LobbyTest.h"
#include "lobby/panels/UpgradeWithRubyPanel.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Panels = LobbyTest;

TEST_F(Panels, TheStackPopsItsTopAndSurvivesDestroyedPanels) {
    Start();
    const auto show = [](PanelType kind) -> BasePanel& {
        BasePanel& panel = Use<World>().ActiveScene().AddChild("Panel").Add<BasePanel>();
        panel.OnShow(kind);
        return panel;
    };
    BasePanel& first = show(PanelType::setting);
    show(PanelType::Pause);
    // The call comes from the lower panel, yet it is the top entry, Pause, that is taken off,
    // which leaves this one as the current.
    first.OnHide();
    EXPECT_EQ(BasePanel::GetCurrentBasePanel(), &first);

    BasePanel& tutorial = show(PanelType::Tutorial);
    show(PanelType::Sharing).OnHide();
    EXPECT_EQ(BasePanel::GetCurrentBasePanel(), &tutorial);
    tutorial.OnHide();

    // Destroying a panel does not take its entry off the stack: its type still counts as showing,
    // while the current panel is null. Showing and hiding another one on top of the dead entry has
    // to work too, and ClearStack is what removes it.
    first.Owner().Destroy();
    Play("wait 0.1");
    EXPECT_TRUE(BasePanel::IsShowing(PanelType::setting));
    EXPECT_FALSE(BasePanel::IsShowing(PanelType::Sharing));
    EXPECT_EQ(BasePanel::GetCurrentBasePanel(), nullptr);
    show(PanelType::Pause).OnHide();
    BasePanel::ClearStack();
    EXPECT_FALSE(BasePanel::IsShowing(PanelType::setting));
}

TEST_F(Panels, WhereNoProgramTakesTheLinksSheetsShowWhereTheyLead) {
    Enter();
    Device& device = Use<Device>();
    // The ampersand, equals sign and question mark have a meaning in a link's query, so this model
    // shows whether it is encoded. The sheet below has it as it stands.
    device.model = "Tab 7&bcc=x?";
    Play("tap OnClickSetting\ntap OnClickContactBtn\nuntil MailSheet\nexpect " +
         Use<Settings>().Get("links.feedbackAddress"));
    Play("expect Subject: Lumenstay Feedback_id__" + device.id + "_Tab 7&bcc=x?_" + device.appVersion +
         "_Type:1");
    Play("tap MailSheet.OnClickClose\ngone MailSheet\ntap OnClickVersionBtn\nuntil StorePageSheet");
    Play("expect com.velora.lumenstay\nexpect market://details?id=com.velora.lumenstay");
    EXPECT_EQ(FindObject("StorePageSheet")->Find("Picture")->Get<Image>().sprite,
              Sprite::Load("title/splash/app_icon"));
    Play(
        "tap StorePageSheet.OnClickClose\ngone StorePageSheet\ntap SettingState.OnClickCloseBtn\ngone "
        "SettingState");
    EXPECT_THAT(Use<Links>().Opened(), IsEmpty());
}

TEST_F(Panels, LinksCarryTheDeviceEncodedAndFindTheStore) {
    Enter();
    Use<Links>().SetProgramFor("mailto", true);
    Use<Links>().SetProgramFor("market", true);
    Device& device = Use<Device>();
    device.model = "Tab 7&bcc=x?";
    Play("tap OnClickSetting\ntap OnClickContactBtn\ntap OnClickVersionBtn\nabsent Test");
    // Left as it is, the ampersand would end the subject and begin a bcc field; encoded, space, &,
    // = and ? become %20, %26, %3D and %3F.
    EXPECT_THAT(Use<Links>().Opened(), ElementsAre(EndsWith("?subject=Lumenstay%20Feedback_id__" + device.id +
                                                            "_Tab%207%26bcc%3Dx%3F_" + device.appVersion +
                                                            "_Type:1&body=Your%20Feedback%20here:"),
                                                   "market://details?id=com.velora.lumenstay"));

    // File and config are in place before Enter starts the game again; the opened links then hold
    // the web page alone, without the two from before.
    ReplaceFile(PathOf("settings.json"), R"({"links": {"storeWebPage": "https://example.com/game"}})");
    SetRemoteConfig(R"({"rate_us": "true"})");
    Enter();
    Play("tap OnClickSetting\ntap OnClickRateBtn\nexpect Having fun?\ntap RatePanel.OnClickRate");
    EXPECT_THAT(Use<Links>().Opened(), ElementsAre("https://example.com/game"));
}

TEST_F(Panels, SwitchesAndLanguageSurviveARestart) {
    Start();
    Play("tap Title/Language\ntap OnClickKoreanToggle\ntap LanguagesPanel.OnClickClose\ngone LanguagesPanel");
    EXPECT_EQ(Use<Localization>().Language(), "Korean");
    Enter();
    Play("tap OnClickSetting\ntap Music/Switch\ntap OnClickLanguageBtn");
    EXPECT_TRUE(FindObject("Korean")->Child(0).Get<Toggle>().IsOn());
    Play("tap Deutsch/Choice");
    Enter();
    Play("tap OnClickSetting\nwait 0.1");
    EXPECT_EQ(Use<Localization>().Language(), "Deutsch");
    // Music was switched off before the restart; the sound effects have to stay on.
    EXPECT_EQ(FindObject("SettingState")->Find("Music/Switch")->Get<Slider>().Value(), 0);
    EXPECT_TRUE(AudioController::Instance().SFX());

    // Stay must leave the game running, so that the panel can be opened again; the quit then
    // leaves no current application.
    Play("tap QuitGamePanel.Show\ntap Stay\ngone QuitGamePanel 1\nwait 1\ntap QuitGamePanel.Show");
    Play("tap OnBtnQuitClick");
    EXPECT_FALSE(Application::Current());
}

TEST_F(Panels, APopupOpenedOverAnotherShowsAloneAndGivesItBack) {
    Enter();
    Play("tap OnClickSetting\nwait 0.5");
    const Object* window = FindObject("SettingState")->Find("Window");
    for (const auto& [open, close] : {std::pair{"OnClickLanguageBtn", "LanguagePanel.OnClickClose"},
                                      {"OnClickRateBtn", "RatePanel.OnClickClose"},
                                      {"OnClickGiftCode", "GiftCodePanel.OnClickClose"},
                                      {"QuitGamePanel.Show", "QuitGamePanel/Stay"}}) {
        SCOPED_TRACE(open);
        Play(fmt::format("tap {}\nwait 0.5", open));
        EXPECT_EQ(window->ShownAlpha(), 0);
        Play(fmt::format("tap {}\nwait 0.6", close));
        EXPECT_EQ(window->ShownAlpha(), 1);
    }
    Play("tap SettingState.OnClickCloseBtn\ngone SettingState");

    // A room of a house that is not on the device yet asks for its download over the houses.
    Play("tap OnClickSelectHouse\nwait 1\ntap House2\nwait 2.5\ntap Room1/Card\nwait 0.5");
    window = FindFirst<SelectHouseController>()->Owner().Find("Houses/Window");
    EXPECT_EQ(window->ShownAlpha(), 0);
    Play("tap DownloadAssetPanel.OnClickOpenConfirmPanel\ntap OnClickCloseDownload\nwait 0.6");
    EXPECT_EQ(window->ShownAlpha(), 1);

    // The panel that sells a boost over the play panel, once boosts are on offer.
    Enter("1_12");
    Play("dismiss\nwait 1\nset MoveSpeed 0\ntap LobbyState.OnClickPlay\nwait 0.5\ntap MoveSpeed\nwait 0.5");
    window = FindObject("PlayPanelState")->Find("Window");
    EXPECT_EQ(window->ShownAlpha(), 0);
    Play("tap BuyBoostPanel.OnClickClose\nwait 0.6");
    EXPECT_EQ(window->ShownAlpha(), 1);
}

TEST_F(Panels, AnInformationBubbleGoesOnATapButNotAtOnce) {
    Enter();
    // The first tap comes too early and the bubble is still there; 0.6 seconds later the same tap
    // closes it.
    Play("tap LobbyState.OnClickPlay\nwait 0.5\ntap OnClickBoostInfo\ntap 20 880\nuntil BoostInfo 0");
    Play("wait 0.6\ntap 20 880\ngone BoostInfo 0");
}

TEST_F(Panels, MissingCoinsCostAGemForEveryFive) {
    Enter();
    UpgradeWithRubyPanel& panel = *FindFirst<UpgradeWithRubyPanel>();
    // The upgrade asks for 500 coins: 480 lack 20, which is 4 gems; 498 lack 2, rounded up to one
    // gem; 600 lack none and still cost one.
    for (const auto& [coins, price] : {std::pair{480, 4}, {498, 1}, {600, 1}}) {
        int upgrades = 0;
        Player().SetCoin(coins);
        // The player is one gem short, so the first press can buy nothing and the purchase after
        // the refill is the only one counted.
        Player().SetGem(price - 1);
        panel.Init(500, [&] { ++upgrades; });
        Play(fmt::format("expect {}/500\ntap UpgradeWithRubyPanel.OnClickUpgrade\nset Gem 10", coins));
        DoubleClick("UpgradeWithRubyPanel/Buy");
        Play(fmt::format("has Gem {}\nhas Coin 0\ngone UpgradeWithRubyPanel/Question 1", 10 - price));
        EXPECT_EQ(upgrades, 1);
    }
}

}  // namespace
}  // namespace lumen
