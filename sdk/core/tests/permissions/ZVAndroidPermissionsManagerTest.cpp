/*
 * Drives the permissions manager against a simulated phone whose dialogs answer on a binder
 * looper, and checks the returned tasks and the captured log. The fixture makes a phone for each
 * of its tests; HoldAnswers blocks the looper so that a request stays open, and Answer unblocks it
 * and runs the follow-ups. The last two tests need no phone: one runs a host for the Linux editor,
 * the other checks the result type alone.
 */
#include "sdk/core/permissions/ZVAndroidPermissionsManager.h"

#include <gtest/gtest.h>

#include <future>

#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "foundation/tests/support/LogCapture.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/os/Looper.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {

using engine::LogType;
using Manager = ZVAndroidPermissionsManager;
constexpr const char* kAudio = "android.permission.RECORD_AUDIO";
constexpr const char* kCamera = "android.permission.CAMERA";

class ZVAndroidPermissionsManagerTest : public ::testing::Test {
protected:
    // The manager is reached through static calls, so it is reset here and again in TearDown to
    // keep one test's requests and cache from reaching the next.
    void SetUp() override {
        phone::PhoneOptions options;
        options.dataFolder = m_Folder.path / "phone";
        m_Phone = std::make_unique<phone::Phone>(options);
        Manager::Reset();
        DIRoraveUpdater::Initialize();
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT may leave the looper blocked; without this the Sync
        // below would wait for ever.
        if (m_Gate) m_Gate->set_value();
        m_Phone->BinderLooper().Sync();
        Manager::Reset();
        m_Phone.reset();
    }

    // Keeps the phone's dialogs from answering until Answer: a request stays open meanwhile.
    void HoldAnswers() {
        // Has to run before the request it should hold: the posted task occupies the looper, so
        // later posts queue behind it until the promise is set.
        auto gate = std::make_shared<std::promise<void>>();
        m_Gate = gate;
        m_Phone->BinderLooper().Post([opened = gate->get_future().share()] { opened.wait(); });
    }
    // Lets the phone's dialog answer and the follow-ups run on the main thread.
    void Answer() {
        if (m_Gate) m_Gate->set_value();
        // Emptied so that TearDown does not set the same promise again, which would throw
        // std::future_error.
        m_Gate.reset();
        // The looper goes first, so that what it passes to the main thread is already there when
        // the frames run.
        m_Phone->BinderLooper().Sync();
        Host.RunFrames(2);
    }

    // Members are destroyed in reverse order, so the host outlives the log capture, the folder and
    // the phone.
    engine::Host Host;
    testing::LogCapture Logs;
    engine::testing::TempFolder m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    // Non-null only between HoldAnswers and Answer; when it is null, Answer just syncs and runs
    // the frames.
    std::shared_ptr<std::promise<void>> m_Gate;
};

TEST_F(ZVAndroidPermissionsManagerTest, AHeldPermissionCompletesAtOnceAndLeavesTheKindIdle) {
    // The first flag is the answer to runtime permissions, the second the answer to screen
    // capture.
    m_Phone->Control().SetPermissionAnswers(true, true);
    auto first = Manager::RequestPermission(kAudio);
    ASSERT_NE(first, nullptr);
    Answer();
    ASSERT_TRUE(first->IsComplete());
    ASSERT_TRUE(Manager::IsPermissionGranted(kAudio));

    // No Answer follows this request, so the task can only be complete if the call itself
    // completed it.
    auto held = Manager::RequestPermission(kAudio);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->IsComplete()) << "the service is not asked";
    EXPECT_EQ(held->Result().ToString(), std::string("Name:") + kAudio + " GrantResult:True\n");
    // Had the request for the held permission stayed recorded as open, this one would be refused
    // with null.
    EXPECT_NE(Manager::RequestPermission(kCamera), nullptr) << "still idle";
}

TEST_F(ZVAndroidPermissionsManagerTest, ASecondRequestWhileOneIsOpenGetsNothing) {
    m_Phone->Control().SetPermissionAnswers(false, true);
    HoldAnswers();
    auto first = Manager::RequestPermission(kAudio);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager::RequestPermission(kCamera), nullptr);
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "Attempted to make simultaneous Android permissions requests."), 1);
    bool heard = false;
    first->ThenAction([&](const AndroidPermissionsRequestResult& result) {
        heard = true;
        EXPECT_FALSE(result.IsAllGranted());
        // The refused camera request was not merged into the open one: the result names the
        // microphone permission alone.
        EXPECT_EQ(result.PermissionNames, std::vector<std::string>{kAudio});
    });
    Answer();
    EXPECT_TRUE(heard) << "a denial completes the task normally";
    EXPECT_NE(Manager::RequestPermission(kCamera), nullptr) << "a new request works afterwards";
}

// The service may only answer what was asked: another name leaves the request open.
TEST_F(ZVAndroidPermissionsManagerTest, AResultForAnotherPermissionIsIgnored) {
    m_Phone->Control().SetPermissionAnswers(false, true);
    HoldAnswers();
    auto task = Manager::GetInstance().RequestAndroidPermission(kAudio);
    ASSERT_NE(task, nullptr);
    // Called straight from the test while the real dialog is still held, which puts a wrong name
    // against an open request.
    Manager::GetInstance().OnPermissionGranted(kCamera);
    EXPECT_FALSE(task->IsComplete());
    EXPECT_EQ(Logs.CountStartingWith(LogType::Error, "AndroidPermissionsManager received a result for a permission not requested"), 1);
    Answer();
    ASSERT_TRUE(task->IsComplete());
    EXPECT_FALSE(task->Result().IsAllGranted()) << "the real answer, a denial";

    // The name is right this time but no request is open any more, which is logged with a
    // different message from the mismatch above.
    Manager::GetInstance().OnPermissionGranted(kAudio);
    EXPECT_EQ(Logs.Count(LogType::Error, std::string("AndroidPermissionsManager received an unexpected permissions result ") + kAudio), 1);
}

TEST_F(ZVAndroidPermissionsManagerTest, AGrantedScreenCaptureIsCachedAndADenialIsNot) {
    m_Phone->Control().SetPermissionAnswers(true, false);
    HoldAnswers();
    auto denied = Manager::RequestScreenCapture();
    ASSERT_NE(denied, nullptr);
    EXPECT_EQ(Manager::RequestScreenCapture(), nullptr) << "one open at a time";
    Answer();
    ASSERT_TRUE(denied->IsComplete());
    EXPECT_TRUE(denied->Result().IsNull());

    m_Phone->Control().SetPermissionAnswers(true, true);
    auto granted = Manager::RequestScreenCapture();
    ASSERT_NE(granted, nullptr) << "a denial caches nothing";
    Answer();
    ASSERT_TRUE(granted->IsComplete());
    ASSERT_FALSE(granted->Result().IsNull());
    EXPECT_EQ(Logs.Count(LogType::Log, "AndroidPermissionsManager OnScreenCaptureGranted: granted=True, mediaProjection=True"), 1);

    // The phone would now deny, so a result equal to the granted one can only come from the cache.
    m_Phone->Control().SetPermissionAnswers(true, false);
    auto cached = Manager::RequestScreenCapture();
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(cached->IsComplete());
    EXPECT_EQ(cached->Result(), granted->Result());
    EXPECT_EQ(Logs.Count(LogType::Log, "AndroidPermissionsManager RequestScreenCapture: cache=True"), 1);

    // The cached request completed at once and left nothing open, so this denial has no request to
    // belong to.
    Manager::GetInstance().OnScreenCaptureDenied();
    EXPECT_EQ(Logs.Count(LogType::Error, "AndroidPermissionsManager received an unexpected screencapture result"), 1);
}

TEST_F(ZVAndroidPermissionsManagerTest, RuntimeAndScreenCaptureRequestsAreIndependent) {
    // No Answer comes between the two requests, so a lock shared by both kinds would make the
    // second return null.
    m_Phone->Control().SetPermissionAnswers(true, true);
    EXPECT_NE(Manager::RequestPermission(kAudio), nullptr);
    EXPECT_NE(Manager::RequestScreenCapture(), nullptr);
    Answer();
}

TEST(ZVAndroidPermissionsManagerOffAndroidTest, EveryPermissionCountsAsGranted) {
    engine::HostOptions options;
    options.platform = engine::RuntimePlatform::LinuxEditor;
    engine::Host host(options);
    Manager::Reset();
    EXPECT_TRUE(Manager::IsPermissionGranted(kCamera));
    auto task = Manager::RequestPermission(kCamera);
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->IsComplete() && task->Result().IsAllGranted());
}

TEST(AndroidPermissionsRequestResultTest, AllGrantedNeedsBothListsAndEveryGrant) {
    using Result = AndroidPermissionsRequestResult;
    // A missing list is not a grant, even if the other list holds only true, while two empty lists
    // count as all granted because no entry is refused.
    const struct {
        Result result;
        bool allGranted;
    } cases[] = {
        {Result(std::vector<std::string>{"a", "b"}, std::vector<bool>{true, false}), false},
        {Result(std::vector<std::string>{"a", "b"}, std::vector<bool>{true, true}), true},
        {Result(std::vector<std::string>{}, std::vector<bool>{}), true},
        {Result(std::nullopt, std::vector<bool>{true}), false},
        {Result(std::vector<std::string>{"a"}, std::nullopt), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result.IsAllGranted(), c.allGranted) << c.result.ToString();
    EXPECT_EQ(cases[0].result.ToString(), "Name:a GrantResult:True\nName:b GrantResult:False\n");
}

}  // namespace
}  // namespace dirudu
