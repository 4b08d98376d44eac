#include "drive/autoplay/Planner.h"

#include <algorithm>
#include <cmath>

namespace lumen {
namespace {

/// About as many as a person keeps in mind.
constexpr size_t errandsInMind = 3;
/// Ways bend around furniture.
constexpr float detour = 1.15f;

// What a plan is charged, in seconds of somebody's waiting.
constexpr float displeasureCost = 8;
constexpr float lossCost = 60;
constexpr float undoneCost = 500;

/// Where a plan has got to.
struct Progress {
    Vec2 position{0};
    Hands hands{};
    float time = 0;
    float cost = 0;
    unsigned doneErrands = 0;
    /// How many products it has taken from the shelf, and when the last.
    int pickUps = 0;
    float lastPickUp = 0;
    /// Its first step, which is null when that would be too early.
    std::optional<Object*> firstTap = {};
};

bool Holds(const Hands& hands, int product) {
    return std::ranges::count(hands, product) > 0;
}

class Search {
public:
    explicit Search(const Workload& workload) : workload(workload) {
        Explore({.position = workload.position, .hands = workload.hands});
    }

    Progress best{.cost = INFINITY};

private:
    void Explore(const Progress& progress) {
        if (progress.cost >= best.cost) return;
        Progress givenUp = progress;
        for (size_t index = 0; index < workload.errands.size(); ++index) {
            if (progress.doneErrands & 1u << index) continue;
            givenUp.cost += undoneCost;
            Progress next = progress;
            if (Advance(next, index)) Explore(next);
        }
        if (givenUp.cost < best.cost) best = givenUp;
    }

    bool Advance(Progress& progress, size_t index) const {
        const Errand& errand = workload.errands[index];
        if (errand.product != 0) {
            if (!Holds(progress.hands, errand.product)) return WorkTowards(progress, errand.product);
            *std::ranges::find(progress.hands, errand.product) = 0;
        }
        Visit(progress, errand.stop);
        progress.doneErrands |= 1u << index;
        progress.cost += progress.time + (progress.time > errand.pleasedFor ? displeasureCost : 0) +
                         (progress.time > errand.patientFor - 1 ? lossCost : 0);
        return true;
    }

    /// Takes the next step of the product's recipe; false when the hands do not allow it.
    bool WorkTowards(Progress& progress, int product) const {
        const auto source = std::ranges::find(workload.sources, product, &Source::product);
        if (source == workload.sources.end()) return false;
        if (!Holds(progress.hands, source->input))
            return source->input != 0 && WorkTowards(progress, source->input);
        if (TakesOtherHand(*source, progress.hands)) return false;

        Visit(progress, source->stop, source->stock ? StockedAt(*source, progress) : 0);
        if (source->stock) {
            ++progress.pickUps;
            progress.lastPickUp = progress.time;
        }
        *std::ranges::find(progress.hands, source->input) = 0;
        *std::ranges::find(progress.hands, 0) = product;
        return true;
    }

    /// A station with several inputs works on the last hand that holds any of them.
    bool TakesOtherHand(const Source& source, const Hands& hands) const {
        return source.input != 0 && hands.back() != source.input &&
               std::ranges::any_of(workload.sources, [&](const Source& other) {
                   return other.stop.tapTarget == source.stop.tapTarget && other.input == hands.back();
               });
    }

    static float StockedAt(const Source& shelf, const Progress& progress) {
        if (progress.pickUps < shelf.stock) return 0;
        return progress.pickUps == 0 ? shelf.refillsIn : progress.lastPickUp + shelf.refillTime;
    }

    void Visit(Progress& progress, const Stop& stop, float notBefore = 0) const {
        const float way = Distance(progress.position, stop.position);
        if (!progress.firstTap) {
            const bool isEarly = way / workload.speed < notBefore;
            progress.firstTap = isEarly ? nullptr : stop.tapTarget;
        }
        const float arrival = progress.time + workload.hesitation + way * detour / workload.speed;
        progress.time = std::max(arrival, notBefore) + stop.workTime;
        progress.position = stop.position;
    }

    const Workload& workload;
};

/// The most pressing errands, and those whose product, or its input, is already in a hand.
void KeepInMind(Workload& workload) {
    const auto isBegun = [&](const Errand& errand) {
        const auto source = std::ranges::find(workload.sources, errand.product, &Source::product);
        return source != workload.sources.end() &&
               (Holds(workload.hands, errand.product) ||
                (source->input != 0 && Holds(workload.hands, source->input)));
    };
    std::ranges::stable_sort(workload.errands, {}, &Errand::patientFor);
    std::vector<Errand> kept;
    for (const Errand& errand : workload.errands) {
        if (kept.size() < errandsInMind ||
            (isBegun(errand) && std::ranges::count(kept, errand.product, &Errand::product) == 0))
            kept.push_back(errand);
    }
    workload.errands = std::move(kept);
}

}  // namespace

Advice PlanNextVisit(Workload workload) {
    KeepInMind(workload);
    const Progress best = Search(workload).best;
    return {.tapTarget = best.firstTap.value_or(nullptr),
            .isStuck = !best.firstTap && !workload.errands.empty()};
}

}  // namespace lumen
