#pragma once

/// How hearts come back and unlimited hearts run down, for every screen that shows them.
namespace lumen::Hearts {

bool AreUnlimited();
/// Whether there is room for a heart, and a use for one.
bool CanRefill();
/// Since the period that brings the next heart began; negative when the clock went back.
double SecondsIntoPeriod();

/// Adds the hearts that fell due, and takes off the unlimited time that ran out, while nothing ticked.
void CatchUp();
/// Schedules the reminder for when they are full again, unless they are.
void ScheduleReminder();

}  // namespace lumen::Hearts
