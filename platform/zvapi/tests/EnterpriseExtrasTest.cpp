/*
 * Checks the simulated glasses' extra controls: version text, display mode, duty, log trigger, eye
 * distance, status text, light reports and the RGB camera switch. The tests set a value on one
 * side, through the library call or sim().enterprise(), and read it on the other. Refused
 * arguments are tried between a good write and its read, to show that the earlier value survives.
 * Light reports come back through a callback into the log that the fixture sets up.
 */
#include <algorithm>
#include <cstring>

#include "SimulatorTestSupport.h"
#include "zvapi/SimEnterprise.h"

namespace zvsim::testing {
namespace {

// OnLight is a plain function and can capture nothing, and its user pointer is itself under test,
// so it finds the log through this global. SetUp points it at the running test's m_Log before a
// callback can be registered.
CallbackLog* g_Light = nullptr;
void OnLight(uint64_t handle, int32_t value, void* user) {
    g_Light->Add("light", handle, value, reinterpret_cast<uint64_t>(user));
}

class EnterpriseExtrasTest : public SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        g_Light = &m_Log;
        ASSERT_EQ(ZVGlassesControlCreate(&m_Control), ZV_SUCCESS);
        ASSERT_EQ(ZVHMDCreate(&m_Hmd), ZV_SUCCESS);
    }

    CallbackLog m_Log;
    uint64_t m_Control = 0;
    uint64_t m_Hmd = 0;
};

TEST_F(EnterpriseExtrasTest, VersionModeDutyAndLogTriggerKeepTheirValues) {
    char version[128];
    // Filled with 'x' so that zeros found later must have been written by the call. "FW 9.1" has 6
    // characters, so bytes 6 to 127 have to be zero.
    std::memset(version, 'x', sizeof version);
    sim().enterprise().SetVersion("FW 9.1");
    ASSERT_EQ(ZVGlassesControlGetVersion(m_Control, version, sizeof version), ZV_SUCCESS);
    EXPECT_STREQ(version, "FW 9.1");
    EXPECT_TRUE(std::all_of(version + 6, version + sizeof version, [](char c) { return c == 0; }));

    int32_t mode = 0;
    ASSERT_EQ(ZVGlassesControlGet2D3DMode(m_Control, &mode), ZV_SUCCESS);
    EXPECT_EQ(mode, ZV_GLASSES_MODE_3D_1080);
    EXPECT_EQ(ZVGlassesControlSet2D3DMode(m_Control, ZV_GLASSES_MODE_2D_1080), ZV_SUCCESS);
    // Mode 4 is refused, and the read below still gives the 2D mode set before it.
    EXPECT_EQ(ZVGlassesControlSet2D3DMode(m_Control, 4), ZV_INVALID_ARGUMENT);
    ASSERT_EQ(ZVGlassesControlGet2D3DMode(m_Control, &mode), ZV_SUCCESS);
    EXPECT_EQ(mode, ZV_GLASSES_MODE_2D_1080);

    int32_t duty = -1;
    EXPECT_EQ(ZVGlassesControlSetDuty(m_Control, 80), ZV_SUCCESS);
    // 101 is out of range and leaves the 80 in place.
    EXPECT_EQ(ZVGlassesControlSetDuty(m_Control, 101), ZV_INVALID_ARGUMENT);
    ASSERT_EQ(ZVGlassesControlGetDuty(m_Control, &duty), ZV_SUCCESS);
    EXPECT_EQ(duty, 80);

    // Writing 0 is accepted but triggers nothing, so the count after 0 and 1 is 1.
    EXPECT_EQ(ZVGlassesControlSetLogTrigger(m_Control, 0), ZV_SUCCESS);
    EXPECT_EQ(ZVGlassesControlSetLogTrigger(m_Control, 1), ZV_SUCCESS);
    EXPECT_EQ(sim().enterprise().LogTriggers(), 1);

    EXPECT_EQ(ZVHMDSetEyeIPD(m_Hmd, 66), ZV_SUCCESS);
    EXPECT_EQ(sim().enterprise().EyeIpd(), 66);
    EXPECT_EQ(ZVHMDSetEyeIPD(m_Control, 66), ZV_INVALID_ARGUMENT) << "a glasses control is not an HMD";

    // Comes last, because from here on calls on the same handle report the disconnect.
    sim().Unplug();
    EXPECT_EQ(ZVGlassesControlGetDuty(m_Control, &duty), ZV_GLASSES_DISCONNECT);
    EXPECT_EQ(ZVGlassesControlGetVersion(m_Control, version, sizeof version), ZV_GLASSES_DISCONNECT);
}

// The IC writes its text and a zero and leaves the rest of the buffer alone.
TEST_F(EnterpriseExtrasTest, TheStatusTextLeavesTheBufferAfterItsZero) {
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    sim().enterprise().SetGlassesStatus("short");
    ASSERT_EQ(ZVGlassesControlGet7211ICStatus(m_Control, 1, buffer, sizeof buffer), ZV_SUCCESS);
    EXPECT_STREQ(buffer, "short");
    // "short" fills bytes 0 to 4 and its zero byte 5, so byte 6 is the first that must stay
    // untouched.
    EXPECT_EQ(buffer[6], 'x');
    sim().enterprise().SetGlassesStatus("a text longer than the buffer");
    ASSERT_EQ(ZVGlassesControlGet7211ICStatus(m_Control, 1, buffer, sizeof buffer), ZV_SUCCESS);
    // A buffer of 16 holds 15 characters and the zero.
    EXPECT_EQ(std::string(buffer), "a text longer t") << "cut to fit with its zero";
    EXPECT_EQ(ZVGlassesControlGet7211ICStatus(m_Control, 0, buffer, sizeof buffer), ZV_INVALID_ARGUMENT);
}

TEST_F(EnterpriseExtrasTest, LightReportsReachTheCallbackOnTheLibraryThreadOnlyWhileSwitchedOn) {
    // Its address serves as the user pointer, which has to come back unchanged.
    int marker = 0;
    ASSERT_EQ(ZVGlassesControlSetLightIntensityCallback(m_Control, &OnLight, &marker), ZV_SUCCESS);
    // A report made while switched off is dropped, not kept: after switching on, the log holds the
    // 420 alone.
    sim().enterprise().SetLightIntensity(10);
    EXPECT_TRUE(m_Log.Take().empty()) << "reports are off";
    int32_t state = -1;
    EXPECT_EQ(ZVGlassesControlSetLightIntensityState(m_Control, 2), ZV_INVALID_ARGUMENT);
    ASSERT_EQ(ZVGlassesControlSetLightIntensityState(m_Control, 1), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesControlGetLightIntensityState(m_Control, &state), ZV_SUCCESS);
    EXPECT_EQ(state, 1);
    sim().enterprise().SetLightIntensity(420);
    auto entries = m_Log.Take();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, 420);
    EXPECT_EQ(entries[0].handle, m_Control);
    EXPECT_EQ(entries[0].user, reinterpret_cast<uint64_t>(&marker));
    EXPECT_EQ(entries[0].thread, sim().CallbackThreadId());

    // Reports are still switched on at this point, so the silence that follows comes from
    // destroying the control.
    ASSERT_EQ(ZVGlassesControlDestroy(m_Control), ZV_SUCCESS);
    sim().enterprise().SetLightIntensity(7);
    EXPECT_TRUE(m_Log.Take().empty()) << "a destroyed control hears nothing";
}

TEST_F(EnterpriseExtrasTest, TheRgbCameraSwitchIsReadThroughTheHmd) {
    // Starts as the opposite of the expected answer, so the call must really write it.
    bool enabled = false;
    ASSERT_EQ(ZVHMDIsSensorEnabled(m_Hmd, ZV_SENSOR_TYPE_RGB_CAMERA, &enabled), ZV_SUCCESS);
    EXPECT_TRUE(enabled);
    sim().enterprise().SetRgbCameraEnabled(false);
    ASSERT_EQ(ZVHMDIsSensorEnabled(m_Hmd, ZV_SENSOR_TYPE_RGB_CAMERA, &enabled), ZV_SUCCESS);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(ZVHMDIsSensorEnabled(m_Hmd, 2, &enabled), ZV_INVALID_ARGUMENT);
    ASSERT_TRUE(Reset("Kestrel"));
    EXPECT_TRUE(sim().enterprise().RgbCameraEnabled()) << "fresh at every reset";
}

}  // namespace
}  // namespace zvsim::testing
