/*
 * Fills a popup that announces a hotel, and sets a badge's look from the player's progress. Spawn
 * instantiates the template and passes the hotel id and the callback to Init, which fills the
 * fields and keeps the callback until OnClickClose runs it. The badge reads the progress once, in
 * OnStart, so it does not follow progress made later.
 */
#include "lobby/mainmenu/NewHotelPanel.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/panels/PanelState.h"
#include "lobby/widgets/VertexRevealAnimation.h"
#include "services/audio/AudioController.h"

namespace lumen {

void NewHotelPanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("hotelName", &NewHotelPanel::hotelName);
    d.Optional("nameReveal", &NewHotelPanel::nameReveal);
    d.Field("hotelIcon", &NewHotelPanel::hotelIcon);
    d.Field("hotelSprites", &NewHotelPanel::hotelSprites);
    d.Field("openClip", &NewHotelPanel::openClip);
    d.Handler("OnClickClose", &NewHotelPanel::OnClickClose);
    d.Plays({"Disappear"});
}

void NewHotelPanel::Spawn(const Template<NewHotelPanel>& panel, int hotelId, Callback callBack) {
    panel.Instantiate().Init(hotelId, std::move(callBack));
}

void NewHotelPanel::Init(int hotelId, Callback onClose) {
    constexpr int firstNewHotel = 2;
    callBack = std::move(onClose);
    if (const HotelData* hotel = HotelDataController::Instance().GetHotelDataById(hotelId)) {
        hotelName->SetText(Localize(hotel->hotelName));
    }
    if (nameReveal) nameReveal->StartAnimateVertexFadeInColors();
    // The sprites start at hotel 2, so hotel 2 takes index 0 and hotel 5 takes index 3. Ids below
    // 2 are clamped to index 0, and an id past the end of the list makes at() throw.
    hotelIcon->sprite = hotelSprites.at(std::max(0, hotelId - firstNewHotel));
    PlaySfx(openClip);
}

void NewHotelPanel::OnClickClose() {
    // The callback is swapped for an empty one before it runs, so a second click while the popup
    // is being dismissed finds nothing to call.
    if (const Callback next = std::exchange(callBack, {})) next();
    DismissPopup(Owner());
}

void HotelAchievement::Describe(Description& d) {
    Component::Describe(d);
    d.Field("hotelIndex", &HotelAchievement::hotelIndex);
    d.Field("imageMats", &HotelAchievement::imageMats);
}

void HotelAchievement::OnStart() {
    const bool isReached = LevelDataController::Instance().LatestKey().chapter >= hotelIndex;
    Owner().Get<Image>().look = imageMats.at(isReached ? 0 : 1);
}

}  // namespace lumen
