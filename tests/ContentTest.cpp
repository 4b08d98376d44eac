#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/content/Loading.h"

namespace lumen {

TEST(Content, EverySceneTemplateClipAndTextLoads) {
    const Driver driver;
    EXPECT_THAT(CheckAllContent(), testing::IsEmpty());
}

}  // namespace lumen
