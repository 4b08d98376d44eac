#pragma once

#include <string>

namespace lumen {

/// Opens the game's page in the store; away from a phone, its web page if one is set. Where no program takes
/// the address, the store's stand-in shows the game.
void OpenStorePage();
/// Starts a mail whose subject names the device and the version, and ends in `subjectEnd`. Where no program
/// takes it, a sheet shows where to write.
void OpenFeedbackMail(const std::string& subjectEnd = "");

}  // namespace lumen
