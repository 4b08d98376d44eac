#pragma once

#include "backend/models/EventItem.h"
#include "engine/time/Task.h"

namespace lumen::Zenq {

class ZenqClient;
struct LoginInfo;

/// Takes queued events to the server or to offline files. Each task keeps its client's memory alive.
namespace EventBackgroundService {

/// Posts the queue page by page; from the first page that fails, it writes files instead.
/// True when there was nothing to do or a page was posted.
Task<bool> SendOrSaveEventQueueToFile(ZenqClient& client, bool onlySaveFile);
/// Writes the queue to files before it returns.
void SaveEventQueueToFileSync(ZenqClient& client);

/// These two read their record only before their first wait.
Task<bool> SendEventBatchBackgroundThread(ZenqClient& client, const EventPage& batch);
/// A server that answers 500 will never take the record, so that counts as done.
Task<bool> SendLoginBackGround(ZenqClient& client, const LoginInfo& loginInfo);

}  // namespace EventBackgroundService

}  // namespace lumen::Zenq
