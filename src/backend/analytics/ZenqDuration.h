#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"

namespace lumen::Zenq {

enum class ZenqDurationMode {
    MultipleKey = 1,
    /// Starting a key forgets every other.
    SingleKey = 2
};

/// Named stopwatches that count the seconds for which the application runs. A run has one tracker of each
/// kind, `Use<Kind>()`.
class ZenqDuration {
public:
    /// With `hasSave` the totals are kept in the stored settings under `keyData`, and go on in the next run.
    ZenqDuration(std::string keyData, ZenqDurationMode mode, bool hasSave)
        : keyData(std::move(keyData)), mode(mode), hasSave(hasSave) {}
    virtual ~ZenqDuration() = default;

    bool Exist(const std::string& key) { return Find(key); }
    /// From 0, even if it is running.
    void Start(const std::string& key);
    /// 0 for a key that is not tracked.
    virtual int GetDuration(const std::string& key);
    /// Gives the duration and forgets the key.
    int End(const std::string& key);
    void RemoveKey(const std::string& key);

    virtual void OnLoadGame() { LoadDataFromCache(); }
    virtual void OnPauseChanged(bool pause);
    void OnQuitting() { SaveAllData(); }

protected:
    /// Makes `value` the total of a tracked key, and counts on from there.
    void Set(const std::string& key, int value);
    /// The nearest number of seconds that an int holds; halves go to the even one.
    static int WholeSeconds(double seconds);

private:
    struct Watch {
        std::string key;
        /// Seconds up to `startTime`.
        double duration = 0;
        /// By the client's clock; none while it is stopped.
        std::optional<int> startTime;
    };

    Watch* Find(const std::string& key);
    void InitStartTime();
    void LoadDataFromCache();
    /// Stops every watch, and stores the totals.
    void SaveAllData();

    std::string keyData;
    ZenqDurationMode mode;
    bool hasSave;
    std::vector<Watch> watches;
};

struct ZenqLevelDuration : ZenqDuration {
    ZenqLevelDuration() : ZenqDuration("zenq_level_duration", ZenqDurationMode::SingleKey, true) {}

    static void StartLevel(const std::string& level) { Use<ZenqLevelDuration>().Start(level); }
    static int EndLevel(const std::string& level) { return Use<ZenqLevelDuration>().End(level); }
};

struct ZenqLevelMiniGameDuration : ZenqDuration {
    ZenqLevelMiniGameDuration()
        : ZenqDuration("zenq_level_mini_game_duration", ZenqDurationMode::SingleKey, true) {}
};

struct ZenqTaskQuestDuration : ZenqDuration {
    ZenqTaskQuestDuration() : ZenqDuration("zenq_task_duration", ZenqDurationMode::MultipleKey, true) {}

    static void StartTask(const std::string& task) { Use<ZenqTaskQuestDuration>().Start(task); }
    static int GetTaskDuration(const std::string& task) {
        return Use<ZenqTaskQuestDuration>().GetDuration(task);
    }
    static void RemoveTask(const std::string& task) { Use<ZenqTaskQuestDuration>().RemoveKey(task); }
};

struct DurationWatcher : ZenqDuration {
    DurationWatcher() : ZenqDuration("DurationWatcher", ZenqDurationMode::MultipleKey, true) {}

    static void StartWatch(const std::string& key) { Use<DurationWatcher>().Start(key); }
    static int StopWatch(const std::string& key) { return Use<DurationWatcher>().End(key); }
};

struct SingleDurationWatcher : ZenqDuration {
    SingleDurationWatcher() : ZenqDuration("SingleDurationWatcher", ZenqDurationMode::SingleKey, false) {}
};

}  // namespace lumen::Zenq
