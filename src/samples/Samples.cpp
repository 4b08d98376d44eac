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
/// The one sample that fetches the configuration and logs in by hand.
constexpr const char* mainSample = "MainSampleScene";

}  // namespace

bool IsSampleScene(const std::string& scene) {
    return std::ranges::find(sampleScenes, scene) != std::end(sampleScenes);
}

std::string SamplesDataFolder() {
    return DataFolder::OfUser("lumenstay-samples");
}

void StartSamples(const std::string& scene) {
    // The main sample fetches the configuration and logs in itself. Another sample opened first has nobody
    // to do that, so there the client starts by itself, as in a host that leaves it to the client.
    if (scene == mainSample) {
        Json settings = ParseJsonOrNull(Use<Resources>().Read(settingsResource).value_or("{}"));
        settings["autoInit"] = false;
        Use<Resources>().Overlay(settingsResource, DumpJson(settings));
    }
    Zenq::ZenqInitialization::LoadSettings();
    Use<World>().LoadSceneNow(scene);
    Zenq::ZenqInitialization::OnRuntimeInitialized();
}

}  // namespace lumen
