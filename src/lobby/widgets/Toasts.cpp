/*
 * Shows two kinds of passing message, each made from a template by a static `Spawn` that also
 * fills in the text. A toast gets its lifetime from `Spawn` and ignores taps. A popup starts its
 * own timer when enabled and also watches for taps.
 */
#include "lobby/widgets/Toasts.h"

#include "engine/Engine.h"
#include "engine/ui/Input.h"

namespace lumen {
namespace {

constexpr float toastSeconds = 2;
constexpr float popupSeconds = 1.25f;
/// The tap that opened a popup must not close it.
constexpr float popupIgnoresTapsFor = 0.4f;

}  // namespace

void NotificationMessage::Describe(Description& d) {
    Component::Describe(d);
    d.Field("message", &NotificationMessage::message);
    d.Plays({"Appear"});
}

void NotificationMessage::Spawn(const Template<NotificationMessage>& toast, const std::string& message) {
    NotificationMessage& copy = toast.Instantiate();
    copy.Init(message);
    copy.Owner().DestroyAfter(toastSeconds);
}

void NotificationMessage::Init(const std::string& text) {
    message->SetText(text);
    Owner().Get<Animator>().Play("Appear");
}

void MessagePopup::Describe(Description& d) {
    Component::Describe(d);
    d.Field("text", &MessagePopup::text);
    d.Plays({"Appear"});
}

void MessagePopup::Spawn(const Template<MessagePopup>& popup, Vec3 position, const std::string& message) {
    popup.InstantiateAt(position).Init(message);
}

void MessagePopup::Init(const std::string& message) {
    text->SetText(message);
}

// Both clocks start here: a tap can close the popup once 0.4 s have passed, and at 1.25 s it goes
// anyway.
void MessagePopup::OnEnable() {
    Owner().Get<Animator>().Play("Appear");
    timeStamp = GameTime();
    Tween::Call(*this, popupSeconds, [this] { Owner().Destroy(); });
}

void MessagePopup::OnUpdate() {
    // The press is looked for anywhere, not just on the popup.
    if (Use<Input>().WasPointerPressed() && GameTime() - timeStamp > popupIgnoresTapsFor) Owner().Destroy();
}

}  // namespace lumen
