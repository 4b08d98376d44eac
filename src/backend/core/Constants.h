#pragma once

#include "platform/FileNames.h"

namespace lumen::Zenq {

/// The run's tunables, `Use<Constants>()`. A login reply may replace the numbers.
struct Constants {
    static constexpr const char* EventFolder = OwnFile::events;
    static constexpr const char* LoginFolder = OwnFile::logins;

    /// Events in a page.
    int LogBatchSize = 10;
    /// Seconds between two score posts.
    int DelayTimeSendScore = 20;
    /// Seconds between two play-time reports; 0 for none.
    int DelaySendTimePlay = 0;
};

}  // namespace lumen::Zenq
