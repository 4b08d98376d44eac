#include "engine/content/Resources.h"
#include "lobby/widgets/Toasts.h"
#include "lobby/widgets/VertexRevealAnimation.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

class Widgets : public GameTest {
protected:
    /// Shows one object, written as YAML, on a canvas over the title screen.
    Object& Show(const std::string& object, std::vector<std::string> options = {}) {
        Start(std::move(options));
        Use<Resources>().Overlay("templates/Test.yaml", "Canvas: {layer: Top}\nchildren:\n- " + object);
        Object& shown = Template<>("Test").Instantiate().Child(0);
        Play("wait 0.05");
        return shown;
    }
};

TEST_F(Widgets, AButtonWithAnEffectIsLockedForASecondAfterItsTap) {
    Object& object = Show(
        "{name: Go, size: 200, ButtonEffect: , Button: {onPointerDown: ButtonEffect.ButtonDown, onPointerUp: "
        "ButtonEffect.ButtonUp}}");
    int clicks = 0;
    object.Get<Button>().onClick.Add(object, [&] { ++clicks; });
    SetTimeScale(0);
    Play("tap 800 450\nwait 0.8\ntap 800 450");
    EXPECT_EQ(clicks, 1);
    Play("wait 0.3\ntap 800 450");
    EXPECT_EQ(clicks, 2);
    object.SetActive(false);
    EXPECT_TRUE(object.Get<Button>().interactable);
}

TEST_F(Widgets, ASwitchFlipsOnEachTap) {
    const Slider& slider = Show("{template: ui/Switch}").Get<Slider>();
    Play("expect On\ntap Switch\nexpect Off\nabsent On");
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Widgets, ToastsAndPopupsGoByThemselvesAndAPopupAlsoOnALateTap) {
    Start();
    NotificationMessage::Spawn(Template<NotificationMessage>("ui/Toast"), "Coming Soon");
    Play("expect Coming Soon\ngone NotificationMessage 2.1");

    const Template<MessagePopup> popup("ui/MessagePopup");
    MessagePopup::Spawn(popup, {}, "Hello");
    Play("wait 0.3\ntap 10 10\nexpect Hello\nwait 0.15\ntap 10 10\ngone MessagePopup 0");
    SetTimeScale(0);
    MessagePopup::Spawn(popup, {}, "Hello");
    Play("wait 1.2\nexpect Hello\ngone MessagePopup 0.1");
}

TEST_F(Widgets, ATextWithBlanksIsRevealedToItsEnd) {
    auto& reveal =
        Show("{Text: {text: 'a b '}, VertexRevealAnimation: {FadeSpeed: 15}}").Get<VertexRevealAnimation>();
    int completions = 0;
    reveal.OnCompleteAnimationFadeIn.Add(reveal, [&] { ++completions; });
    reveal.StartAnimateVertexFadeInColors();
    const std::vector<Color>& tints = reveal.Owner().Get<Text>().characterTints;
    EXPECT_FLOAT_EQ(tints[0].a, 25.0f / 255);
    EXPECT_EQ(tints[2].a, 0);
    Play("wait 1.1");
    EXPECT_EQ(completions, 0);
    Play("wait 0.2");
    EXPECT_EQ(completions, 1);
}

TEST_F(Widgets, LayoutsFitTheScreensShape) {
    const std::string object = R"(
  AutoResizeObject:
  AutoSizeObjects: {ListObjects: [~, Listed], SizeAlongRaito: [{Key: 1.33, Value: 0.9}, {Key: 1.78, Value: 1.1}, {Key: 1.8, Value: 5}]}
  children: [{name: Listed}])";
    for (const auto& [size, own, listed] :
         {std::tuple{"1024x768", 0.8f, 0.9f}, {"1920x1080", 1.0f, 1.1f}, {"2340x1080", 1.0f, 1.0f}}) {
        const Object& shown = Show(object, {"--size", size});
        EXPECT_EQ(shown.scale.x, own) << size;
        EXPECT_EQ(shown.Child(0).scale.x, listed) << size;
    }
}

}  // namespace
}  // namespace lumen
