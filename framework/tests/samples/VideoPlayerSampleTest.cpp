/*
 * Adds VideoPlayerTest to a scene object and checks, through a recording window double, that the
 * first frame opens one window with the expected package, pick-up flag and pose.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "framework/samples/VideoPlayerTest.h"
#include "framework/tests/applist/AppListDoubles.h"

namespace dirudu::samples_test {
namespace {

TEST(VideoPlayerSample, OpensTheVideoWidgetWindowPickedUpInFrontOfTheUser) {
    engine::Host host;
    // Set up before the component is added, so the opening goes to the double.
    testing::RegisteredWindows windows;

    engine::SceneObject::Create("Sample")->AddComponent<VideoPlayerTest>();
    EXPECT_TRUE(windows.windows->opened.empty()) << "the window opens when the sample starts";
    host.RunFrames(1);
    // Stops the test before element 0 is taken from an empty list.
    ASSERT_EQ(windows.windows->opened.size(), 1u);
    const testing::RecordingWindows::Opened& opened = windows.windows->opened[0];
    EXPECT_EQ(opened.packageName, "VideoPlayerWidgetContent");
    EXPECT_TRUE(opened.autoPickUp);
    EXPECT_EQ(opened.position, engine::Vector3(0.0f, 0.0f, 3.25f));
    EXPECT_EQ(opened.rotation, engine::Quaternion::identity);
}

}  // namespace
}  // namespace dirudu::samples_test
