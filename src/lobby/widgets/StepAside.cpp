/*
 * Moves a popup's window aside while another covers it, and back afterwards. Each frame compares
 * the canvases with the last state played, so nobody has to report an opening or closing.
 */
#include "lobby/widgets/StepAside.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace lumen {
namespace {

/// The reward panel's order: from there up, what opens is a moment's show over everything.
constexpr int firstOrderAbovePanels = 50;

bool IsClosing(const Object& popup) {
    const Animator* animator = popup.TryGet<Animator>();
    return animator && animator->CurrentState() == "Disappear";
}

}  // namespace

void StepAside::Describe(Description& d) {
    Component::Describe(d);
    d.Plays({"Covered", "Uncovered"});
}

void StepAside::OnEnable() {
    isAside = false;
}

bool StepAside::IsCovered() const {
    const Canvas& own = Owner().Get<Canvas>();
    for (const Canvas* other : FindAll<Canvas>()) {
        if (other == &own || other->layer != own.layer) continue;
        // For a popup at order 10, orders 11 to 49 can cover it; an equal order cannot.
        if (other->order <= own.order || other->order >= firstOrderAbovePanels) continue;
        const Object& popup = other->Owner();
        if (popup.Find("Window") && !IsClosing(popup)) return true;
    }
    return false;
}

void StepAside::OnUpdate() {
    // Another animation now would cut the closing one short.
    if (IsClosing(Owner())) return;
    const bool covered = IsCovered();
    // Only a change plays anything; otherwise the animation would restart every frame.
    if (covered == isAside) return;
    isAside = covered;
    Owner().Get<Animator>().Play(covered ? "Covered" : "Uncovered");
}

}  // namespace lumen
