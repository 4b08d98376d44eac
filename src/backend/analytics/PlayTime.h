#pragma once

#include "backend/analytics/ZenqDuration.h"

namespace lumen::Zenq {

/// A tracker of one key, for which a pause that was marked beforehand counts as play.
class PlayTimeTracker : public ZenqDuration {
public:
    PlayTimeTracker(std::string keyData, bool hasSave)
        : ZenqDuration(std::move(keyData), ZenqDurationMode::SingleKey, hasSave) {}

    /// Marks the next pause, or the one that is under way.
    void MarkManualPause();
    void OnPauseChanged(bool pause) override;

protected:
    /// Ends a marked pause, if there is one, and notes its length.
    void CaculaTimePause();
    /// `seconds` plus the marked pauses that no result has held yet.
    int WithPauses(int seconds);

    bool isApplicationPaused = false;
    bool isMarkApplicationPause = false;

private:
    void BeginPauseIfMarked();

    std::optional<DateTime> timeStartPause;
    double totalPauseTime = 0;
};

/// From a start or a resume to the next pause or quit.
class ZenqSessionTime : public PlayTimeTracker {
public:
    ZenqSessionTime() : PlayTimeTracker("ZenqSessionTime", false) {}

    using PlayTimeTracker::GetDuration;
    using PlayTimeTracker::Start;

    static void Start() { Use<ZenqSessionTime>().Start(key); }
    static void Restart() { Start(); }
    /// Ends the session: nothing counts until the next start.
    static int GetDuration();
    /// True only the first time an installation asks.
    static bool IsFirstSessionTime();

    void OnLoadGame() override { Restart(); }

private:
    static constexpr const char* key = "session_time";
};

/// Over the whole life of the installation.
class ZenqTotalTimePlay : public PlayTimeTracker {
public:
    ZenqTotalTimePlay() : PlayTimeTracker("ZenqTotalTimePlay", true) {}

    static int GetTotalTimePlay() { return Use<ZenqTotalTimePlay>().GetDuration(key); }

    int GetDuration(const std::string& asked) override;
    void OnLoadGame() override;
    /// Withdraws the mark of `MarkManualPause`.
    void OnApplicationResume();

private:
    static constexpr const char* key = "time_play_no_pause";
};

}  // namespace lumen::Zenq
