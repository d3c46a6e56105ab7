#include <mutex>
#include <thread>

#include "../AndroidTestSupport.h"
#include "android/bridges/ILGESwivelStateListener.h"
#include "android/bridges/NativeDisplayHelper.h"
#include "android/bridges/NativeDisplayManagerHelper.h"
#include "android/bridges/NativeLGESwivelStateCallback.h"
#include "phone/JavaException.h"
#include "phone/PhoneControl.h"
#include "phone/app/SystemBridges.h"

namespace dirudu {
namespace {

class Recorder : public NativeDisplayHelper::IDisplayListener, public ILGESwivelStateListener {
public:
    explicit Recorder(std::string name, std::vector<std::string>* shared) : m_Name(std::move(name)), m_Shared(shared) {}
    void OnDisplayChanged() override { Add("display"); }
    void OnSwivelStateChanged(int state) override { Add("swivel " + std::to_string(state)); }
    std::size_t Count() const {
        std::lock_guard lock(s_Lock);
        return m_Count;
    }

private:
    void Add(const std::string& what) {
        std::lock_guard lock(s_Lock);
        ++m_Count;
        if (m_Shared != nullptr) m_Shared->push_back(m_Name + ": " + what);
    }
    static std::mutex s_Lock;
    std::string m_Name;
    std::vector<std::string>* m_Shared;
    std::size_t m_Count = 0;
};
std::mutex Recorder::s_Lock;

class DisplayListenersTest : public testing::AndroidFixture {
protected:
    void StartSwivelPhone() {
        m_PhoneOptions.systemFeatures.insert(phone::kSwivelFeature);
        Start();
    }
    void Sync() { Phone().Sync(); }
};

TEST_F(DisplayListenersTest, ADisplayListenerIsRegisteredOnceAndHearsEachChange) {
    Start();
    std::vector<std::string> heard;
    Recorder listener("a", &heard);
    NativeDisplayHelper::RegisterDisplayListener(&listener);
    NativeDisplayHelper::RegisterDisplayListener(&listener);
    EXPECT_EQ(Phone().Bridges().DisplayListeners(), 1u);
    EXPECT_EQ(NativeDisplayHelper::RegisteredCount(), 1u);

    ASSERT_TRUE(Phone().Control().SetDisplaySize(2400, 1080));
    Sync();
    EXPECT_EQ(heard, (std::vector<std::string>{"a: display"}));
    EXPECT_TRUE(RunUntil(
        [&] { return Log().CountContaining(engine::LogType::Log, "[NativeDisplayListener] onDisplayChanged") == 1; }));

    NativeDisplayHelper::UnregisterDisplayListener(&listener);
    NativeDisplayHelper::UnregisterDisplayListener(&listener);
    EXPECT_EQ(Phone().Bridges().DisplayListeners(), 0u);
    ASSERT_TRUE(Phone().Control().SetDisplaySize(1080, 2400));
    Sync();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(DisplayListenersTest, SwivelListenersHearEachReportOnceInOrderWhileAnyIsRegistered) {
    StartSwivelPhone();
    std::vector<std::string> heard;
    Recorder first("first", &heard);
    Recorder second("second", &heard);
    NativeDisplayManagerHelper::RegisterLGESwivelStateListener(&first);
    NativeDisplayManagerHelper::RegisterLGESwivelStateListener(&first);
    NativeDisplayManagerHelper::RegisterLGESwivelStateListener(&second);
    EXPECT_TRUE(Phone().Bridges().SwivelCallbackRegistered());

    const int swiveled = NativeDisplayManagerHelper::SWIVEL_SWIVELED();
    EXPECT_EQ(swiveled, phone::SwivelStates::SWIVEL_SWIVELED);
    EXPECT_EQ(NativeDisplayManagerHelper::NON_SWIVEL_END(), phone::SwivelStates::NON_SWIVEL_END);
    ASSERT_TRUE(Phone().Control().ChangeSwivel(swiveled));
    Sync();
    EXPECT_EQ(NativeDisplayManagerHelper::GetSwivelState(), swiveled);
    EXPECT_EQ(heard, (std::vector<std::string>{"first: swivel 4", "second: swivel 4"}));

    NativeDisplayManagerHelper::UnregisterLGESwivelStateListener(&first);
    EXPECT_TRUE(Phone().Bridges().SwivelCallbackRegistered()) << "the second still listens";
    NativeDisplayManagerHelper::UnregisterLGESwivelStateListener(&second);
    EXPECT_FALSE(Phone().Bridges().SwivelCallbackRegistered());
    EXPECT_FALSE(NativeLGESwivelStateCallback::IsNativeListenerRegistered());
    ASSERT_TRUE(Phone().Control().ChangeSwivel(phone::SwivelStates::SWIVEL_END));
    Sync();
    EXPECT_EQ(heard.size(), 2u);

    // A later first registration installs a new proxy and the callback again.
    NativeDisplayManagerHelper::RegisterLGESwivelStateListener(&second);
    ASSERT_TRUE(Phone().Control().ChangeSwivel(phone::SwivelStates::SWIVEL_START));
    Sync();
    EXPECT_EQ(heard.back(), "second: swivel 2");
    NativeDisplayManagerHelper::UnregisterLGESwivelStateListener(&second);
}

TEST_F(DisplayListenersTest, APhoneWithoutTheSwivelScreenHasNoDisplayManager) {
    Start();
    EXPECT_THROW(NativeDisplayManagerHelper::GetSwivelState(), phone::JavaException);
    EXPECT_FALSE(Phone().Control().ChangeSwivel(phone::SwivelStates::SWIVEL_START));
    EXPECT_FALSE(Phone().Control().Apply(R"({"event":"swivel","state":2})"));
}

TEST_F(DisplayListenersTest, ReportsWhileListenersComeAndGoAreSafe) {
    StartSwivelPhone();
    Recorder steady("steady", nullptr);
    Recorder coming("coming", nullptr);
    NativeDisplayManagerHelper::RegisterLGESwivelStateListener(&steady);
    std::thread reports([&] {
        for (int i = 0; i < 200; ++i) Phone().Control().ChangeSwivel(i % 6);
    });
    for (int i = 0; i < 200; ++i) {
        NativeDisplayManagerHelper::RegisterLGESwivelStateListener(&coming);
        NativeDisplayManagerHelper::UnregisterLGESwivelStateListener(&coming);
    }
    reports.join();
    Sync();
    EXPECT_GT(steady.Count(), 0u);
    EXPECT_EQ(NativeLGESwivelStateCallback::ListenerCount(), 1u);
    NativeDisplayManagerHelper::UnregisterLGESwivelStateListener(&steady);
}

}  // namespace
}  // namespace dirudu
