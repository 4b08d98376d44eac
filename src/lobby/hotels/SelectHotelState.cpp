/*
 * Drives the hotel carousel: which cell is selected, where the cells stand and which level is
 * current as a result. Taps, arrows and the first selection go through SelectCell, which calls
 * UpdateSelection and then starts the scroll. UpdateSelection stores the index in the context
 * shared with the cells, sets the current level and redraws. UpdatePosition lays out a fixed pool
 * of cells for a scroll position. The play button relies on the current level to choose the panel
 * to open.
 */
#include "lobby/hotels/SelectHotelState.h"

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Foundation.h"
#include "foundation/scenes/LoadSceneController.h"
#include "lobby/hearts/Hearts.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/mainmenu/LobbyEffect.h"
#include "lobby/mainmenu/LobbyState.h"
#include "services/assets/DownloadAssetPanel.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr double firstSelectionDelay = 0.5;
constexpr float scrollSeconds = 0.35f;
/// Pixels from the middle of the carousel to either end.
constexpr float driftReach = 100;

}  // namespace

void SelectHotelState::Describe(Description& d) {
    State::Describe(d);
    d.Field("levelText", &SelectHotelState::levelText);
    d.Field("levelHotelTexts", &SelectHotelState::levelHotelTexts);
    d.Field("hotelBoxes", &SelectHotelState::hotelBoxes);
    d.Field("subStateMachine", &SelectHotelState::subStateMachine);
    d.Field("sub2StateMachine", &SelectHotelState::sub2StateMachine);
    d.Field("backBtn", &SelectHotelState::backBtn);
    d.Field("nextBtn", &SelectHotelState::nextBtn);
    d.Field("playBtn", &SelectHotelState::playBtn);
    d.Field("playIcons", &SelectHotelState::playIcons);
    d.Field("fog", &SelectHotelState::fog);
    d.Field("downloadPanel", &SelectHotelState::downloadPanel);
    d.Field("scrollClip", &SelectHotelState::scrollClip);
    d.Field("scroller", &SelectHotelState::scroller);
    d.Field("scrollOffset", &SelectHotelState::scrollOffset);
    d.Field("cellInterval", &SelectHotelState::cellInterval);
    d.Field("loop", &SelectHotelState::loop);
    d.Field("totalActiveElement", &SelectHotelState::totalActiveElement);
    d.Field("pool", &SelectHotelState::pool);
    d.Field("drift", &SelectHotelState::drift);
    d.Handler("UpdatePosition", &SelectHotelState::UpdatePosition);
    d.Handler("UpdateSelection", &SelectHotelState::UpdateSelection);
    d.Handler("OnClickPlayBtn", &SelectHotelState::OnClickPlayBtn);
    d.Handler("OnClickNext", &SelectHotelState::OnClickNext);
    d.Handler("OnClickBack", &SelectHotelState::OnClickBack);
    d.Handler("OnClickBuyEnergy", &SelectHotelState::OnClickBuyEnergy);
    d.Handler("OnClickSettingBtn", &SelectHotelState::OnClickSettingBtn);
    d.Handler("OnClickShop", &SelectHotelState::OnClickShop);
    d.Handler("OnClickClose", &SelectHotelState::OnClickClose);
}

void SelectHotelState::OnCreate() {
    context->OnCellClicked = Guard([this](int index) { SelectCell(index); });
}

void SelectHotelState::OnStart() {
    scroller->SetTotalCount(totalActiveElement);
    for (const Ref<IslandElement>& cell : pool) cell->SetupContext(context);
    // Hotels count from 1 and cells from 0, so chapter 2 selects cell 1.
    StartRoutine(SelectAfterDelay(LevelDataController::Instance().CurrentLevel().chapter - 1));
}

Routine SelectHotelState::SelectAfterDelay(int index) {
    co_await Seconds(firstSelectionDelay);
    SelectCell(index);
    Owner().Get<LobbyEffect>().InitProgressBar();
}

void SelectHotelState::UpdatePosition(float position) {
    currentPosition = position;
    // The max avoids a division by zero with a single cell. With two cells the drift runs from 100
    // at position 0 through 0 at 0.5 to -100 at 1.
    const float lastCell = static_cast<float>(std::max(1, totalActiveElement - 1));
    drift->position.x = driftReach * (1 - 2 * position / lastCell);

    const int size = static_cast<int>(pool.size());
    // At offset 0.5, interval 0.2 and position 0 the left edge lies at -2.5, so the first index is
    // -2 at place 0.1, and index 0 stands at 0.5. Rounding up keeps places from falling below 0,
    // so only the right end is checked.
    const float leftEdge = position - scrollOffset / cellInterval;
    const int first = static_cast<int>(std::ceil(leftEdge));
    // Takes as many indices in a row as there are cells, so each cell is either placed or hidden
    // once per call.
    for (int index = first; index < first + size; ++index) {
        // The second remainder handles negatives: in a pool of 5, -2 becomes 3. Without loop, an
        // index that had to be wrapped stays hidden.
        const int wrapped = (index % size + size) % size;
        const float place = (static_cast<float>(index) - leftEdge) * cellInterval;
        IslandElement& cell = *pool[wrapped];
        cell.SetVisible((loop || index == wrapped) && place <= 1);
        if (!cell.IsVisible()) continue;
        cell.Index = wrapped;
        cell.UpdatePosition(place);
    }
}

void SelectHotelState::SelectCell(int index) {
    // SelectedIndex starts at -1, so the first selection of cell 0 is not taken for a repeat.
    if (index < 0 || index >= std::ssize(pool) || index == context->SelectedIndex) return;
    // Selected before scrolling, so if the same index is reported on the way, UpdateSelection
    // returns at once and the sound does not repeat.
    UpdateSelection(index);
    scroller->ScrollTo(index, scrollSeconds, Ease::OutCubic);
}

void SelectHotelState::UpdateSelection(int index) {
    if (index == context->SelectedIndex) return;
    context->SelectedIndex = index;
    backBtn->SetActive(index > 0);
    nextBtn->SetActive(index < totalActiveElement - 1);
    PlaySfx(scrollClip);

    LevelDataController& levels = LevelDataController::Instance();
    const int hotel = index + 1;
    const int latestHotel = levels.LatestKey().chapter;
    // A locked hotel falls back on the latest one: cell 2 is hotel 3, and with hotel 2 the latest,
    // hotel 2's level becomes current while the play button is hidden. ShowLevel reads this level,
    // so it must be set first.
    levels.currentLevel = LevelOfferedBy(std::min(hotel, latestHotel));
    playBtn->Owner().SetActive(hotel <= latestHotel);
    ShowLevel();
    Refresh();
}

void SelectHotelState::ShowLevel() const {
    const LevelDataController& levels = LevelDataController::Instance();
    const LevelData& level = levels.CurrentLevel();
    playBtn->sprite = playIcons.at(level.difficulty);
    levelText->SetText(level.id);
    for (int index = 0; index < std::ssize(levelHotelTexts); ++index) {
        // A hotel without a text is skipped along with its mark; a filled text needs a box at the
        // same index.
        if (!levelHotelTexts[index]) continue;
        const int count = levels.GetTotalHotelLevels(index + 1);
        levelHotelTexts[index]->SetText(fmt::format("{}/{}", level.id, count));
        hotelBoxes.at(index)->SetActive(level.id == count);
    }
}

void SelectHotelState::OnClickNext() {
    // At the last cell the min gives the selected index again, which SelectCell ignores.
    SelectCell(std::min(context->SelectedIndex + 1, totalActiveElement - 1));
}

void SelectHotelState::OnClickBack() {
    SelectCell(std::max(context->SelectedIndex - 1, 0));
}

void SelectHotelState::OnClickPlayBtn() {
    if (!playTaps.Admits()) return;
    HandleLoadAssetAsync(
        downloadPanel, Guard([this] {
            // The panel is chosen only once the bundle is there, from the level current at that
            // moment.
            subStateMachine->ChangeState(PanelBeforeLevel(LevelDataController::Instance().CurrentLevel()));
        }));
}

void SelectHotelState::OnClickBuyEnergy() const {
    if (Hearts::CanRefill()) subStateMachine->ChangeState(LobbyPanel::refill);
}

void SelectHotelState::OnClickSettingBtn() const {
    subStateMachine->ChangeState(LobbyPanel::settings);
}

void SelectHotelState::OnClickShop() const {
    sub2StateMachine->ChangeState(LobbyPanel::shop);
}

Task<> SelectHotelState::OnClickClose() {
    constexpr double fogCloses = 0.67, screenSettles = 0.35, fogClears = 0.9;
    const Ref<LoadSceneController> cover = fog.Instantiate();
    cover->FadeIn();
    co_await RealSeconds(fogCloses);
    if (!IsAlive()) co_return;
    // The state changes while the fog covers the screen. IsAlive is asked after both waits that
    // are followed by work on the lobby; after the last one only the cover matters.
    ChangeState("LobbyState");
    co_await RealSeconds(screenSettles);
    if (!IsAlive()) co_return;
    cover->FadeOut();
    LobbyState::ShowSideMenus();
    co_await RealSeconds(fogClears);
    if (cover) cover->Owner().Destroy();
}

}  // namespace lumen
