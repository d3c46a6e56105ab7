/*
 * Checks the session configuration's defaults, its target device list and its equality, and the
 * text form of a version. The configuration holds its project settings and image database by
 * shared pointer, so the device queries follow later changes to the project object. Equality
 * compares those two pointers rather than their contents.
 */
#include "sdk/core/config/ZVSessionConfig.h"

#include <gtest/gtest.h>

#include "sdk/core/native/ZVVersion.h"
#include "sdk/core/trackables/ZVTrackingImageDatabase.h"

namespace dirudu {
namespace {

std::shared_ptr<ZVTrackingImageDatabase> Database() {
    // Each call makes a new object with the same contents, which lets a test tell identity from
    // equal value.
    return std::make_shared<ZVTrackingImageDatabase>("5c9127e9-d792-4bb6-995c-b63fc290034c",
                                                     std::vector<ZVTrackingImageDatabaseEntry>{}, std::vector<std::uint8_t>{});
}

TEST(ZVSessionConfig, ANewConfigurationTargetsBothModelsOnceItHasAProject) {
    ZVSessionConfig config;
    EXPECT_EQ(config.PlaneFindingMode, TrackablePlaneFindingMode::DISABLE);
    EXPECT_EQ(config.ImageTrackingMode, TrackableImageFindingMode::DISABLE);
    EXPECT_FALSE(config.EnableNotification);
    EXPECT_TRUE(config.ForceKillWhileGlassSwitchMode);
    EXPECT_FALSE(config.UseMultiThread);
    // Without a project configuration there is no device list to look in, so no device is a
    // target.
    EXPECT_FALSE(config.IsTargetDevice(ZVDeviceType::ZelvoKestrel));
    EXPECT_EQ(config.GetTargetDeviceTypesDesc(), "");

    config.ProjectConfig = std::make_shared<ZVProjectConfig>();
    EXPECT_EQ(config.GlobalProjectConfig(), config.ProjectConfig);
    EXPECT_EQ(config.GetTargetDeviceTypesDesc(), "ZelvoKestrel|ZelvoPlover");
    EXPECT_TRUE(config.IsTargetDevice(ZVDeviceType::ZelvoKestrel));
    EXPECT_TRUE(config.IsTargetDevice(ZVDeviceType::ZelvoPlover));
    // The list is changed through the shared pointer and the next query sees it, so the answers
    // are not cached.
    config.ProjectConfig->targetDeviceTypes = {ZVDeviceType::ZelvoKestrel};
    EXPECT_FALSE(config.IsTargetDevice(ZVDeviceType::ZelvoPlover));
    EXPECT_EQ(config.GetTargetDeviceTypesDesc(), "ZelvoKestrel");
    config.ProjectConfig->targetDeviceTypes.clear();
    EXPECT_EQ(config.GetTargetDeviceTypesDesc(), "");
}

TEST(ZVSessionConfig, EqualityIsTheModesAndTheIdentityOfTheTwoAssets) {
    ZVSessionConfig base;
    base.PlaneFindingMode = TrackablePlaneFindingMode::BOTH;
    base.TrackingImageDatabase = Database();
    base.ProjectConfig = std::make_shared<ZVProjectConfig>();

    ZVSessionConfig copy;
    copy.CopyFrom(base);
    // This field and the next two differ from base, yet Equals still returns true: they take no
    // part in equality.
    copy.EnableNotification = true;
    copy.UseMultiThread = true;
    copy.GlassesErrorTipTemplate = "Views/Tip";
    EXPECT_TRUE(base.Equals(&copy));
    EXPECT_EQ(copy.TrackingImageDatabase, base.TrackingImageDatabase);
    EXPECT_FALSE(base.Equals(nullptr));

    ZVSessionConfig other = copy;
    other.ImageTrackingMode = TrackableImageFindingMode::ENABLE;
    EXPECT_FALSE(base.Equals(&other));
    other = copy;
    other.ProjectConfig = std::make_shared<ZVProjectConfig>(*base.ProjectConfig);  // equal, but another asset
    EXPECT_FALSE(base.Equals(&other));
    other = copy;
    // Same identifier and same empty lists as the first database, but a different pointer, so the
    // configurations differ.
    other.TrackingImageDatabase = Database();
    EXPECT_FALSE(base.Equals(&other));
}

TEST(ZVVersion, TheTextIsTheThreeNumbersJoinedByDots) {
    // The extra parentheses keep the preprocessor from splitting the braces at their commas into
    // several macro arguments.
    EXPECT_EQ((ZVVersion{1, 2, 3}.ToString()), "1.2.3");
    EXPECT_EQ(ZVVersion{}.ToString(), "0.0.0");
}

}  // namespace
}  // namespace dirudu
