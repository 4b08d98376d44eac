#pragma once

// What a player can tell about the open level by looking at it.

#include "drive/autoplay/Planner.h"

namespace lumen {

class RestRoom;

/// Everything that the unlocked stations hand out.
std::vector<Source> SurveySources();
Workload SurveyWorkload();

/// The room to give the head of the check-in line now; null when it had better wait.
const RestRoom* RoomForNextGuest();

}  // namespace lumen
