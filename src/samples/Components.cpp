#include "backend/Components.h"

#include "engine/content/Description.h"
#include "samples/LeaderboardController.h"
#include "samples/MainSampleController.h"
#include "samples/SampleConsole.h"
#include "samples/Samples.h"
#include "samples/TestAdsController.h"
#include "samples/ZenqSample.h"

namespace lumen {

void RegisterSampleComponents(Registry& registry) {
    using namespace Zenq;
    RegisterZenqComponents(registry);
    registry.Add<SampleConsole, MainGameUI, MainSampleController, BackController, LeaderboardController>();
    registry.Add<TestAdsController, SampleIronSourceAdsController, SampleMAXAdsController>();
    registry.Add<ZenqSample, ZenqDurationSample, Test, TestEventBatch, TestSetting>();
}

}  // namespace lumen
