/*
 * Runs the content check twice, once after installing everything and once on a freshly started
 * driver, and expects no complaints.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/content/Loading.h"

namespace lumen {

TEST(Content, EverySceneTemplateClipAndTextLoads) {
    Driver driver;
    driver.Run("install all");
    EXPECT_THAT(CheckAllContent(), testing::IsEmpty());
}

TEST(Content, WhatIsOnTheDeviceNeedsNoDownload) {
    const Driver driver;
    EXPECT_THAT(CheckAllContent(), testing::IsEmpty());
}

}  // namespace lumen
