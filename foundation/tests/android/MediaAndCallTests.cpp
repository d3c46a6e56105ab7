#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/android/media/IPhoneCallListener.h"
#include "foundation/android/media/NativeMedia.h"
#include "foundation/android/media/NativeMediaActionHelper.h"
#include "foundation/android/media/NativePhoneCallHelper.h"
#include "foundation/android/media/NativePhoneCallReceiver.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeResources.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/tests/android/BridgeTestSupport.h"
#include "phone/PhoneControl.h"
#include "phone/app/Telephony.h"

namespace dirudu::testing {
namespace {

class MediaAndCallTest : public PhoneFixture {
protected:
    size_t LogLines(const std::string& line)
    {
        auto lines = Phone().Log().Lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(MediaAndCallTest, MediaStoreUriIsReadAgainEachTime)
{
    const phone::JavaClass& cls = NativeMedia::NativeClass();
    EXPECT_EQ(&NativeMedia::NativeClass(), &cls);
    phone::JavaObject first = NativeMedia::EXTERNAL_CONTENT_URI();
    phone::JavaObject second = NativeMedia::EXTERNAL_CONTENT_URI();
    EXPECT_NE(first, second);
    EXPECT_EQ(NativeUri(first).ToString(), "content://media/external/images/media");
    EXPECT_EQ(NativeUri(second).ToString(), NativeUri(first).ToString());
}

TEST_F(MediaAndCallTest, ShutterSoundHelperIsMadeAndInitialisedOnce)
{
    NativeMediaActionHelper& helper = NativeMediaActionHelper::Instance();
    EXPECT_EQ(&NativeMediaActionHelper::Instance(), &helper);
    EXPECT_EQ(LogLines("I/MediaActionHelper: init"), 1u);

    int32_t shutter = NativeActivity::GetResources().GetIdentifier("kaca", "raw", NativeActivity::GetPackageName());
    helper.Play(shutter, 0.2f);
    auto lines = Phone().Log().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("I/MediaActionHelper: play ", 0) == 0 && line.find("volume 0.2") != std::string::npos;
    }));

    // A new phone gets a new helper, initialised again.
    StartPhone();
    NativeMediaActionHelper::Instance().Play(shutter, 0.2f);
    EXPECT_EQ(LogLines("I/MediaActionHelper: init"), 1u);
}

class RecordingCallListener : public IPhoneCallListener {
public:
    void OnIncomingCallStart(const std::string& number, int64_t) override { Add("incoming start " + number); }
    void OnOutgoingCallStart(const std::string& number, int64_t) override { Add("outgoing start " + number); }
    void OnIncomingCallEnd(const std::string& number, int64_t start, int64_t end) override
    {
        Add("incoming end " + number + (end >= start ? "" : " (end before start)"));
    }
    void OnOutgoingCallEnd(const std::string& number, int64_t, int64_t) override { Add("outgoing end " + number); }
    void OnMissCall(const std::string& number, int64_t) override { Add("missed " + number); }

    bool WaitFor(size_t count)
    {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_Events.size() >= count; });
    }
    std::vector<std::string> Events()
    {
        std::lock_guard lock(m_Mutex);
        return m_Events;
    }
    std::vector<std::thread::id> Threads()
    {
        std::lock_guard lock(m_Mutex);
        return m_Threads;
    }

private:
    void Add(std::string event)
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Events.push_back(std::move(event));
            m_Threads.push_back(std::this_thread::get_id());
        }
        m_Changed.notify_all();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Events;
    std::vector<std::thread::id> m_Threads;
};

TEST_F(MediaAndCallTest, CallEventsReachTheListenerUntilItIsCleared)
{
    RecordingCallListener listener;
    NativePhoneCallReceiver::SetPhoneCallListener(&listener);
    NativePhoneCallHelper helper;

    Phone().Control().SetCallState("5550100", phone::CallState::Ringing);
    helper.AcceptRingingCall();
    helper.EndCall();
    Phone().Control().SetCallState("5550111", phone::CallState::Ringing);
    Phone().Control().SetCallState("5550111", phone::CallState::Idle);
    ASSERT_TRUE(listener.WaitFor(4));
    ASSERT_TRUE(Phone().Sync());
    EXPECT_EQ(listener.Events(),
              (std::vector<std::string>{"incoming start 5550100", "incoming end 5550100", "incoming start 5550111",
                                        "missed 5550111"}));
    for (std::thread::id thread : listener.Threads()) EXPECT_NE(thread, std::this_thread::get_id());

    NativePhoneCallReceiver::SetPhoneCallListener(nullptr);
    EXPECT_FALSE(Phone().Phonecalls().HasListener());
    Phone().Control().SetCallState("5550122", phone::CallState::Ringing);
    Phone().Control().SetCallState("5550122", phone::CallState::Idle);
    ASSERT_TRUE(Phone().Sync());
    EXPECT_EQ(listener.Events().size(), 4u);
}

} // namespace
} // namespace dirudu::testing
