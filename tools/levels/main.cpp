#include <fmt/core.h>

#include "engine/system/Files.h"
#include "levels/LevelPlan.h"

int main() {
    using namespace lumen;
    for (const Curve& curve : Curves()) {
        const auto hotel = ParseTable<HotelData>(
            ReadFile(fmt::format("content/data/HotelsData/hotel_{}.json", curve.hotelId)).value());
        for (int id = 1; id <= curve.levelCount; ++id) {
            const LevelPlan plan(curve, hotel, id);
            LevelData level = plan.Draft();
            const int guests = static_cast<int>(level.customers.size());
            float seconds = 35;
            for (const CustomerData& guest : level.customers) seconds += guest.appearDelay;
            const int perGuest[] = {10 + 5 * hotel.id, 2, 1, 1};
            plan.SetGoals(level, guests * perGuest[level.objectiveId] * 4 / 5, seconds);
            ReplaceFile(fmt::format("content/data/LevelsData/level_{}_{}.json", hotel.id, id),
                        LevelJson(level));
        }
    }
}
