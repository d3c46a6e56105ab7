#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>
#include <memory>
#include <string>

#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/VendorServices.h"
#include "engine/app/LogType.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AgoraHttpsPostData.h"
#include "framework/events/CallbackUtil.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/PhoneControl.h"
#include "phone/app/AccountService.h"
#include "vendor/im/ImClient.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/engine/AgoraLocalization.h"
#include "apps/share/engine/AgoraServer.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu::sharetest {

inline constexpr const char* kSoundAppId = "d1r0d0a9e5c24f6b";
inline constexpr const char* kRestKey = "rest-key-of-the-test";
inline constexpr const char* kRestSecret = "rest-secret-of-the-test";
inline constexpr const char* kFriendToken = "token-of-the-friend-0002";
inline constexpr const char* kFriendId = "zv-10002";

// Glasses that answer the share check's headers.
class Glasses : public ZVDeviceSubsystem {
public:
    bool IsAvailable() const override { return true; }
    int GetBrightness() const override { return 0; }
    void SetBrightness(int) override {}
    int ReadTemperature(NativeGlassesTemperaturePosition) const override { return 0; }
    std::string ReadGlassesID() const override { return "GLASSES-1"; }

protected:
    ZVDeviceType ReadDeviceType() const override { return ZVDeviceType::ZelvoPlover; }
};

// The simulated phone signed in as zv-10001, the shipped loopback services with the sign-in routes,
// the messaging server and the channel relay on 127.0.0.1, and the companion rows pointing at them.
// The SDK logger writes Info lines, so tests can read what it logged.
class ShareServicesFixture : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The account manager and the invitations outlive a test: an earlier test's token would
        // sign this one's phone in at the services, which refuse it, and its invitations would
        // merge with this one's.
        AccountManager::Instance().Reset();
        ShareDataController::Instance().Reset();
        // An earlier test's live message ended the messaging wrapper's offline backlog for the run.
        ShareIMSDK::Reset();
        // The recent contacts in memory belong to the account's address, which every test shares:
        // an earlier test's would merge with this one's, whose folder has no file of them.
        AgoraLocalization::Reset();
        std::string error;
        ASSERT_TRUE(m_Http.LoadRoutes(&error)) << error;
        Start(true);
        m_Vendor.AddAccount(m_Http, Phone().Account().Token(), "zv-10001", "demo@dirudu.example");
        m_Vendor.AddAccount(m_Http, kFriendToken, kFriendId, "friend@dirudu.example");
        m_Vendor.AddRoutes(m_Http);
        ASSERT_TRUE(m_Http.Start());
        ASSERT_TRUE(m_Vendor.Start());
        SetRow(SharedSettings::k_Domain, m_Http.GetBaseUrl());
        SetRow(SharedSettings::k_AgoraAppId, kSoundAppId);
        SetRow(SharedSettings::k_AgoraCustomerKey, kRestKey);
        SetRow(SharedSettings::k_AgoraCustomerSecret, kRestSecret);
        ASSERT_TRUE(SharedSettings::Instance());
        CallbackUtil::Init();  // the account manager's answers come through it
        ShareIMSDK::SetServer("127.0.0.1", m_Vendor.ImPort());
        ZVDebugger::SetLogHelper(std::make_shared<ZVDebugger::DefaultLogHelper>());
        ZVDebugger::SetLogLevel(LogLevel::Info);
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& line : Log().Lines()) std::printf("log: %s\n", line.Message.c_str());
        ZVDebugger::SetLogLevel(LogLevel::Warning);
        // The messaging wrapper is process-wide: a client left signed in to this test's server
        // would keep a later test's sign-in from starting.
        ShareIMSDK::UnInit();
        SettingsFixture::TearDown();
        m_Vendor.Stop();
        m_Http.Stop();
    }

    // The life of channel tokens the services sign; a test suite may shorten it.
    static inline std::int64_t s_ChannelTokenSeconds = 3600;

    static VendorServices::Options VendorOptions() {
        VendorServices::Options options;
        options.ChannelTokenSeconds = s_ChannelTokenSeconds;
        options.SigningSecret = "signing secret of the share tests";
        options.ImAppId = 1400000001;
        options.SoundAppId = kSoundAppId;
        options.RestKey = kRestKey;
        options.RestSecret = kRestSecret;
        return options;
    }
    void SetRow(const std::string& name, const std::string& value) { Phone().Control().SetCompanionSetting(name, value); }

    // Frames until the condition holds, the services' threads working meanwhile; the limit only
    // keeps a hang from holding the suite, as a loaded machine's services are slow, not wrong.
    bool Until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Phone().Sync();
            Host().Step(1.0f / 60.0f);
            std::this_thread::yield();
        }
        return true;
    }
    // At most maxFrames frames: for a wait whose end need not come.
    bool Until(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            Phone().Sync();
            Host().Step(1.0f / 60.0f);
            std::this_thread::yield();
        }
        return condition();
    }
    // Whether any log line holds the text.
    int LinesWith(const std::string& text) {
        return Log().CountContaining(engine::LogType::Log, text) + Log().CountContaining(engine::LogType::Warning, text) +
               Log().CountContaining(engine::LogType::Error, text);
    }

    // The share's answer to joining its screen-share channel, once it came.
    std::optional<bool> JoinShareScreen(AgoraEngine& share) {
        std::optional<bool> result;
        share.JoinChannelShareScreen([&](bool ok) { result = ok; });
        EXPECT_TRUE(Until([&] { return result.has_value(); }));
        return result;
    }

    // Another user's messaging client, signed in with its own signature; what it receives is kept.
    std::unique_ptr<vendor::ImClient> SignedInPeer(const std::string& bearer, const std::string& userId,
                                                   std::vector<vendor::ImMessage>& received) {
        std::optional<std::string> signature;
        AgoraServer::Instance().GetLoginIMSig(bearer, [&](const std::string& sig) { signature = sig; });
        EXPECT_TRUE(Until([&] { return signature.has_value(); }));
        auto client = std::make_unique<vendor::ImClient>();
        vendor::ImConfig config;
        config.ConfigFolder = (m_Folder / ("im-" + userId) / "config").string();
        config.LogFolder = (m_Folder / ("im-" + userId) / "log").string();
        config.ServerPort = m_Vendor.ImPort();
        client->Init(1400000001, config);
        client->SetRecvNewMsgCallback([&received](const std::vector<vendor::ImMessage>& messages, const std::string&) {
            received.insert(received.end(), messages.begin(), messages.end());
        });
        std::optional<int> code;
        client->Login(userId, signature.value_or(""), [&](int c, const std::string&, const std::string&, const std::string&) { code = c; });
        EXPECT_TRUE(Until([&] {
            client->Poll();
            return code.has_value();
        }));
        EXPECT_EQ(code, vendor::kImOk);
        return client;
    }

    ServicesServer m_Http;
    VendorServices m_Vendor{VendorOptions()};
};

}  // namespace dirudu::sharetest
