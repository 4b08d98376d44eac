/*
 * Moves the waiting events into pages for one pass and returns to the queue those whose page was
 * not finished safely. The list underWay names the passes still alive, so that a quit can reach
 * pages in flight.
 */
#include "backend/events/EventQueue.h"

#include "backend/core/Constants.h"
#include "backend/core/ZenqClient.h"
#include "engine/Application.h"

namespace lumen::Zenq {

TakenEvents::TakenEvents(ZenqClient& client) : queue(Use<EventQueue>()) {
    const size_t pageSize = Use<Constants>().LogBatchSize;
    // Empties the queue first, so events added during the pass wait for the next. With a page size
    // of 50, 120 events make pages of 50, 50 and 20.
    for (EventItem& item : std::exchange(queue.requestQueue, {})) {
        if (pages.empty() || pages.back().size() >= pageSize) pages.emplace_back();
        client.AddToBatch(pages.back(), std::move(item));
    }
    queue.underWay.push_back(this);
}

TakenEvents::~TakenEvents() {
    PutAllBack();
    std::erase(queue.underWay, this);
}

void TakenEvents::RecallAll() {
    for (TakenEvents* taken : Use<EventQueue>().underWay) taken->PutAllBack();
}

void TakenEvents::FinishPage(bool isSafe) {
    if (pages.empty()) return;
    if (!isSafe) std::ranges::move(pages.front(), std::back_inserter(queue.requestQueue));
    pages.pop_front();
}

void TakenEvents::PutAllBack() {
    while (!pages.empty()) FinishPage(false);
}

}  // namespace lumen::Zenq
