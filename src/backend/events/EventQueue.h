#pragma once

#include <deque>

#include "backend/models/EventItem.h"

namespace lumen::Zenq {

class TakenEvents;
class ZenqClient;

/// The run's unsent events, `Use<EventQueue>()`.
class EventQueue {
public:
    std::deque<EventItem> requestQueue;

private:
    friend class TakenEvents;

    std::vector<TakenEvents*> underWay;
};

/// All that was on the queue, in pages, on its way to the server or a file. A page that has not been dropped
/// when this goes is put back on the queue, so no exception can lose it.
class TakenEvents {
public:
    explicit TakenEvents(ZenqClient& client);
    ~TakenEvents();
    TakenEvents(const TakenEvents&) = delete;
    TakenEvents& operator=(const TakenEvents&) = delete;

    /// Puts back every page of every pass, even one that is in flight.
    static void RecallAll();

    bool IsEmpty() const { return pages.empty(); }
    const EventPage& Page() const { return pages.front(); }
    /// Moves on to the next page; this one goes back on the queue unless it `isSafe`.
    void FinishPage(bool isSafe);

private:
    void PutAllBack();

    EventQueue& queue;
    std::deque<EventPage> pages;
};

}  // namespace lumen::Zenq
