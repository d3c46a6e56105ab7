/*
 * Checks what the HMD calls report for each simulated model and how the profiles behind those
 * answers are read. The HMD tests pick a model by resetting the simulator, create an HMD and
 * compare its type, features, resolutions, fields of view and camera values. They keep apart a
 * device the model lacks, answered as unsupported, and a device number that does not exist,
 * answered as invalid. The profile tests skip the API and parse or load the JSON directly.
 */
#include <cmath>

#include "SimulatorTestSupport.h"

namespace zvsim::testing {
namespace {

class HmdTest : public SimulatorTest {
protected:
    // Must be called again after each reset, which makes older handles invalid. A failed create is
    // reported but still returns 0.
    uint64_t MakeHmd() {
        uint64_t hmd = 0;
        EXPECT_EQ(ZVHMDCreate(&hmd), ZV_SUCCESS);
        return hmd;
    }
};

TEST_F(HmdTest, EachModelAnswersItsTypeAndFeatures) {
    struct Case {
        const char* profile;
        int32_t type;
        std::vector<int> supported;
    } cases[] = {
        {"Kestrel", ZV_DEVICE_TYPE_KESTREL, {1, 2, 3, 4, 5, 6, 8, 9, 10}},
        {"Plover", ZV_DEVICE_TYPE_PLOVER, {2, 6, 8}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Reset(c.profile));
        const uint64_t hmd = MakeHmd();
        int32_t type = 0;
        ASSERT_EQ(ZVHMDGetDeviceType(hmd, &type), ZV_SUCCESS);
        EXPECT_EQ(type, c.type) << c.profile;
        // Walks the whole range from 1 to 10, so a feature wrongly reported as present fails just
        // as a missing one does. Kestrel, for instance, must answer false for 7.
        for (int feature = 1; feature <= 10; ++feature) {
            bool supported = false;
            ASSERT_EQ(ZVHMDIsFeatureSupported(hmd, feature, &supported), ZV_SUCCESS);
            const bool expected =
                std::find(c.supported.begin(), c.supported.end(), feature) != c.supported.end();
            EXPECT_EQ(supported, expected) << c.profile << " feature " << feature;
        }
        // Feature 11 is just past the range and is an error, not merely unsupported.
        bool supported = true;
        EXPECT_EQ(ZVHMDIsFeatureSupported(hmd, 11, &supported), ZV_INVALID_ARGUMENT);
    }
}

TEST_F(HmdTest, DevicesAnswerTheirResolutionAndFieldOfView) {
    const uint64_t hmd = MakeHmd();
    // For the refused devices the expected size is 0 by 0, the value each resolution starts with,
    // so these rows also check that nothing was written.
    struct Case {
        int32_t device;
        ZVResult result;
        ZVResolution resolution;
    } cases[] = {
        {ZV_DEVICE_LEFT_DISPLAY, ZV_SUCCESS, {1920, 1080}},
        {ZV_DEVICE_RIGHT_DISPLAY, ZV_SUCCESS, {1920, 1080}},
        {ZV_DEVICE_RGB_CAMERA, ZV_SUCCESS, {1280, 720}},
        {ZV_DEVICE_LEFT_GRAYSCALE_CAMERA, ZV_SUCCESS, {640, 480}},
        {ZV_DEVICE_MAGNETIC, ZV_UNSUPPORTED, {0, 0}},  // a pose, no picture
        {6, ZV_INVALID_ARGUMENT, {0, 0}},
        {-1, ZV_INVALID_ARGUMENT, {0, 0}},
    };
    for (const Case& c : cases) {
        ZVResolution resolution{0, 0};
        EXPECT_EQ(ZVHMDGetEyeResolution(hmd, c.device, &resolution), c.result) << "device " << c.device;
        EXPECT_EQ(resolution.width, c.resolution.width);
        EXPECT_EQ(resolution.height, c.resolution.height);
    }
    ZVFov4f coord{}, magnitudes{};
    ASSERT_EQ(ZVHMDGetEyeFovInCoord(hmd, ZV_DEVICE_LEFT_DISPLAY, &coord), ZV_SUCCESS);
    ASSERT_EQ(ZVHMDGetEyeFov(hmd, ZV_DEVICE_LEFT_DISPLAY, &magnitudes), ZV_SUCCESS);
    // In this form the tangents are signed, so left lies below right and bottom below top.
    EXPECT_LT(coord.left_tan, coord.right_tan);
    EXPECT_LT(coord.bottom_tan, coord.top_tan);
    // 21.75 and 12.5 degree half-angles.
    EXPECT_NEAR(coord.right_tan, std::tan(21.75 * M_PI / 180), 1e-4);
    // The tangent of 12.5 degrees is about 0.2217.
    EXPECT_NEAR(coord.top_tan, std::tan(12.5 * M_PI / 180), 1e-4);
    // The other form gives sizes without direction: a left tangent of about -0.399 comes back as
    // 0.399.
    EXPECT_FLOAT_EQ(magnitudes.left_tan, -coord.left_tan);
    EXPECT_FLOAT_EQ(magnitudes.bottom_tan, -coord.bottom_tan);
    // The camera exists on this model, as its resolution above shows, yet this call takes it as an
    // invalid argument.
    EXPECT_EQ(ZVHMDGetEyeFov(hmd, ZV_DEVICE_LEFT_GRAYSCALE_CAMERA, &magnitudes), ZV_INVALID_ARGUMENT);
}

TEST_F(HmdTest, ALighterModelLacksTheCameras) {
    ASSERT_TRUE(Reset("Plover"));
    const uint64_t hmd = MakeHmd();
    ZVResolution resolution{};
    ZVMat4f pose{};
    ZVDistortionParams params{};
    EXPECT_EQ(ZVHMDGetEyeResolution(hmd, ZV_DEVICE_RGB_CAMERA, &resolution), ZV_UNSUPPORTED);
    EXPECT_EQ(ZVHMDGetEyePoseFromHead(hmd, ZV_DEVICE_RIGHT_GRAYSCALE_CAMERA, &pose), ZV_UNSUPPORTED);
    EXPECT_EQ(ZVHMDGetCameraDistortionParams(hmd, ZV_DEVICE_RGB_CAMERA, &params), ZV_UNSUPPORTED);
    // The magnetic sensor is there on this model too, and it has a pose even though it has no
    // picture.
    EXPECT_EQ(ZVHMDGetEyePoseFromHead(hmd, ZV_DEVICE_MAGNETIC, &pose), ZV_SUCCESS);
}

TEST_F(HmdTest, CameraIntrinsicsFollowResolutionAndFieldOfView) {
    const uint64_t hmd = MakeHmd();
    ZVMat3f k{};
    ASSERT_EQ(ZVHMDGetCameraIntrinsicMatrix(hmd, ZV_DEVICE_RGB_CAMERA, &k), ZV_SUCCESS);
    // A symmetric frustum puts the principal point at the picture's centre.
    EXPECT_NEAR(k.column2.X, 640, 0.01);
    // Half the height of 720, as the horizontal centre 640 is half of 1280.
    EXPECT_NEAR(k.column2.Y, 360, 0.01);
    // The focal length in pixels is the width divided by the sum of the left and right tangents:
    // 1280 / 1.40042 is about 914.0.
    EXPECT_NEAR(k.column0.X, 1280 / (2 * 0.70021), 0.05);
    EXPECT_FLOAT_EQ(k.column2.Z, 1);
    // No skew between the axes.
    EXPECT_FLOAT_EQ(k.column1.X, 0);
    ZVDistortionParams params{};
    ASSERT_EQ(ZVHMDGetCameraDistortionParams(hmd, ZV_DEVICE_LEFT_GRAYSCALE_CAMERA, &params), ZV_SUCCESS);
    EXPECT_EQ(params.cameraModel, ZV_CAMERA_MODEL_FISHEYE);
    // Intrinsics are for cameras; a display is refused although it has a resolution and a field of
    // view.
    EXPECT_EQ(ZVHMDGetCameraIntrinsicMatrix(hmd, ZV_DEVICE_LEFT_DISPLAY, &k), ZV_UNSUPPORTED);
}

TEST(GlassesProfileTest, BrokenProfilesAreRefusedWithAReason) {
    const std::string base = R"({"name":"X","deviceType":1,"features":[1],"controller":{"kind":"phone"},
        "devices":{"LEFT_DISPLAY":{"resolution":[4,4],"fov":{"left":-1,"right":1,"top":1,"bottom":-1}},
                   "RIGHT_DISPLAY":{"resolution":[4,4],"fov":{"left":-1,"right":1,"top":1,"bottom":-1}}}})";
    // The base must parse first. Otherwise the edited versions could fail for a reason that has
    // nothing to do with their edit.
    ASSERT_TRUE(GlassesProfile::Parse(base));
    struct Case {
        std::string from, to;
    } cases[] = {
        {R"("features":[1])", R"("features":[11])"},
        {R"("kind":"phone")", R"("kind":"joystick")"},
        {R"("LEFT_DISPLAY")", R"("NOSE")"},
        {R"("resolution":[4,4])", R"("resolution":[0,4])"},
        {R"("left":-1,"right":1)", R"("left":1,"right":-1)"},
        {R"("deviceType":1,)", ""},
        {R"(}}})", "}}"},
    };
    for (const Case& c : cases) {
        std::string text = base;
        // Replaces the first match only, so the resolution and field-of-view edits break just the
        // left display. Each text to replace must occur in the base, since replace throws when
        // find returns npos. The last edit turns the four closing braces into three and leaves the
        // JSON unfinished.
        text.replace(text.find(c.from), c.from.size(), c.to);
        std::string error;
        EXPECT_FALSE(GlassesProfile::Parse(text, &error)) << c.to;
        EXPECT_FALSE(error.empty()) << c.to;
    }
}

TEST(GlassesProfileTest, TheShippedProfilesLoad) {
    for (const char* name : {"Kestrel", "Plover"}) {
        std::string error;
        auto profile = GlassesProfile::Load(GlassesProfile::DefaultFolder() / (std::string(name) + ".json"), &error);
        ASSERT_TRUE(profile) << error;
        // The name inside the profile must equal the file name it was loaded by.
        EXPECT_EQ(profile->name, name);
        // One second divided by 60 is 16,666,666.67 nanoseconds, and the fraction is dropped.
        EXPECT_EQ(profile->FramePeriodNanos(), 16'666'666u);
    }
}

}  // namespace
}  // namespace zvsim::testing
