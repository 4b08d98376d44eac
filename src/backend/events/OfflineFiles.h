#pragma once

// What could not be sent waits in two folders of the application's folder; docs/data-folder.md has the
// formats. The browser build keeps neither.

#include "backend/models/EventItem.h"
#include "engine/time/Task.h"

namespace lumen::Zenq {

struct LoginInfo;

namespace WriteFileService {

/// Appends a page to the event file named after this millisecond. False, and logged, when it cannot.
bool WriteFileSync(const std::string& applicationFolder, const EventPage& page);
/// The same on the next frame, so that a long queue does not stall one.
Task<bool> WriteFile(std::string applicationFolder, EventPage page);

}  // namespace WriteFileService

namespace ReadFileService {

/// Sends each event file whole, and deletes those that were accepted or are older than the limit.
Task<> ReadFiles(std::string applicationFolder, std::function<Task<bool>(const EventPage&)> send,
                 int limitDays);

}  // namespace ReadFileService

namespace SaveLoginService {

/// Keeps the first failed login of the UTC day. True when the day has a record.
bool WriteFileSync(const std::string& applicationFolder, const LoginInfo& loginInfo);

}  // namespace SaveLoginService

namespace ReadLoginService {

/// Sends the records of earlier days and deletes those that were accepted. Today's is deleted unsent, because
/// the login's own retries cover it. True when the folder was gone through.
Task<bool> ReadFile(std::string applicationFolder, std::function<Task<bool>(const LoginInfo&)> send);

}  // namespace ReadLoginService

}  // namespace lumen::Zenq
