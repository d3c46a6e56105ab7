/*
 * Drives the static functions of ZVDeviceSubsystemExtension against the simulated library, with
 * the device initialised, paused or absent. A test brings the device into a state through
 * ZVDevice, sets the glasses' side through Sim().enterprise() or makes a library call fail with
 * InjectFailure, then compares what Ext returns. Two tests involve a second thread: one reads the
 * status text from two threads at once, the other receives light intensity reports on the
 * library's callback thread and so has to wait for them before it checks.
 */
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "zvapi/SimEnterprise.h"

namespace dirudu {
namespace {

using Ext = ZVDeviceSubsystemExtension;

class ZVDeviceSubsystemExtensionTest : public testing::DeviceFixture {
protected:
    // Borrowed, not owned: the raw pointer is good only as long as the subsystem it was taken
    // from.
    static const ZVDeviceSubsystem* Device() { return ZVDevice::Subsystem().get(); }
    // Cuts a fixed-size buffer at its first NUL. Without a NUL, find gives npos and substr returns
    // the buffer whole.
    static std::string Text(const std::string& buffer) { return buffer.substr(0, buffer.find('\0')); }
};

TEST_F(ZVDeviceSubsystemExtensionTest, WhileUnavailableEveryReadIsNeutralAndTheLibraryIsNotAsked) {
    ZVDevice::Init();
    ZVDevice::Pause();
    // Init and Pause have made calls of their own; they are dropped so that the empty list checked
    // after the loop speaks for the calls in the loop alone.
    Sim().ClearCalls();
    for (const ZVDeviceSubsystem* device : {Device(), static_cast<const ZVDeviceSubsystem*>(nullptr)}) {
        SCOPED_TRACE(device ? "paused" : "no device");
        EXPECT_EQ(Ext::GetTemprature(device, NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_TEMPLE), 0);
        EXPECT_EQ(Ext::GetDuty(device), -1);
        // The unavailable answer is a 3D mode, whereas a failed query on an available device gives
        // TwoD_1080.
        EXPECT_EQ(Ext::GetMode(device), NativeGlassesMode::ThreeD_1080);
        EXPECT_EQ(Ext::GetVersion(device), "");
        EXPECT_EQ(Ext::GetGlassesID(device), "");
        EXPECT_EQ(Ext::GetGlassesSN(device), "");
        EXPECT_EQ(Ext::GetGlassesStatus(device), "");
        EXPECT_EQ(Ext::GetLightIntensityState(device), 0);
        EXPECT_FALSE(Ext::SetLightIntensityState(device, 1));
        // These three return nothing, so the empty call list after the loop is the evidence that
        // they stopped short of the library.
        Ext::SetDuty(device, 10);
        Ext::SetMode(device, NativeGlassesMode::TwoD_1080);
        Ext::SetLoggerTrigger(device);
    }
    EXPECT_TRUE(Sim().Calls().empty());
    // The camera switch and the IPD are asked whatever the state.
    Sim().enterprise().SetRgbCameraEnabled(false);
    EXPECT_FALSE(Ext::IsRGBCameraEnable(Device()));
    EXPECT_TRUE(Ext::SetEyeIPD(Device(), 61));
    EXPECT_EQ(Sim().enterprise().EyeIpd(), 61);
}

TEST_F(ZVDeviceSubsystemExtensionTest, ReadsAndWritesReachTheGlasses) {
    ZVDevice::Init();
    Sim().enterprise().SetVersion("FW 3.0");
    EXPECT_EQ(Ext::GetVersion(Device()).size(), 128u) << "the whole buffer";
    EXPECT_EQ(Text(Ext::GetVersion(Device())), "FW 3.0");
    Ext::SetMode(Device(), NativeGlassesMode::ThreeD_540);
    EXPECT_EQ(Ext::GetMode(Device()), NativeGlassesMode::ThreeD_540);
    Ext::SetDuty(Device(), 70);
    EXPECT_EQ(Ext::GetDuty(Device()), 70);
    Ext::SetLoggerTrigger(Device());
    EXPECT_EQ(Sim().enterprise().LogTriggers(), 1);

    // Failures: a neutral value, for the temperature distinct from the unavailable one.
    Sim().InjectFailure("ZVGlassesControlGetTemperatureData", ZV_FAILURE);
    EXPECT_EQ(Ext::GetTemprature(Device(), NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD), -1);
    Sim().InjectFailure("ZVGlassesControlGetDuty", ZV_FAILURE);
    EXPECT_EQ(Ext::GetDuty(Device()), -1);
    Sim().InjectFailure("ZVGlassesControlGet2D3DMode", ZV_FAILURE);
    EXPECT_EQ(Ext::GetMode(Device()), NativeGlassesMode::TwoD_1080);
    Sim().InjectFailure("ZVHMDIsSensorEnabled", ZV_FAILURE);
    // With the switch off, the true read next can come only from the failed call. The failure is
    // used up by that one call, so the second read gives the real false.
    Sim().enterprise().SetRgbCameraEnabled(false);
    EXPECT_TRUE(Ext::IsRGBCameraEnable(Device())) << "a failed call counts as enabled";
    EXPECT_FALSE(Ext::IsRGBCameraEnable(Device()));
}

TEST_F(ZVDeviceSubsystemExtensionTest, AShorterStatusTextCarriesNothingOfTheLongerOneBefore) {
    ZVDevice::Init();
    Sim().enterprise().SetGlassesStatus("7211 IC: link training failed on lane 2");
    // Compared without Text(): the status comes back already cut to its length, unlike the
    // version's 128 characters. Anything left of these 39 characters behind the 11 of the next
    // text would make that comparison fail.
    EXPECT_EQ(Ext::GetGlassesStatus(Device()), "7211 IC: link training failed on lane 2");
    Sim().enterprise().SetGlassesStatus("7211 IC: ok");
    EXPECT_EQ(Ext::GetGlassesStatus(Device()), "7211 IC: ok");
    Sim().InjectFailure("ZVGlassesControlGet7211ICStatus", ZV_FAILURE);
    EXPECT_EQ(Ext::GetGlassesStatus(Device()), "");
}

TEST_F(ZVDeviceSubsystemExtensionTest, ConcurrentStatusReadsEachGetAWholeText) {
    ZVDevice::Init();
    // A text cut short or cleared by the other thread's read would differ from 900 letters in
    // length or content.
    Sim().enterprise().SetGlassesStatus(std::string(900, 'a'));
    std::atomic<bool> torn{false};
    std::thread other([&] {
        for (int i = 0; i < 200; ++i)
            if (Ext::GetGlassesStatus(Device()) != std::string(900, 'a')) torn = true;
    });
    for (int i = 0; i < 200; ++i)
        if (Ext::GetGlassesStatus(Device()) != std::string(900, 'a')) torn = true;
    // Joined before the flag is read, so the result covers the 200 reads of each thread.
    other.join();
    EXPECT_FALSE(torn.load());
}

TEST_F(ZVDeviceSubsystemExtensionTest, LightIntensityReportsReachTheListenersOnTheLibraryThread) {
    // The handler writes the list on the library's thread while the test reads it on its own.
    std::mutex lock;
    std::vector<std::pair<int, std::thread::id>> heard;
    const auto handler = ZVEvent<int>::Handler([&](int value) {
        std::lock_guard guard(lock);
        heard.emplace_back(value, std::this_thread::get_id());
    });
    // Before Init there is nothing to register with: the call logs a warning and returns.
    Ext::RegisGlassesIntensityCallback(Device());
    EXPECT_EQ(Logs.CountStartingWith(engine::LogType::Warning, "[Warning][ZVDevice] Can not regist event"), 1);

    ZVDevice::Init();
    Ext::AddLightIntensityEventListener(handler);
    Ext::RegisGlassesIntensityCallback(Device());
    EXPECT_TRUE(Ext::SetLightIntensityState(Device(), 1));
    EXPECT_EQ(Ext::GetLightIntensityState(Device()), 1);
    Sim().enterprise().SetLightIntensity(321);
    // The report arrives on another thread; removing the listener without this wait could lose the
    // 321.
    Sim().WaitForCallbacks();
    Ext::RemoveLightIntensityEventListener(handler);
    // Sent after the removal, so the list must still hold one entry.
    Sim().enterprise().SetLightIntensity(5);
    Sim().WaitForCallbacks();
    std::lock_guard guard(lock);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, 321);
    EXPECT_EQ(heard[0].second, Sim().CallbackThreadId());
}

}  // namespace
}  // namespace dirudu
