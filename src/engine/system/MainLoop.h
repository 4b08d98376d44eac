#pragma once

#include <string>

namespace lumen {

/// Opens the window, with that picture as its icon. The icon is set and the sound device opened once the
/// first frame is shown.
void OpenWindow(const std::string& icon);

/// Runs 60 frames a second (fewer when the player has left alone a screen that changes little), feeding them
/// the window's input, until the game is quit. With `reportTimes`, it prints when the first frame was shown,
/// and each second how long its frames took to make.
void RunMainLoop(bool reportTimes = false);

/// Says on standard error why the game cannot start, and in a message box too, for a player who started it
/// from a menu and would otherwise see nothing happen. With no display, the line is all there is.
void ReportStartFailure(const std::string& why);

}  // namespace lumen
