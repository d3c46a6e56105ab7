/*
 * Checks the blacklist lookup for shared addresses and the fetch of the share switches against
 * routes added to the fixture's own HTTP server. The first fixture brings up an engine, a web
 * mediator and a window; its Validate helper starts a check, waits for the log line that ends it
 * and reports whether the callback ran. The tests then tell the outcomes apart by the window's
 * collider, the count of sent frames, the log and the request count. The second fixture sets a
 * reply, lets a strategy fetch it and compares two static flags.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/report/RiskControl.h"
#include "apps/share/report/ShareStrategy.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "framework/account/AccountManager.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "home/shell/window/WidgetContent.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDevice.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu::sharetest {
namespace {

constexpr const char* kBlocked = "https://blocked.dirudu.example/";
constexpr const char* kAllowed = "https://allowed.dirudu.example/";

// A shared picture of one colour.
class Picture : public IVideoShareProvider {
public:
    Picture() {
        m_Texture = engine::Object::New<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
        m_Texture->Apply(false);
    }
    engine::Ref<engine::Texture> GetShareTexture() override { return m_Texture; }
    bool CopyShareVideo(const engine::Ref<engine::RenderTexture>& rt) override {
        engine::Graphics::Blit(m_Texture, rt);
        return true;
    }

private:
    engine::Ref<engine::Texture2D> m_Texture;
};

class RiskControlTest : public ShareServicesFixture {
protected:
    // The relay address and the device are in place before the engine component is added, and the
    // account is initialised before the wait for Finish. A fatal assertion here ends SetUp early;
    // GoogleTest then skips the test body but still runs TearDown.
    void SetUp() override {
        ShareServicesFixture::SetUp();
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        UseGlasses(true);
        MovableWidgetTemplates::Register();
        m_Web = std::make_shared<ScreenShareWebMediator>();
        FacadeRefer::ScreenShareFacade()->RegisterMediator(m_Web);
        // Every check the server gets, counted.
        RouteOptions open;
        open.Public = true;
        m_Http.AddRoute("POST", RiskControl::Api_ShareShield_Suffix,
                        [this](const ServiceRequest& request, ServiceResponse& response) {
                            ++m_Checks;
                            // With exceptions turned off, a malformed body yields a discarded
                            // value instead of a throw; is_object is then false, the address stays
                            // empty and the answer is 0.
                            const auto body = nlohmann::json::parse(request.Body, nullptr, false);
                            const std::string url = body.is_object() ? body.value("shareUrl", "") : "";
                            m_LastAuthorization = request.GetHeader("Authorization");
                            m_LastUser = body.is_object() ? body.value("userId", "") : "";
                            response.Body = std::string("{\"code\":200,\"data\":") + (url == kBlocked ? "1" : "0") + "}";
                        },
                        open);
        AccountManager::Instance().Init();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        ASSERT_TRUE(Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; }));
        // The share's pictures go out at the pace of this clock, which PushingFrame moves.
        m_Share->SetPushClock([this] { return m_Now; });
        // The window gets its content before Init and goes to the mediator after it. Its collider
        // ends up off, so a test that finds it on knows that the check switched it back.
        m_Window = engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)->GetComponent<MovableWidget>();
        auto entry = std::make_shared<AppInfo>("Browser", "ai.zelvo.browser");
        entry->url = kAllowed;
        m_Window->widgetContent = std::make_shared<WidgetContent>(entry);
        m_Window->Init();
        m_Web->SetMoveableWidget(m_Window);
        Collider()->SetEnabled(false);  // as while a share starts
    }
    void TearDown() override {
        // The engine goes first, before the mediator, the device and the services it was set up
        // with are taken away.
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        FacadeRefer::ScreenShareFacade()->RemoveMediator(ScreenShareWebMediator::NAME);
        ZVDevice::RegisterDescriptor(nullptr);
        ShareServicesFixture::TearDown();
    }
    // The lambda captures one device, so lookups return the same object until the next call. With
    // false a descriptor is still registered but returns a null pointer, which leads to the
    // "Device is not available." outcome.
    static void UseGlasses(bool present) {
        std::shared_ptr<ZVDeviceSubsystem> device;
        if (present) device = std::make_shared<Glasses>();
        ZVDevice::RegisterDescriptor([device] { return device; });
    }
    engine::Ref<engine::BoxCollider> Collider() { return m_Window->boxCollider(); }
    // A check's outcome: whether the callback ran, after the reply (or a few frames without one).
    bool Validate(const std::string& url, bool firstShare, const IVideoShareProvider* content, bool expectReply = true) {
        bool ran = false;
        // Log lines add up over a test, so the wait looks for one more than there were before this
        // check. Both endings count: with 1 status line and no device line beforehand, replies is
        // 1 and either kind of line brings the sum to 2.
        const int replies = LinesWith("RiskControl::ValidateBlacklist: StatusCode") + LinesWith("Device is not available.");
        RiskControl::ValidateBlacklist(url, firstShare, [&ran] { ran = true; }, content);
        const auto replied = [&] {
            return LinesWith("RiskControl::ValidateBlacklist: StatusCode") + LinesWith("Device is not available.") > replies;
        };
        // Without an expected reply there is no line to wait for, so the wait is cut short.
        // Neither wait is asserted: after a timeout the method still returns whatever ran holds.
        if (expectReply)
            Until(replied);
        else
            Until(replied, 20);
        Host().RunFrames(2);
        return ran;
    }
    std::uint32_t SentFrames() { return m_Share->RtcEngine()->GetStats().TxVideoFrames; }
    // A frame with a picture due: the push clock moves past the share's interval first.
    void PushingFrame() {
        m_Now += 35;
        Host().RunFrames(1);
    }
    std::int64_t m_Now = 0;
    // The result is optional, so comparing it with true fails both for false and for an empty
    // result.
    std::optional<bool> Create() { return JoinShareScreen(*m_Share); }

    engine::Ref<AgoraEngine> m_Share;
    std::shared_ptr<ScreenShareWebMediator> m_Web;
    engine::Ref<MovableWidget> m_Window;
    std::atomic<int> m_Checks{0};
    std::string m_LastAuthorization, m_LastUser;
};

// Two of the three calls carry the black-listed address, yet the server must not be asked. The
// collider staying off shows that no notice was handled either.
TEST_F(RiskControlTest, ChecksOutsideTheirCasesRunTheCallbackWithoutARequest) {
    Picture shared, other;
    // Not in a channel, no first share: an address typed into an unshared window.
    EXPECT_TRUE(Validate(kBlocked, false, &other, false));
    // An empty address of a first share.
    EXPECT_TRUE(Validate("", true, nullptr, false));
    // In a channel, another window than the shared one.
    ASSERT_EQ(Create(), true);
    // The engine shares one Picture while the check names the other; the two different pointers
    // make the window count as not shared.
    m_Share->SetVideoShareProvider(&shared);
    EXPECT_TRUE(Validate(kBlocked, false, &other, false));
    EXPECT_EQ(m_Checks, 0);
    EXPECT_FALSE(Collider()->enabled());
}

TEST_F(RiskControlTest, ABlackListedFirstShareShowsTheNoticeAndStartsNothing) {
    EXPECT_FALSE(Validate(kBlocked, true, nullptr));
    EXPECT_EQ(m_Checks, 1);
    EXPECT_EQ(m_LastAuthorization, AgoraEngine::AccessToken) << "the account's access token";
    EXPECT_EQ(m_LastUser, "zv-10001");
    EXPECT_EQ(LinesWith("AgoraEngine::ValidateUrl: in black list"), 1);
    EXPECT_TRUE(Collider()->enabled()) << "the window can be pointed at again";
    EXPECT_FALSE(m_Share->InRoom());
    // An allowed first share goes on.
    Collider()->SetEnabled(false);
    EXPECT_TRUE(Validate(kAllowed, true, nullptr));
    EXPECT_FALSE(Collider()->enabled());
}

// A check that cannot be completed stops a first share but not a running one. m_Checks stays 0 to
// the end, because none of these checks reaches the route.
TEST_F(RiskControlTest, AFirstShareWhoseCheckCannotBeMadeDoesNotStartButARunningShareGoesOn) {
    struct Case {
        const char* what;
        bool glasses;
        bool reachable;
    };
    for (const Case& c : {Case{"no glasses", false, true}, Case{"no server", true, false}}) {
        UseGlasses(c.glasses);
        // The request is meant to fail at the connection. The changed row is not assumed to show
        // at once, so the next line polls until the domain reads back the new value; the case with
        // a reachable server passes that wait immediately.
        if (!c.reachable) SetRow(SharedSettings::k_Domain, "http://127.0.0.1:1");
        ASSERT_TRUE(Until([&] { return c.reachable || SharedSettings::Domain() == "http://127.0.0.1:1"; }));
        Collider()->SetEnabled(false);
        EXPECT_FALSE(Validate(kAllowed, true, nullptr)) << c.what;
        EXPECT_TRUE(Collider()->enabled()) << c.what;
    }
    // A running share's check that fails keeps it as it is.
    SetRow(SharedSettings::k_Domain, m_Http.GetBaseUrl());
    ASSERT_TRUE(Until([&] { return SharedSettings::Domain() == m_Http.GetBaseUrl(); }));
    UseGlasses(true);
    ASSERT_EQ(Create(), true);
    // Taken away after the channel is joined, so the device is missing for the check and not for
    // the join.
    UseGlasses(false);
    EXPECT_TRUE(Validate(kAllowed, false, nullptr));
    EXPECT_EQ(m_Checks, 0);
}

TEST_F(RiskControlTest, ABlackListedAddressMutesTheShareAndAnAllowedOneUnmutesAndTellsEveryUser) {
    std::vector<vendor::ImMessage> received;
    auto friendIm = SignedInPeer(kFriendToken, kFriendId, received);
    ASSERT_EQ(Create(), true);
    auto profile = std::make_shared<AccountUserData>();
    profile->SetUserId(kFriendId);
    // The friend is entered as a channel member under the id its messaging client signed in with,
    // so the broadcast has someone to reach.
    m_Share->AddChannelUser(4242, profile, false);
    Picture shared;
    m_Share->SetVideoShareProvider(&shared);
    PushingFrame();
    // Pictures have to be leaving before the mute, or the unchanged count further down would prove
    // nothing.
    ASSERT_TRUE(Until([&] {
        PushingFrame();
        return SentFrames() > 0;
    }));

    EXPECT_TRUE(Validate(kBlocked, false, &shared)) << "the callback still runs";
    EXPECT_EQ(LinesWith("AgoraEngine::ValidateUrl: MuteLocalVideoStream"), 1);
    // Read after the mute has taken hold. Ten frames follow, each with the push clock moved on by
    // 35, so pictures would be due if sending were still on.
    const std::uint32_t muted = SentFrames();
    for (int i = 0; i < 10; ++i) PushingFrame();
    EXPECT_EQ(SentFrames(), muted) << "no picture leaves while the address is black-listed";

    EXPECT_TRUE(Validate(kAllowed, false, &shared));
    ASSERT_TRUE(Until([&] {
        PushingFrame();
        return SentFrames() > muted;
    })) << "pictures leave again";
    std::optional<IMMessageData> message;
    // The whole list is scanned again on each poll, as other signals may arrive beside the
    // broadcast; those with another msgId are passed over and the last match is kept.
    ASSERT_TRUE(Until([&] {
        friendIm->Poll();
        for (const vendor::ImMessage& m : received)
            if (auto data = IMMessageData::FromJson(m.Elems.empty() ? "" : m.Elems[0].Text); data && data->msgId == 30001)
                message = data;
        return message.has_value();
    }));
    EXPECT_EQ(message->msgShareType, 20001);
    EXPECT_EQ(message->msgId, 30001);
    EXPECT_EQ(message->msgBody, std::string("{\"type\":\"k_Type_Url\",\"data\":\"") + kAllowed + "\"}");
    EXPECT_EQ(LinesWith("AgoraEngine::BroadcastWebUrl: url"), 1);
}

// The owner is set to another account before the local user is registered, so the engine is in a
// room without owning it. The check is still made and the callback runs, but the address is not
// broadcast.
TEST_F(RiskControlTest, AGuestAllowedAgainOnlyUnmutes) {
    m_Share->SetChannelOwnerAccountId("zv-other");
    m_Share->OnLocalUserRegisteredHandler(7, AgoraEngine::LoginUserId);
    ASSERT_TRUE(m_Share->InRoom());
    ASSERT_FALSE(m_Share->IsHomeowner());
    EXPECT_TRUE(Validate(kAllowed, false, nullptr));
    EXPECT_EQ(m_Checks, 1);
    EXPECT_EQ(LinesWith("AgoraEngine::BroadcastWebUrl"), 0);
}

// The switches and the reachability are static, so TearDown puts them back for later tests.
// m_Reply has to be set before a strategy asks, because the route copies it when the request
// arrives.
class ShareStrategyTest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        ZVDevice::RegisterDescriptor([] { return std::static_pointer_cast<ZVDeviceSubsystem>(std::make_shared<Glasses>()); });
        RouteOptions open;
        open.Public = true;
        m_Http.AddRoute("GET", ScreenShareConfig::Api_ShareSwitch_Suffix,
                        [this](const ServiceRequest& request, ServiceResponse& response) {
                            ++m_Requests;
                            m_Model = request.GetHeader("X-ZV-HardwareCode");
                            response.Body = m_Reply;
                        },
                        open);
    }
    void TearDown() override {
        ScreenShareConfig::WebShareEnable = true;
        ScreenShareConfig::BicycleShareEnable = true;
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ZVDevice::RegisterDescriptor(nullptr);
        ShareServicesFixture::TearDown();
    }
    // The log keeps earlier answers, so the caller passes a running total: the second request of a
    // test waits for 2.
    bool Answered(int count) {
        return Until([&] { return LinesWith("GetStrategyCallback::GetStrategyCallback: StatusCode") >= count; });
    }
    std::atomic<int> m_Requests{0};
    std::string m_Reply;
    std::string m_Model;
};

// The cases build on one another, since the flags are not reset between them. The first reply
// turns web off and leaves bicycle off, the second turns bicycle on and leaves web off, and the
// third sets web on and bicycle off. The last two, unreadable text and null data, leave that pair
// as it is.
TEST_F(ShareStrategyTest, OnlyTheSwitchesTheReplyHoldsChange) {
    const struct {
        const char* reply;
        bool web, bicycle;
    } cases[] = {
        {R"({"data":{"web":false}})", false, false},
        {R"({"data":{"bicycle":true}})", false, true},
        {R"({"data":{"web":true,"bicycle":false}})", true, false},
        {R"(not json)", true, false},
        {R"({"data":null})", true, false},
    };
    // Off beforehand, so the first case shows that a missing key does not fall back to on.
    ScreenShareConfig::BicycleShareEnable = false;
    int answers = 0;
    for (const auto& c : cases) {
        m_Reply = c.reply;
        ShareStrategy strategy;
        strategy.GetStrategy();
        EXPECT_TRUE(strategy.NetState());
        ASSERT_TRUE(Answered(++answers)) << c.reply;
        EXPECT_EQ(ScreenShareConfig::WebShareEnable, c.web) << c.reply;
        EXPECT_EQ(ScreenShareConfig::BicycleShareEnable, c.bicycle) << c.reply;
    }
    // One of the five replies fails to parse; the null data is valid JSON and leaves no such line.
    EXPECT_EQ(LinesWith("GetStrategyCallback fromjson faield msg="), 1);
    EXPECT_EQ(m_Model, "2") << "the common headers go with the request";
}

// GetStrategy is called once, with no network, and 30 frames later the server has seen nothing.
// When the network returns, the same object sends its request without a second call, and the count
// of 1 shows that it asked just once.
TEST_F(ShareStrategyTest, WithoutANetworkTheRequestWaitsForOne) {
    m_Reply = R"({"data":{"web":false,"bicycle":false}})";
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ShareStrategy strategy;
    strategy.GetStrategy();
    EXPECT_FALSE(strategy.NetState());
    Host().RunFrames(30);
    EXPECT_EQ(m_Requests, 0);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(m_Requests, 1);
    EXPECT_FALSE(ScreenShareConfig::WebShareEnable);
    EXPECT_FALSE(ScreenShareConfig::BicycleShareEnable);
}

}  // namespace
}  // namespace dirudu::sharetest
