#include "samples/Samples.h"

#include <algorithm>

#include "backend/core/ZenqInitialization.h"
#include "engine/Application.h"
#include "engine/content/Resources.h"
#include "engine/scene/World.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "platform/Json.h"

namespace lumen {
namespace {

constexpr const char* sampleScenes[] = {"MainSampleScene", "SampleAdsScene", "LeaderBoardScene",
                                        "TestNotification"};
constexpr const char* settingsResource = "data/ZenqSettings.json";

}  // namespace

bool IsSampleScene(const std::string& scene) {
    return std::ranges::find(sampleScenes, scene) != std::end(sampleScenes);
}

std::string SamplesDataFolder() {
    return DataFolder::OfUser("lumenstay-samples");
}

void StartSamples(const std::string& scene) {
    // The samples fetch the configuration and log in themselves.
    Json settings = ParseJsonOrNull(Use<Resources>().Read(settingsResource).value_or("{}"));
    settings["autoInit"] = false;
    Use<Resources>().Overlay(settingsResource, DumpJson(settings));
    Zenq::ZenqInitialization::LoadSettings();
    Use<World>().LoadSceneNow(scene);
    Zenq::ZenqInitialization::OnRuntimeInitialized();
}

}  // namespace lumen
