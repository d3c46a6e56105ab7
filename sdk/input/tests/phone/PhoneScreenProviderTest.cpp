/*
 * Drives a screen provider against a simulated phone and checks what reaches a bound receiver.
 * Records arrive by two routes: polled in each host frame on the test's own thread, or pushed by
 * the Android side on another thread. A test creates a provider, binds a recording receiver and
 * touches the simulated controller, then either runs host frames or waits on the receiver. Two
 * further tests cover the tool that makes the provider and the remembered screen resolution.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "foundation/tests/support/LogCapture.h"
#include "phone/JavaClass.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/android/BytesObject.h"
#include "phone/app/PhoneScreen.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/display/ISystemButtonStateReceiver.h"
#include "sdk/core/display/SystemButtonState.h"
#include "sdk/input/phone/SystemButtonDataReceiver.h"
#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"
#include "sdk/input/phone/ZVPhoneDisplayReplayceTool.h"
#include "sdk/input/phone/ZVPhoneScreen.h"

namespace dirudu {
namespace {

// What a receiver got, and on which thread; waited for without sleeping.
class RecordingReceiver : public ISystemButtonStateReceiver {
public:
    // Both vectors grow under one lock, so entry i of the threads always belongs to entry i of the
    // states.
    void OnDataReceived(const SystemButtonState& state) override {
        {
            std::lock_guard lock(m_Lock);
            m_States.push_back(state);
            m_Threads.push_back(std::this_thread::get_id());
        }
        // Notified after the lock is released, so a woken waiter does not at once block on it
        // again.
        m_Changed.notify_all();
    }
    // Returns false if fewer than count records have come after ten seconds. The predicate is
    // tested before the first wait, so records that arrived before the call count too, and
    // spurious wakeups are ignored.
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(m_Lock);
        return m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_States.size() >= count; });
    }
    // Hands out a copy, so a test can index it while another thread is still appending.
    std::vector<SystemButtonState> States() {
        std::lock_guard lock(m_Lock);
        return m_States;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(m_Lock);
        return m_Threads;
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<SystemButtonState> m_States;
    std::vector<std::thread::id> m_Threads;
};

// A provider that also hands the Android side the SDK's receiver, so the view pushes its records.
class PushedProvider : public ZVDefaultPhoneScreenProvider {
public:
    // The receiver gets only a weak pointer and so does not keep the provider alive. The provider
    // itself must be owned by a shared_ptr, or weak_from_this yields an empty pointer.
    phone::JavaObject CreateAndroidDataProxy() override {
        return phone::JavaObject(
            std::make_shared<SystemButtonDataReceiver>(SystemButtonDataReceiver::SdkInterface, weak_from_this()));
    }
    // Puts nothing in place of the base's step. The test of this provider runs no host frames
    // either, so its records can come only by the push.
    void OnPreUpdate() override {}
};

// A simulated phone in a fresh folder, a host and the SDK's updater.
class PhoneScreenProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // The random suffix gives each test its own data folder, so nothing is left over from an
        // earlier one.
        m_Folder = std::filesystem::temp_directory_path() / ("sdk-input-phone-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
        DIRoraveUpdater::Initialize();
        // The tests count an Info line in the captured log, so that level has to be on; TearDown
        // sets Warning again.
        ZVDebugger::SetLogLevel(LogLevel::Info);
    }
    void TearDown() override {
        ZVDebugger::SetLogLevel(LogLevel::Warning);
        // The phone goes before its data folder is deleted. The error_code overload keeps a failed
        // deletion from throwing out of TearDown.
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    phone::PhoneScreen& Screen() { return m_Phone->Screen(); }
    static phone::ControllerButtons Buttons(bool app, bool touch, bool home, float x, float y) {
        phone::ControllerButtons buttons;
        buttons.app = app;
        buttons.touch = touch;
        buttons.home = home;
        buttons.x = x;
        buttons.y = y;
        return buttons;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Host m_Host;
    testing::LogCapture m_Logs;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
};

TEST_F(PhoneScreenProviderTest, TheDefaultProviderShowsTheSdkViewAndReportsItsStateEveryFrame) {
    auto provider = ZVPhoneScreenProviderBase::Create<ZVDefaultPhoneScreenProvider>();
    RecordingReceiver receiver;
    provider->BindReceiver(&receiver);
    // Binding a receiver is enough to register the view, and does so exactly once.
    EXPECT_EQ(m_Logs.Count(engine::LogType::Log, "[Info][VirtualController] RegistFragment..."), 1);
    ASSERT_FALSE(ZVDefaultPhoneScreenProvider::VirtualDisplayFragment().IsNull());
    EXPECT_EQ(ZVDefaultPhoneScreenProvider::VirtualDisplayFragment(),
              Screen().CurrentController(phone::PhoneScreen::Controller::Sdk));

    // Nothing touched yet: nothing reported.
    m_Host.RunFrames(2);
    EXPECT_TRUE(receiver.States().empty());

    Screen().Touch(Buttons(true, false, true, 0.5f, -0.25f));
    m_Host.RunFrames(2);
    const std::vector<SystemButtonState> states = receiver.States();
    // One touch gives two records, because each frame reports the current state whether or not it
    // has changed.
    ASSERT_EQ(states.size(), 2u);
    // The array's order is app, touch, home, the same as the arguments of Buttons.
    EXPECT_EQ(states[1].buttons, (std::array<bool, 3>{true, false, true}));
    EXPECT_FLOAT_EQ(states[1].touch_x, 0.5f);
    EXPECT_FLOAT_EQ(states[1].touch_y, -0.25f);
    // Polling runs inside RunFrames on the calling thread, which is why this test needs no
    // WaitFor.
    EXPECT_EQ(receiver.Threads()[0], std::this_thread::get_id());

    // Showing the view again registers a new one.
    const phone::JavaObject first = ZVDefaultPhoneScreenProvider::VirtualDisplayFragment();
    provider->ResizeView(800, 600);
    EXPECT_NE(ZVDefaultPhoneScreenProvider::VirtualDisplayFragment(), first);

    // Released: no more polling.
    provider->Release();
    m_Host.RunFrames(2);
    EXPECT_EQ(receiver.States().size(), 2u);
}

TEST_F(PhoneScreenProviderTest, AProviderThatIsGoneIsNotPolledAnyMore) {
    // Declared outside the block so that it outlives the provider, which holds its address.
    RecordingReceiver receiver;
    {
        auto provider = ZVPhoneScreenProviderBase::Create<ZVDefaultPhoneScreenProvider>();
        provider->BindReceiver(&receiver);
        Screen().Touch(Buttons(false, true, false, 0, 0));
        m_Host.RunFrames(1);
    }
    // The provider's last owner went with the block and Release was not called. The one record is
    // from the frame inside the block; these two frames must add none.
    m_Host.RunFrames(2);
    EXPECT_EQ(receiver.States().size(), 1u);
}

TEST_F(PhoneScreenProviderTest, PushedRecordsAreDecodedOnTheAndroidSidesThreadAndShortOnesDropped) {
    auto provider = ZVPhoneScreenProviderBase::Create<PushedProvider>();
    RecordingReceiver receiver;
    provider->BindReceiver(&receiver);
    Screen().Touch(Buttons(false, true, true, -1, 1));
    // No frame is run; the touch alone sets off the push. The assertion stops the test here on a
    // timeout, before States()[0] is read from an empty vector.
    ASSERT_TRUE(receiver.WaitFor(1));
    EXPECT_EQ(receiver.States()[0].buttons, (std::array<bool, 3>{false, true, true}));
    EXPECT_FLOAT_EQ(receiver.States()[0].touch_x, -1);
    EXPECT_NE(receiver.Threads()[0], std::this_thread::get_id());

    // A record of ten bytes is refused where it arrives.
    auto proxy = std::make_shared<SystemButtonDataReceiver>(SystemButtonDataReceiver::SdkInterface, provider);
    auto shortRecord = m_Phone->Make<phone::BytesObject>("ai.zelvo.virtualcontroller.SystemButtonData",
                                                         phone::JavaBytes(10, 1));
    proxy->OnUpdate(phone::JavaObject(shortRecord));
    // The same entry point reached by name, with a string where a record belongs; it must be
    // dropped as well.
    proxy->Invoke("OnUpdate", {phone::JavaValue(std::string("not a record"))});
    // Counting before the Android side has caught up could miss a record still on its way and let
    // the check pass wrongly.
    ASSERT_TRUE(m_Phone->Sync());
    EXPECT_EQ(receiver.States().size(), 1u);

    // The receiver stops with its provider.
    provider->Release();
    Screen().Touch(Buttons(true, true, true, 0, 0));
    ASSERT_TRUE(m_Phone->Sync());
    EXPECT_EQ(receiver.States().size(), 1u);
}

TEST_F(PhoneScreenProviderTest, TheReplacementToolMakesTheDefaultProvider) {
    engine::Ref<ZVPhoneDisplayReplayceTool> tool =
        engine::SceneObject::Create("Tool")->AddComponent<ZVPhoneDisplayReplayceTool>();
    // The tool returns the interface type, so the cast below is needed to tell which class it
    // made. The log line shows that the view is already registered, though the test bound no
    // receiver.
    std::shared_ptr<ISystemButtonStateProvider> provider = tool->CreatePhoneScreenProvider();
    EXPECT_NE(dynamic_cast<ZVDefaultPhoneScreenProvider*>(provider.get()), nullptr);
    EXPECT_EQ(m_Logs.Count(engine::LogType::Log, "[Info][VirtualController] RegistFragment..."), 1);
}

TEST_F(PhoneScreenProviderTest, TheScreenSizeIsAskedOfAndroidOnlyTheFirstTime) {
    // A zero size marks the resolution as unknown, so the next read asks the phone for it.
    ZVPhoneScreen::SetResolution({0, 0});
    EXPECT_EQ(ZVPhoneScreen::Resolution(), engine::Vector2(1080, 2400));
    m_Phone->Control().SetDisplaySize(2400, 1080);
    // The display has turned, but the remembered size is still returned until it is cleared below.
    EXPECT_EQ(ZVPhoneScreen::Resolution(), engine::Vector2(1080, 2400));
    ZVPhoneScreen::SetResolution({0, 0});
    EXPECT_EQ(ZVPhoneScreen::Resolution(), engine::Vector2(2400, 1080));
    // A size that is set takes the place of the phone's, which is still 2400 by 1080 here.
    ZVPhoneScreen::SetResolution({800, 600});
    EXPECT_EQ(ZVPhoneScreen::Resolution(), engine::Vector2(800, 600));
    // The resolution is static and outlives the fixture; clearing it keeps 800 by 600 out of later
    // tests.
    ZVPhoneScreen::SetResolution({0, 0});
}

}  // namespace
}  // namespace dirudu
