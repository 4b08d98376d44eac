#include "backend/analytics/PlayTime.h"

#include "engine/system/Preferences.h"

namespace lumen::Zenq {

void PlayTimeTracker::MarkManualPause() {
    isMarkApplicationPause = true;
    if (isApplicationPaused) BeginPauseIfMarked();
}

void PlayTimeTracker::OnPauseChanged(bool pause) {
    isApplicationPaused = pause;
    ZenqDuration::OnPauseChanged(pause);
    if (pause) {
        BeginPauseIfMarked();
    } else if (!isMarkApplicationPause) {
        CaculaTimePause();
    }
}

void PlayTimeTracker::BeginPauseIfMarked() {
    if (std::exchange(isMarkApplicationPause, false)) timeStartPause = LocalNow();
}

void PlayTimeTracker::CaculaTimePause() {
    if (const auto start = std::exchange(timeStartPause, {}))
        totalPauseTime += std::trunc(LocalNow().SecondsSince(*start));
}

int PlayTimeTracker::WithPauses(int seconds) {
    return WholeSeconds(seconds + std::exchange(totalPauseTime, 0));
}

int ZenqSessionTime::GetDuration() {
    ZenqSessionTime& session = Use<ZenqSessionTime>();
    return session.WithPauses(session.End(key));
}

bool ZenqSessionTime::IsFirstSessionTime() {
    constexpr const char* mark = "is_first_session_time";
    if (Prefs().HasKey(mark)) return false;
    Prefs().SetInt(mark, 0);
    return true;
}

int ZenqTotalTimePlay::GetDuration(const std::string& asked) {
    const int counted = ZenqDuration::GetDuration(asked);
    if (asked != key) return counted;
    const int total = WithPauses(counted);
    Set(key, total);
    return total;
}

void ZenqTotalTimePlay::OnLoadGame() {
    ZenqDuration::OnLoadGame();
    if (!Exist(key)) Start(key);
}

void ZenqTotalTimePlay::OnApplicationResume() {
    isMarkApplicationPause = false;
    if (!isApplicationPaused) CaculaTimePause();
}

}  // namespace lumen::Zenq
