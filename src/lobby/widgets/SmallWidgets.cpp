/*
 * Holds small independent behaviours: spinning, parallax, a caption, self-removal, the version
 * label and the shop button's visibility. Most act on their own object from a start, update or
 * disable callback; the parallax and the caption wait to be called. Motion is scaled by the frame
 * time, so its pace does not depend on the frame rate.
 */
#include "lobby/widgets/SmallWidgets.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/ui/Input.h"
#include "foundation/data/LevelDataController.h"

namespace lumen {

void MoveObject::Describe(Description& d) {
    Component::Describe(d);
    d.Field("movementType", &MoveObject::movementType);
    d.Field("speed", &MoveObject::speed);
    d.Field("isFlip", &MoveObject::isFlip);
}

void MoveObject::OnStart() {
    // Mirroring reverses the visible turn, so the sign is reversed too.
    if (Owner().flipped) isFlip = -1;
}

void MoveObject::OnUpdate() {
    if (movementType == MoveType::Spin)
        Owner().rotation = std::fmod(Owner().rotation + speed * isFlip * DeltaTime(), 360.0f);
}

void Rotate::OnUpdate() {
    constexpr float degreesPerSecond = 100;
    // The remainder keeps the angle small however long this runs: -359 less 2 becomes -1. A full
    // turn takes 3.6 s.
    Owner().rotation = std::fmod(Owner().rotation - degreesPerSecond * DeltaTime(), 360.0f);
}

void IslandFollow::Describe(Description& d) {
    Component::Describe(d);
    d.Field("island", &IslandFollow::island);
    d.Field("followRatio", &IslandFollow::followRatio);
    d.Handler("OnScrollValueChanged", &IslandFollow::OnScrollValueChanged);
}

void IslandFollow::OnScrollValueChanged() const {
    constexpr float reach = 100;
    // The limit applies before the ratio: an island at 250 counts as 100, and a ratio of 0.5 puts
    // this object at 50.
    Owner().position = {std::clamp(island->position.x, -reach, reach) * followRatio, 0, Owner().position.z};
}

void SetDataImageText::Describe(Description& d) {
    Component::Describe(d);
    d.Optional("img", &SetDataImageText::img);
    d.Optional("txt", &SetDataImageText::txt);
}

void SetDataImageText::SetData(const Sprite& sprite, const std::string& text) const {
    if (img) img->sprite = sprite;
    if (txt) txt->SetText(text);
}

void TapToDestroy::OnStart() {
    timeStamp = GameTime();
}

void TapToDestroy::OnUpdate() {
    constexpr double ignoresTapsFor = 0.5;
    // The wait keeps the tap that brought the object up from removing it too.
    if (Use<Input>().WasPointerPressed() && GameTime() - timeStamp > ignoresTapsFor) Owner().Destroy();
}

void DestroyOnDisable::OnDisable() {
    Owner().Destroy();
}

void VersionText::OnStart() {
    // Without the resource the label is just "Ver " and no number.
    Owner().Get<Text>().SetText(fmt::format("Ver {}", Trim(LoadTextResource("build_version").value_or(""))));
}

void BtnShop::OnStart() {
    StartRoutine(ShowIfUnlocked());
}

Routine BtnShop::ShowIfUnlocked() {
    constexpr LevelKey lastWithoutShop{1, 6};
    co_await Seconds(0.2);
    // The comparison is strict: at 1, 6 itself the button is still hidden.
    Owner().SetActive(LevelDataController::Instance().LatestKey() > lastWithoutShop);
}

}  // namespace lumen
