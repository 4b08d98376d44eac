/*
 * Spawns one of two looks of a rating popup and answers its buttons. Rating and writing a mail
 * both do their errand first and then leave through OnClickClose, which hands the fade and the
 * destruction to DismissPopup.
 */
#include "lobby/panels/RatePanel.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/panels/OutsideLinks.h"
#include "lobby/panels/PanelState.h"
#include "services/audio/AudioController.h"

namespace lumen {

void RatePanel::Templates::Describe(Description& d) {
    d.Field("good", &Templates::good);
    d.Field("plain", &Templates::plain);
}

void RatePanel::Templates::Spawn() const {
    (FirebaseServiceController::Instance().ShouldShowGoodRate() ? good : plain).Instantiate();
}

void RatePanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("openClip", &RatePanel::openClip);
    d.Handler("OnClickRate", &RatePanel::OnClickRate);
    d.Handler("OnClickContact", &RatePanel::OnClickContact);
    d.Handler("OnClickClose", &RatePanel::OnClickClose);
    d.Plays({"Disappear"});
}

void RatePanel::OnStart() {
    PlaySfx(openClip);
}

void RatePanel::OnClickRate() const {
    // Records the tap, not a rating: it is stored before the store opens, whatever the player then
    // does there.
    Prefs().SetInt(RATE_US, 1);
    OpenStorePage();
    OnClickClose();
}

void RatePanel::OnClickContact() const {
    OpenFeedbackMail();
    OnClickClose();
}

void RatePanel::OnClickClose() const {
    DismissPopup(Owner());
}

}  // namespace lumen
