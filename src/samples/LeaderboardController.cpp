#include "samples/LeaderboardController.h"

#include "backend/core/ZenqCore.h"
#include "backend/services/ZenqLeaderboard.h"
#include "engine/content/Description.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextInput.h"
#include "samples/SampleConsole.h"

namespace lumen::Zenq {

void LeaderboardController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("txtLeaderboard", &LeaderboardController::txtLeaderboard);
    d.Field("inputScore", &LeaderboardController::inputScore);
    d.Field("btnUpdateScore", &LeaderboardController::btnUpdateScore);
    d.Field("btnReload", &LeaderboardController::btnReload);
    d.Handler("UpdateScore", &LeaderboardController::UpdateScore);
}

void LeaderboardController::OnCreate() {
    btnUpdateScore->onClick.Add(
        *this, [this] { UpdateScore(); }, "LeaderboardController.UpdateScore");
    btnReload->onClick.Add(
        *this, [this] { Reload(); }, "LeaderboardController.Reload");
    // Until the client has logged in, the board is waiting for its rows too.
    txtLeaderboard->SetText(Localize("zenq_loading"));
}

void LeaderboardController::OnStart() {
    StartRoutine(ReloadOnceLoggedIn());
}

Routine LeaderboardController::ReloadOnceLoggedIn() {
    while (!ZenqCore::Instance().IsLoggedIn()) co_await NextFrame();
    Reload();
}

void LeaderboardController::Reload() {
    // The board says that it waits, that it is empty or that it failed, rather than showing nothing.
    txtLeaderboard->SetText(Localize("zenq_loading"));
    ZenqLeaderboard::GetLeaderBoardGlobal(
        Guard([this](const LeaderboardInfo& info) {
            std::string rows;
            for (const LeaderboardItem& row : info.leaderboard)
                rows += fmt::format("{} - {}\n", row.userName, row.score);
            txtLeaderboard->SetText(rows.empty() ? Localize("zenq_no_scores") : rows);
        }),
        Guard([this](int, const std::string&) { txtLeaderboard->SetText(Localize("zenq_board_failed")); }));
}

void LeaderboardController::UpdateScore() {
    const auto score = ParseInt(Trim(inputScore->Value()));
    if (!score) return;
    ZenqLeaderboard::UpdateScore(*score, Guard([this] { Reload(); }), {});
}

}  // namespace lumen::Zenq
