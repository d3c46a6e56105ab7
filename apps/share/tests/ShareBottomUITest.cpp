/*
 * Checks the share bottom bar: its running time, the heads of the guests, the mute button on a
 * head and the line for join and leave notices. The fixture brings up a signed-in share engine
 * against local services, registers the share proxy and then builds the bar from its template.
 * Most tests call the bar's event handlers directly instead of going through a relay, and let time
 * pass by running frames, 60 to a second. The mute test joins a real channel, because muting needs
 * an engine that answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "apps/share/ui/ChannelUserUI.h"
#include "apps/share/ui/MessageChannelUserRemind.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ui/ShareTemplates.h"
#include "apps/share/ui/ShareWidgetBottomUI.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/account/AccountManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/uikit/LocalizedText.h"
#include "mvc/Facade.h"

namespace dirudu::sharetest {
namespace {

AccountUserDataPtr Profile(const std::string& nickName) {
    auto profile = std::make_shared<AccountUserData>();
    profile->SetNickName(nickName);
    return profile;
}

// The share bottom bar from its template on a signed-in device with the share state proxy.
class ShareBottomUITest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        // The relay address and the templates are in place before the engine and the bar that use
        // them are created.
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        ShareTemplates::Register();
        AccountManager::Instance().Init();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        // Initialization runs over several frames, so the fixture waits for its last step before
        // building on it.
        ASSERT_TRUE(Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; }));
        m_Proxy = std::make_shared<ScreenShareProxy>();
        FacadeRefer::ScreenShareFacade()->RegisterProxy(m_Proxy);
        m_Bar = engine::Templates::Instantiate(ShareTemplates::ShareBottom)->GetComponent<ShareWidgetBottomUI>();
        Host().RunFrames(1);
    }
    void TearDown() override {
        mvc::Facade::RemoveCore("ScreenShareModule");
        // A test may have destroyed the engine itself and set the reference to null.
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        ShareServicesFixture::TearDown();
    }
    std::string Time() const { return m_Bar->m_TimeText->text(); }

    engine::Ref<AgoraEngine> m_Share;
    std::shared_ptr<ScreenShareProxy> m_Proxy;
    engine::Ref<ShareWidgetBottomUI> m_Bar;
};

TEST_F(ShareBottomUITest, TheRunningTimeCountsFromEachEntryIntoTheChannel) {
    m_Bar->OnInChannelEventHandle(1001, true, true);
    EXPECT_EQ(Time(), "");
    // 63 frames are 1.05 s, just past the first second. The 59 * 60 frames that follow bring the
    // total to 60.05 s, which shows as 01:00.
    Host().RunFrames(63);
    EXPECT_EQ(Time(), "00:01");
    Host().RunFrames(59 * 60);
    EXPECT_EQ(Time(), "01:00");
    m_Bar->OnInChannelEventHandle(1001, true, false);
    m_Bar->OnInChannelEventHandle(1001, true, true);
    Host().RunFrames(63);
    EXPECT_EQ(Time(), "00:01") << "a new entry starts again";
    // 5999 s is 99:59, and one more second makes 6000 s: the minutes run on to 100 instead of
    // turning into hours.
    m_Proxy->SetShareTime(5999);
    Host().RunFrames(60);
    EXPECT_EQ(Time(), "100:00");
}

TEST_F(ShareBottomUITest, AGuestHasOneHeadHoweverOftenItJoinsUntilItLeaves) {
    m_Bar->OnChannelUserJoinEventHandle(1002, Profile("Friend"), false, false);
    m_Bar->OnChannelUserJoinEventHandle(1002, Profile("Friend"), false, false);
    m_Bar->OnChannelUserJoinEventHandle(1003, Profile("Guest"), false, false);
    ASSERT_EQ(m_Bar->Partners().size(), 2u);
    const engine::Ref<engine::Transform> heads = m_Bar->m_PartnerParent->transform();
    EXPECT_EQ(heads->GetChild(heads->childCount() - 1)->sceneObject()->name(), "AddPartnerBtn") << "the add button stays last";
    // Two joins of user 1002 made one head, so a single leave removes it and 1003 remains.
    m_Bar->OnChangeUserLeaveEventHandle(1002, false);
    ASSERT_EQ(m_Bar->Partners().size(), 1u);
    EXPECT_EQ(m_Bar->Partners().front()->Uid, 1003u);
}

TEST_F(ShareBottomUITest, AHeadShowsItsSoundOffOnlyWhenTheMuteSucceeded) {
    std::optional<bool> created;
    m_Share->JoinChannelShareScreen([&](bool ok) { created = ok; });
    ASSERT_TRUE(Until([&] { return created.has_value(); }));
    ASSERT_EQ(created, true);
    const engine::Ref<ChannelUserUI> own = m_Bar->m_MasterHeadUi;
    own->Init(m_Share->ChannelOwnerUid(), Profile("Demo"), true);
    own->OnButtonClick();
    EXPECT_FALSE(own->PermissionState());
    EXPECT_EQ(own->ShownPermission(), own->m_MicOffTexture);
    own->OnButtonClick();
    EXPECT_EQ(own->ShownPermission(), own->m_MicOnTexture);

    // The last click left the sound on. With the engine gone this click cannot mute, so both the
    // state and the picture must stay as they were.
    engine::Object::DestroyImmediate(m_Share->sceneObject());  // no engine answers the mute
    m_Share = nullptr;
    own->OnButtonClick();
    EXPECT_TRUE(own->PermissionState());
    EXPECT_EQ(own->ShownPermission(), own->m_MicOnTexture);
}

TEST_F(ShareBottomUITest, JoinAndLeaveNoticesWithinTwoSecondsShareOneLine) {
    m_Bar->ShowUserChannelMessage("Friend joined");
    const engine::Ref<MessageChannelUserRemind> first = m_Bar->UserChangeRemind();
    ASSERT_TRUE(first);
    Host().RunFrames(60);
    m_Bar->ShowUserChannelMessage("Guest joined");
    EXPECT_EQ(m_Bar->UserChangeRemind().Get(), first.Get());
    EXPECT_EQ(first->m_MessageText->text(), "Guest joined");
    // 90 frames are 1.5 s after the second notice but 2.5 s after the first, so the line is still
    // there only if the second notice restarted its two seconds. The next 40 frames make 130,
    // about 2.2 s, and the line is destroyed.
    Host().RunFrames(90);
    EXPECT_TRUE(first) << "two seconds from the latest";
    Host().RunFrames(40);
    EXPECT_FALSE(first);
    EXPECT_FALSE(m_Bar->UserChangeRemind());
}

}  // namespace
}  // namespace dirudu::sharetest
