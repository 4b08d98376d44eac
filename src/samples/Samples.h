#pragma once

#include <string>

namespace lumen {

class Registry;

/// The scenes that show a host how to call the Zenq client. They are no part of the game, and neither are the
/// client's own components, which these register too.
void RegisterSampleComponents(Registry& registry);
bool IsSampleScene(const std::string& scene);

/// The samples delete stored settings, so they keep a data folder of their own.
std::string SamplesDataFolder();

/// Starts the client and loads `scene`. The main sample logs in by hand; any other sample opened first leaves
/// the login to the client.
void StartSamples(const std::string& scene = "MainSampleScene");

}  // namespace lumen
