/*
 * Takes ZVDevice and its subsystem through their life against simulated glasses: made,
 * initialised, paused, resumed, destroyed and initialised again. The tests check the order of
 * library calls, what queries answer in each state, and the thread on which work and events
 * arrive. Wear notices come on the main thread, key and brightness events on the library's
 * callback thread, and brightness levels are written on a worker. Checks on such results therefore
 * follow RunUntil or WaitForCallbacks. Listeners are added to events that outlive the test body,
 * so they are removed before the locals they write to go away.
 */
#include "sdk/core/ZVDevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "engine/host/MainThread.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/errors/ZVNativeError.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"
#include "zvapi/DeviceState.h"

namespace dirudu {
namespace {

using engine::LogType;
using Names = std::vector<std::string>;

class ZVDeviceTest : public testing::DeviceFixture {
protected:
    // Dereferences without a check, so it needs the subsystem to exist; it does even before the
    // first Init.
    static ZVDeviceSubsystem& Device() { return *ZVDevice::Subsystem(); }

    // What a static event of the device raised, and on which threads.
    template <class T>
    struct Heard {
        // Events may be added on another thread than the one that looks at them. Size() takes the
        // lock and can be polled meanwhile; Values and Threads are read directly, which the tests
        // do after removing the handler.
        std::mutex Lock;
        std::vector<T> Values;
        std::vector<std::thread::id> Threads;
        void Add(T value) {
            std::lock_guard lock(Lock);
            Values.push_back(value);
            // Pushed under the same lock as the value, so Threads[i] is the thread that delivered
            // Values[i].
            Threads.push_back(std::this_thread::get_id());
        }
        std::size_t Size() {
            std::lock_guard lock(Lock);
            return Values.size();
        }
    };
};

TEST_F(ZVDeviceTest, InitHandsOverTheActivityAndStartsTheGlassesInOrderOnce) {
    ASSERT_NE(ZVDevice::Subsystem(), nullptr) << "made before the first Init";
    EXPECT_FALSE(Device().IsAvailable());
    EXPECT_TRUE(Sim().Calls().empty()) << "made, not started";
    ZVDevice::Init();
    // The order matters: the activity is handed over before any glasses object is made, both
    // callbacks are set between create and start so that no early notice is missed, and the HMD
    // comes last.
    EXPECT_EQ(CallNames(), (Names{"ZVSDKInitSetAndroidActivity", "ZVGlassesControlCreate",
                                  "ZVGlassesControlSetGlassesWearingCallback", "ZVGlassesControlSetNotifyQuitAppCallback",
                                  "ZVGlassesControlStart", "ZVHMDCreate"}));
    {
        // Held while the simulation's state is inspected, and released at the end of the block,
        // before the device is used again.
        auto lock = Sim().Lock();
        zvsim::detail::DeviceState& state = Sim().state();
        EXPECT_EQ(state.activity, Activity().Activity().Ref().get()) << "the activity's raw reference";
        const zvsim::detail::GlassesControlObject* control = state.glassesControls.Find(Device().NativeGlassesHandler());
        ASSERT_NE(control, nullptr);
        // The wearing callback is registered with 1 as its user value, the quit callback with
        // null.
        EXPECT_EQ(control->wearUser, 1u);
        EXPECT_EQ(control->quitUser, nullptr);
    }
    EXPECT_TRUE(Device().IsAvailable());
    // Cleared so that the empty list below speaks for the second Init alone.
    Sim().ClearCalls();
    ZVDevice::Init();
    EXPECT_TRUE(Sim().Calls().empty()) << "initialised once";
}

TEST_F(ZVDeviceTest, AFailedInitIsKeptAndRethrownWithoutTheLibrary) {
    // The second argument leaves the glasses unplugged, which makes the start step of Init fail.
    ASSERT_TRUE(Glasses("Kestrel", false));
    std::string first;
    try {
        ZVDevice::Init();
        FAIL() << "unplugged glasses initialised";
    } catch (const ZVGlassesConnectError& error) {
        first = error.what();
    }
    EXPECT_EQ(first, "[NativeGlassesController] Start: Glasses connect error!");
    EXPECT_FALSE(Device().IsAvailable());
    // With the glasses plugged in a real retry could succeed, so getting the same error again
    // shows that the first result was kept.
    Sim().Plug();
    Sim().ClearCalls();
    try {
        ZVDevice::Init();
        FAIL() << "a second Init retried";
    } catch (const ZVGlassesConnectError& error) {
        EXPECT_EQ(error.what(), first);
    }
    EXPECT_TRUE(Sim().Calls().empty());
}

TEST_F(ZVDeviceTest, QueriesAnswerOnlyWhileTheDeviceIsAvailable) {
    ASSERT_NE(ZVDevice::Subsystem(), nullptr);
    ZVDeviceSubsystem& device = Device();
    NativeFov4f fov;
    bool read = false;
    // One list serves three states: not initialised, paused and stopped. The lambdas capture
    // device, fov and read by reference, so these must live as long as the list.
    const std::vector<std::pair<const char*, std::function<void()>>> queries = {
        {"TemperatureLevel", [&] { device.TemperatureLevel(); }},
        {"GetDeviceType", [&] { device.GetDeviceType(); }},
        {"IsFeatureSupported", [&] { device.IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_RGB_CAMERA); }},
        {"GetDeviceResolution", [&] { device.GetDeviceResolution(NativeDevice::LEFT_DISPLAY); }},
        {"GetEyeFov", [&] { device.GetEyeFov(NativeDevice::LEFT_DISPLAY, fov); }},
        {"GetDeviceDistortion", [&] { device.GetDeviceDistortion(NativeDevice::RGB_CAMERA); }},
        {"GetDeviceIntrinsicMatrix", [&] { device.GetDeviceIntrinsicMatrix(NativeDevice::RGB_CAMERA); }},
        {"GetEyeProjectMatrix", [&] { device.GetEyeProjectMatrix(read, 0.1f, 100.0f); }},
        {"GetDevicePoseFromHead", [&] { device.GetDevicePoseFromHead(NativeDevice::LEFT_DISPLAY); }},
    };
    const auto expectAllRefused = [&](const char* state) {
        for (const auto& [name, query] : queries) {
            try {
                query();
                // ADD_FAILURE does not return, so the remaining queries are still tried after one
                // that wrongly answers.
                ADD_FAILURE() << name << " answered while " << state;
            } catch (const ZVGlassesNotAvailbleError& error) {
                EXPECT_STREQ(error.what(), "Device is not available.") << name;
            }
        }
        // Brightness stands outside the list because it reports an unavailable device by -1
        // instead of throwing.
        EXPECT_EQ(device.GetBrightness(), -1) << state;
    };
    expectAllRefused("not yet initialised");
    ZVDevice::Init();
    EXPECT_EQ(device.GetDeviceType(), ZVDeviceType::ZelvoKestrel);
    EXPECT_TRUE(device.IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_TRACKING_6DOF));
    EXPECT_FALSE(device.IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_CONTROLLER_6DOF));
    EXPECT_EQ(device.GetDeviceResolution(NativeDevice::RGB_CAMERA), NativeResolution(1280, 720));
    device.GetEyeFov(NativeDevice::LEFT_DISPLAY, fov);
    EXPECT_FLOAT_EQ(fov.left_tan, -0.39896f);
    EXPECT_EQ(device.GetDeviceDistortion(NativeDevice::RGB_CAMERA).cameraModel, ZVCameraModel::ZV_CAMERA_MODEL_RADIAL);
    EXPECT_EQ(device.GetDeviceDistortion(NativeDevice::LEFT_DISPLAY).distortParams1, 0.0f) << "no camera: zeros";
    EXPECT_GT(device.GetDeviceIntrinsicMatrix(NativeDevice::RGB_CAMERA)(0, 0), 0.0f);
    EXPECT_NEAR(device.GetDevicePoseFromHead(NativeDevice::RIGHT_DISPLAY).position.x, 0.032f, 1e-6f);
    device.GetEyeProjectMatrix(read, 0.1f, 100.0f);
    // The flag is an output: it started as false and is set by the projection query on an
    // available device.
    EXPECT_TRUE(read);
    EXPECT_EQ(device.TemperatureLevel(), GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL);
    EXPECT_EQ(device.GetBrightness(), 4);
    // The same error type also comes from an available device when the eye asked for is not a
    // display, so catching it does not prove that the device is paused or stopped.
    EXPECT_THROW(device.GetEyeFov(NativeDevice::RGB_CAMERA, fov), ZVGlassesNotAvailbleError);
    ZVDevice::Pause();
    expectAllRefused("paused");
    Sim().ClearCalls();
    // Unlike the queries, setting a level while paused does not throw; it is dropped, and no
    // library call is recorded.
    device.SetBrightness(1);
    ZVDevice::Pause();  // already paused
    EXPECT_TRUE(Sim().Calls().empty());
    // Resume alone brings the answers back; no second Init is needed after a pause.
    ZVDevice::Resume();
    EXPECT_EQ(device.GetDeviceType(), ZVDeviceType::ZelvoKestrel);

    ZVDevice::Destroy();
    expectAllRefused("stopped");
    const std::uint64_t first = device.NativeGlassesHandler();
    // A session made anew initialises the device again and gets fresh glasses objects.
    ZVDevice::Init();
    EXPECT_TRUE(device.IsAvailable());
    EXPECT_NE(device.NativeGlassesHandler(), first);
}

TEST_F(ZVDeviceTest, DestroyingARunningSessionDestroysEveryGlassesObjectItMade) {
    // The glasses objects alive in the library, by kind.
    const auto alive = [] {
        auto lock = Sim().Lock();
        const zvsim::detail::DeviceState& state = Sim().state();
        // The order is HMDs, glasses controls, key events: {1, 1, 0} means one HMD, one control
        // and no key event left over.
        return std::vector<std::size_t>{state.hmds.size(), state.glassesControls.size(), state.keyEvents.size()};
    };
    // The second run shows that destroying a session leaves the device able to start again, with
    // new objects that are destroyed in their turn.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the first session" : "a session made anew");
        engine::Ref<ZVSessionBehaviour> session = MakeSession();
        ASSERT_TRUE(RunUntil([] { return Manager().sessionState() == SessionState::Running; }));
        EXPECT_EQ(alive(), (std::vector<std::size_t>{1, 1, 0}));
        // The component is disabled (the device paused) before it is destroyed.
        engine::Object::DestroyImmediate(session->sceneObject());
        ASSERT_EQ(Manager().sessionState(), SessionState::Destroyed);
        EXPECT_EQ(alive(), (std::vector<std::size_t>{0, 0, 0}));
        // The call log is not cleared between the runs, so the count is cumulative: 1 after the
        // first, 2 after the second.
        EXPECT_EQ(Sim().CountCalls("ZVGlassesControlStop"), static_cast<std::size_t>(run + 1));
    }
}

TEST_F(ZVDeviceTest, BrightnessIsSetOnTheWorkerInTheOrderAsked) {
    ZVDevice::Init();
    // The worker is busy: the levels wait for it, and SetBrightness returns meanwhile.
    std::promise<void> busy;
    // The action shares ownership of the flag and of the future's state. If the assertion below
    // ends the test early, both are still valid on the worker, and destroying the promise makes
    // the future ready, which releases the wait.
    auto started = std::make_shared<std::atomic<bool>>(false);
    AsyncTaskExecuter::Instance().RunAction([done = busy.get_future().share(), started] {
        started->store(true);
        done.wait();
    });
    // The worker must already be inside the blocking action, or the zero count below would say
    // nothing about levels waiting behind it.
    ASSERT_TRUE(RunUntil([&] { return started->load(); }));
    // The join returns while the worker is still blocked, which proves that SetBrightness does not
    // wait for the library. The levels come from a thread other than the main one.
    std::thread([] {
        Device().SetBrightness(2);
        Device().SetBrightness(6);
    }).join();
    EXPECT_EQ(Sim().CountCalls("ZVGlassesControlSetBrightness"), 0u);
    busy.set_value();
    ASSERT_TRUE(RunUntil([] { return Sim().CountCalls("ZVGlassesControlSetBrightness") == 2; }));
    // The order shows in the final level: 2 then 6 ends at 6, the reverse would end at 2.
    ASSERT_TRUE(RunUntil([] { return Device().GetBrightness() == 6; }));
    EXPECT_NE(ThreadOf("ZVGlassesControlSetBrightness"), std::this_thread::get_id());
    // Unchecked: the library refuses a level out of range, which nobody hears of.
    Device().SetBrightness(9);
    ASSERT_TRUE(RunUntil([] { return Sim().CountCalls("ZVGlassesControlSetBrightness") == 3; }));
    // The third call reached the library, yet the level is still the 6 set before.
    EXPECT_EQ(Device().GetBrightness(), 6);
}

TEST_F(ZVDeviceTest, TemperaturesIdentifierAndSerialComeFromTheGlassesControl) {
    EXPECT_EQ(ZVDeviceSubsystemExtension::GetGlassesID(ZVDevice::Subsystem().get()), "") << "not initialised";
    ZVDevice::Init();
    const ZVDeviceSubsystem* device = ZVDevice::Subsystem().get();
    using Position = NativeGlassesTemperaturePosition;
    EXPECT_EQ(ZVDeviceSubsystemExtension::GetTemprature(device, Position::TEMPERATURE_POSITION_GLASSES_FOREHEAD), 38);
    Sim().SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE, 57);
    EXPECT_EQ(ZVDeviceSubsystemExtension::GetTemprature(device, Position::TEMPERATURE_POSITION_GLASSES_TEMPLE), 57);
    // A failed read gives -1, while the paused device below gives 0, so a caller can tell the two
    // apart.
    Sim().InjectFailure("ZVGlassesControlGetTemperatureData", ZV_FAILURE);
    EXPECT_EQ(ZVDeviceSubsystemExtension::GetTemprature(device, Position::TEMPERATURE_POSITION_GLASSES_TEMPLE), -1);
    // The whole 64-byte buffer: the text, then NULs.
    const auto text = [](const std::string& buffer) { return buffer.substr(0, buffer.find('\0')); };
    EXPECT_EQ(ZVDeviceSubsystemExtension::GetGlassesID(device).size(), 64u);
    EXPECT_EQ(text(ZVDeviceSubsystemExtension::GetGlassesID(device)), "ZVK-7F3A19C2");
    EXPECT_EQ(text(ZVDeviceSubsystemExtension::GetGlassesSN(device)), "ZV80900534X");
    ZVDevice::Pause();
    EXPECT_EQ(ZVDeviceSubsystemExtension::GetTemprature(device, Position::TEMPERATURE_POSITION_GLASSES_FOREHEAD), 0);
    EXPECT_EQ(ZVDeviceSubsystemExtension::GetGlassesSN(device), "");

    // Glasses without a serial number: 64 NULs, which cut at the first one is the empty text.
    ZVDevice::Reset();
    // The model is chosen between Reset and Init: a device that is already initialised ignores a
    // further Init and would go on with the earlier glasses.
    ASSERT_TRUE(Glasses("Plover"));
    ZVDevice::Init();
    // The count has to be given, as a literal would end at its first NUL. 64 NULs from an
    // available device are not equal to the empty string that an unavailable one returns, so a
    // caller has to cut the text before testing it for emptiness.
    EXPECT_EQ(ZVDeviceSubsystemExtension::GetGlassesSN(ZVDevice::Subsystem().get()), std::string(64, '\0'));
    EXPECT_EQ(text(ZVDeviceSubsystemExtension::GetGlassesSN(ZVDevice::Subsystem().get())), "");
    EXPECT_EQ(text(ZVDeviceSubsystemExtension::GetGlassesID(ZVDevice::Subsystem().get())), "ZVP-21B04E77");
}

TEST_F(ZVDeviceTest, WearNoticesReachEveryListenerOnTheMainThread) {
    ZVDevice::Init();
    // The same notices are gathered from two static events, the device's and the session
    // manager's; both must carry the same values in the same order.
    Heard<GlassesEventType> device, session;
    const ZVEvent<GlassesEventType>::Handler onDevice([&](GlassesEventType e) { device.Add(e); });
    const ZVEvent<GlassesEventType>::Handler onSession([&](GlassesEventType e) { session.Add(e); });
    ZVDevice::OnGlassesStateChanged += onDevice;
    ZVSessionManager::OnGlassesStateChanged += onSession;
    // Status 1 means put on; 0 and 2 both mean put off. With the SetWearing(false) that follows,
    // the five notices are on, off, off, on, off, hence three "put off" logs and two "put on".
    for (int status : {1, 0, 2, 1}) ZVDeviceSubsystem::OnGlassesWear(Device().NativeGlassesHandler(), status, 1);
    Sim().SetWearing(false);  // through the library's thread
    // Notices are passed on to the main thread, so nothing can be checked until RunUntil has let
    // it work through them.
    ASSERT_TRUE(RunUntil([&] { return session.Size() == 5; }));
    // The events are static and the handlers refer to locals of this test, so they must be taken
    // off before it returns.
    ZVDevice::OnGlassesStateChanged -= onDevice;
    ZVSessionManager::OnGlassesStateChanged -= onSession;
    using E = GlassesEventType;
    const std::vector<E> expected{E::PutOn, E::PutOff, E::PutOff, E::PutOn, E::PutOff};
    EXPECT_EQ(device.Values, expected);
    EXPECT_EQ(session.Values, expected);
    for (std::thread::id thread : device.Threads) EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVDevice] Glasses put off"), 3);
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVDevice] Glasses put on"), 2);
}

TEST_F(ZVDeviceTest, KeyAndBrightnessEventsComeOnTheLibrarysThreadOnceRegistered) {
    ZVDevice::Init();
    Heard<ZVKeyEventInfo> keys;
    Heard<int> values;
    Heard<ZVBrightnessKEYEvent> brightnessKeys;
    const ZVEvent<ZVKeyEventInfo>::Handler onKey([&](ZVKeyEventInfo e) { keys.Add(e); });
    const ZVEvent<int>::Handler onValue([&](int v) { values.Add(v); });
    const ZVEvent<ZVBrightnessKEYEvent>::Handler onBrightnessKey([&](ZVBrightnessKEYEvent k) { brightnessKeys.Add(k); });
    // Adding listeners does not by itself connect to the library: the key sent next goes unheard
    // until RegisGlassesControllerExtraCallbacks has run.
    Device().AddKeyEventListener(onKey);
    Device().AddEventListener(onValue);
    Device().AddEventListener(onBrightnessKey);

    Sim().SendKeyEvent(ZV_KEY_TYPE_MULTI_KEY, ZV_KEY_FUNCTION_CLICK, 1);
    Sim().WaitForCallbacks();
    EXPECT_EQ(keys.Size(), 0u) << "not registered yet";

    Device().RegisGlassesControllerExtraCallbacks();
    Sim().SendKeyEvent(ZV_KEY_TYPE_MULTI_KEY, ZV_KEY_FUNCTION_DOUBLE_CLICK, 3);
    Sim().WaitForCallbacks();
    // The event is still raised when one of its fields can't be read. Here the type is known, the
    // function falls back to NONE and the parameter to 0, although 4 was sent.
    Sim().InjectFailure("ZVGlassesControlKeyEventGetFunction", ZV_FAILURE);
    Sim().SendKeyEvent(ZV_KEY_TYPE_MULTI_KEY, ZV_KEY_FUNCTION_LONG_PRESS, 4);
    Sim().WaitForCallbacks();
    // A failure on the type leaves the function and the parameter at their defaults too, though
    // only the type's call was made to fail.
    Sim().InjectFailure("ZVGlassesControlKeyEventGetType", ZV_FAILURE);
    Sim().SendKeyEvent(ZV_KEY_TYPE_MULTI_KEY, ZV_KEY_FUNCTION_LONG_PRESS, 4);
    // One press is heard three ways: as a key event with parameter 5, as the new level 5, and as
    // ZV_BRIGHTNESS_KEY_UP.
    Sim().PressBrightnessKey(true);
    Sim().WaitForCallbacks();
    // Removed after the wait, so that the four events are in and the lists can be read without the
    // lock.
    Device().RemoveKeyEventListener(onKey);
    Device().RemoveEventListener(onValue);
    Device().RemoveEventListener(onBrightnessKey);

    const std::vector<ZVKeyEventInfo> expected{
        {ZVKeyType::MULTI_KEY, ZVKeyFunction::DOUBLE_CLICK, 3},
        {ZVKeyType::MULTI_KEY, ZVKeyFunction::NONE, 0},
        {ZVKeyType::NONE, ZVKeyFunction::NONE, 0},
        {ZVKeyType::INCREASE_KEY, ZVKeyFunction::INCREASE_BRIGHTNESS, 5},
    };
    EXPECT_EQ(keys.Values, expected);
    EXPECT_EQ(values.Values, std::vector<int>{5});
    EXPECT_EQ(brightnessKeys.Values, std::vector<ZVBrightnessKEYEvent>{ZVBrightnessKEYEvent::ZV_BRIGHTNESS_KEY_UP});
    for (std::thread::id thread : keys.Threads) EXPECT_EQ(thread, Sim().CallbackThreadId());

    // Paused: nothing to register with.
    ZVDevice::Pause();
    Device().RegisGlassesControllerExtraCallbacks();
    // A count of one also shows that the registration made while the device was available gave no
    // warning.
    EXPECT_EQ(Logs.Count(LogType::Warning, "[Warning][ZVDevice] Can not regist event when glasses disconnect..."), 1);
}

}  // namespace
}  // namespace dirudu
