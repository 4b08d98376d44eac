#pragma once

#include "engine/time/DateTime.h"

namespace lumen {

/// The day's progress in the relax corner, kept as JSON in the stored setting "FreeVideosAds".
struct FreeVideosAdsData {
    /// A record that is missing or unreadable gives a new one.
    static FreeVideosAdsData Load();
    static FreeVideosAdsData MadeNow();
    void Save() const;
    bool IsOutOfDate() const;

    /// The `Utils::UtcStamp` of the last video that was paid for.
    double lastWatchTimeSpan = 0;
    /// How many have been.
    int Count = 0;
    int ResetCount = 0;
    /// The local time at which the record was made.
    DateTime lastResetTime;
};

}  // namespace lumen
