// A guest of a web share: the share window of the owner's page that opens at the join, its picture
// from the channel, its end when the guest closes it or when the owner leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/ShareRegistrations.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/home/ShareBrowserState.h"
#include "apps/share/home/ShareWebViewWidgetContent.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ui/ShareWidgetBottomUI.h"
#include "apps/share/ui/UserShareView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AccountUserData.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "home/shell/window/WidgetFadeCanvasElement.h"
#include "mvc/Facade.h"
#include "vendor/rtc/RtcEngine.h"
#include "vendor/rtc/VideoSurface.h"

namespace dirudu::sharetest {
namespace {

// The browser as the share window sees it, with no window of its own: what it was asked.
class RecordedBrowser : public ShareBrowserState::Browser {
public:
    // Starts away from Around, so that the switch made when the share window opens can be seen.
    int state = Freestyle;
    // An arbitrary free slot; it returns as "slot 3" in the calls when the window is placed by the
    // index asked for here.
    int blankSlot = 3;
    bool openingWeb = false;
    // Calls that move, place or close a window are added here in order. State and openingWeb are
    // kept as plain values above, and the remaining setters leave no trace.
    std::vector<std::string> calls;

    int State() const override { return state; }
    void SetState(int value) override { state = value; }
    int LastStateBeforeWaterfall() const override { return Around; }
    void SetOpeningWeb(bool opening) override { openingWeb = opening; }
    bool OneWebMax() const override { return false; }
    void SetOneWebMax(bool) override {}
    int GetBlankPosIndex() const override { return blankSlot; }
    // There is no ring of slots behind this browser, so a window is given an index but no
    // transform to sit on.
    engine::Ref<engine::Transform> GetTransformByIndex(int) const override { return nullptr; }
    void MoveToFrontPos(bool usingGravity) override { calls.push_back(usingGravity ? "front gravity" : "front"); }
    void OpenNewWeb(const engine::Ref<MovableWidget>&, int index) override { calls.push_back("slot " + std::to_string(index)); }
    void EnterLayout(const engine::Ref<MovableWidget>&) override { calls.push_back("enter"); }
    void CloseWebInLayout(const engine::Ref<MovableWidget>&) override { calls.push_back("close"); }
    void EnterAroundLayout(bool) override {}
    void AllWidgetBeChild() override {}
    engine::Ref<engine::Transform> LayoutTransform() const override { return nullptr; }
    void HidePlusDisplay() override {}
    void AvoidMaxWidget(const engine::Ref<MovableWidget>&) override {}
    void RefreshAddBtnDisplay() override {}
    bool ShareTipState(const engine::Ref<MovableWidget>&, bool) override { return false; }
    engine::Ref<engine::Transform> MakeModeToggle(const engine::Ref<engine::Transform>&, const engine::Ref<MovableWidget>&) override {
        return nullptr;
    }
};

// This device signed in with the share module loaded; the friend owns a channel on the relay and
// this device joins it as a guest of a web share.
class WebShareGuestTest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        // Templates, registrations, texts and the browser are all in place before the module is
        // loaded by name further down.
        DialogTemplates::Register();
        MovableWidgetTemplates::Register();
        ShareRegistrations::Register();
        ShareRegistrations::RegisterTemplates();
        // Each key serves as its own text, so no language table has to be loaded.
        LocalizedText::Register([](const std::string& key) { return key; });
        ShareBrowserState::RegisterBrowser(m_Browser);
        AccountManager::Instance().Init();
        ASSERT_TRUE(ModuleRegistry::Load("ScreenShareModule"));
        // The test adds no engine of its own here; it takes the instance that exists once the
        // module is loaded and waits for its start to finish.
        m_Share = AgoraEngine::Instance();
        ASSERT_TRUE(m_Share);
        ASSERT_TRUE(Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; }));
        m_Web = FacadeRefer::ScreenShareFacade()->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME);
        ASSERT_TRUE(m_Web);
    }
    void TearDown() override {
        // Windows are closed while the module and the browser are still registered, as closing a
        // share window makes the engine leave its channel. The two frames after the unload give
        // work put off to a later frame its turn before the registries are emptied.
        WidgetManager::Instance().CloseAllWidgets();
        ModuleRegistry::Unload("ScreenShareModule");
        Host().RunFrames(2);
        ModuleRegistry::Clear();
        ShareBrowserState::RegisterBrowser(nullptr);
        LocalizedText::Register(nullptr);
        // The share type is static and would carry over into the next test.
        ScreenShareProxy::k_ShareType = ShareType::Web;
        ShareServicesFixture::TearDown();
    }
    vendor::RtcEngine& Owner() {
        // Made at first use, when SetUp has already brought up the relay and its port is known. It
        // uses the app id and relay port of the fixture, and later calls return the same engine.
        if (!m_Owner) {
            vendor::RtcEngineContext context;
            context.AppId = kSoundAppId;
            context.RelayPort = m_Vendor.RtcPort();
            m_Owner = std::make_unique<vendor::RtcEngine>(context);
        }
        return *m_Owner;
    }
    // The owner's engine is a bare RtcEngine that nothing else polls. A wait that depends on the
    // owner joining, sending or leaving has to go through here, since Until alone would not move
    // that side on.
    bool UntilWithOwner(const std::function<bool()>& condition) {
        return Until([&] {
            Owner().Poll();
            return condition();
        });
    }
    std::string TokenFor(const std::string& bearer, const std::string& channel) {
        std::string token;
        // Kept apart from the token, so a reply with an empty token also ends the wait.
        bool done = false;
        AgoraServer::Instance().GetAgoraJoinChannelToken(bearer, channel, [&](const std::string&, const std::string& t) {
            token = t;
            done = true;
        });
        // EXPECT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(Until([&] { return done; }));
        return token;
    }
    // Joined as the guest, with the owner's profile come in as the owner's user list brings it.
    void JoinTheFriendsWebShare() {
        const std::string channel = "friendpage";
        // Video and the external source are switched on before the owner joins, so frames can
        // later be pushed by hand. The owner goes in first, and a nonzero local uid is the sign
        // that its join is complete.
        Owner().EnableVideo();
        Owner().SetExternalVideoSource(true);
        ASSERT_EQ(Owner().JoinChannelWithUserAccount(TokenFor(kFriendToken, channel), channel, kFriendId), 0);
        ASSERT_TRUE(UntilWithOwner([&] { return Owner().GetLocalUid() != 0; }));
        // Share type and owner are set before the guest joins, because the share window opens at
        // that join.
        ScreenShareProxy::k_ShareType = ShareType::Web;
        m_Share->SetChannelOwnerAccountId(kFriendId);
        m_Share->JoinChannel(channel, TokenFor(AgoraEngine::AccessToken, channel));
        // A failing ASSERT leaves only this helper and not the test that called it, so both tests
        // check the window themselves right after.
        ASSERT_TRUE(UntilWithOwner([&] { return m_Share->InRoom(); }));
        auto owner = std::make_shared<AccountUserData>();
        owner->SetUserId(kFriendId);
        owner->SetNickName("Friend");
        // The uid is not known beforehand; it is read from the owner's engine, and this call links
        // it to the account whose profile was just built.
        m_Share->AddChannelUser(Owner().GetLocalUid(), owner, true);
    }
    engine::Ref<UserShareView> View() const {
        // The mediator has no window before the join or after the leave, and the view is then null
        // too.
        const engine::Ref<MovableWidget>& window = m_Web->movableWidget();
        return window ? window->sceneObject()->GetComponentInChildren<UserShareView>() : nullptr;
    }
    void RunSeconds(float seconds) {
        // Measured on the engine's clock, not the wall clock. The small allowance keeps float
        // rounding from adding a step: 3.5 seconds take 14 steps of 0.25.
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) Host().Step(0.25f);
    }

    std::shared_ptr<RecordedBrowser> m_Browser = std::make_shared<RecordedBrowser>();
    engine::Ref<AgoraEngine> m_Share;
    std::shared_ptr<ScreenShareWebMediator> m_Web;
    std::unique_ptr<vendor::RtcEngine> m_Owner;
};

TEST_F(WebShareGuestTest, TheGuestSeesTheOwnersPageInAShareWindowOfItsOwnAndClosingItLeaves) {
    JoinTheFriendsWebShare();
    // A copy of the reference, so the window can still be passed to CloseWidget and checked after
    // the mediator has let go of its own.
    const engine::Ref<MovableWidget> window = m_Web->movableWidget();
    ASSERT_TRUE(window) << "the share window opens at the join";
    EXPECT_TRUE(dynamic_cast<ShareWebViewWidgetContent*>(window->widgetContent.get()));
    EXPECT_EQ(window->widgetContent->RelatedAppInfo->label, "ScreenShare");
    // No web window was open: the browser turns to its surround state and the window takes a
    // free slot of the ring.
    EXPECT_EQ(m_Browser->state, ShareBrowserState::Browser::Around);
    EXPECT_TRUE(m_Browser->openingWeb);
    // The order matters: the ring is brought to the front without gravity, the window gets the
    // slot, and only then does it enter the layout.
    EXPECT_EQ(m_Browser->calls, (std::vector<std::string>{"front", "slot 3", "enter"}));
    const engine::Ref<engine::SceneObject> bar = m_Web->GetShareBottomObj();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->activeSelf()) << "the share bar opens with the window";
    // The bar fades in while the laser is on the share window and out when it leaves, through the
    // window's own bottom part handed to its fading element.
    const engine::Ref<WidgetFadeCanvasElement> fade = bar->GetComponentInChildren<WidgetFadeCanvasElement>(true);
    ASSERT_TRUE(fade);
    // Compared by address: the element has to follow this window's own bottom part, not another of
    // the same kind.
    EXPECT_EQ(fade->widgetComponentAdapter.Get(), window->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI).Get());
    window->SetBeingPointAt(true);
    // The fade needs frames to run, so the alpha is held against bounds near 1 and near 0 rather
    // than exact values.
    Host().RunFrames(150);
    ASSERT_TRUE(fade->canvasGroup());
    EXPECT_GT(fade->canvasGroup()->alpha(), 0.95f);
    window->SetBeingPointAt(false);
    Host().RunFrames(90);
    EXPECT_LT(fade->canvasGroup()->alpha(), 0.05f);

    const engine::Ref<UserShareView> view = View();
    ASSERT_TRUE(view);
    // The view must carry the owner's uid and not the guest's, since it is the owner's picture
    // that it shows.
    EXPECT_EQ(view->Uid(), Owner().GetLocalUid());
    EXPECT_EQ(view->txt->text(), "Screen shared by: " + std::to_string(Owner().GetLocalUid()));

    // The owner's picture, green, reaches the window's surface.
    const int width = 64, height = 36;
    // Four bytes a pixel, 64 x 36 x 4 = 9216 in all, starting at zero so that red and blue stay
    // dark. Green is 200 of 255, about 0.78, which clears the 0.7 asked for below with some room
    // for loss on the way.
    std::vector<std::uint8_t> green(width * height * 4);
    for (std::size_t i = 0; i < green.size(); i += 4) {
        green[i + 1] = 200;
        green[i + 3] = 255;
    }
    ASSERT_TRUE(UntilWithOwner([&] {
        // A frame is pushed on every turn, so the test does not hang on a single one arriving. The
        // width is checked before the pixel, so a texture of another size is not taken for the
        // picture.
        Owner().PushVideoFrame(green.data(), width, height);
        const auto& texture = view->Surface() ? view->Surface()->Texture() : nullptr;
        return texture && texture->width() == width && texture->GetPixel(5, 5).g > 0.7f;
    }));
    // Green alone would also be high in a white or grey picture; low red rules that out.
    EXPECT_LT(view->Surface()->Texture()->GetPixel(5, 5).r, 0.1f);

    WidgetManager::Instance().CloseWidget(window);
    EXPECT_TRUE(UntilWithOwner([&] { return !m_Share->InRoom(); })) << "closing the share window leaves the channel";
    EXPECT_FALSE(m_Web->movableWidget()) << "the window is forgotten at the leave";
}

TEST_F(WebShareGuestTest, TheOwnerLeavingEndsTheGuestsShareWithANoticeForThreeSeconds) {
    auto invitation = std::make_shared<ShareData>();
    // The invitation is stored before the join and the test keeps its own pointer, so its state
    // can be read after the share has ended.
    FacadeRefer::ScreenShareFacade()->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME)->SetShareData(invitation);
    JoinTheFriendsWebShare();
    ASSERT_TRUE(m_Web->movableWidget());
    // Only the owner leaves. Nothing in the test tells the guest to go, so the guest's own leave
    // has to follow from the owner's.
    Owner().LeaveChannel();
    ASSERT_TRUE(UntilWithOwner([&] { return !m_Share->InRoom(); }));
    EXPECT_EQ(invitation->State(), ShareDataState::Over);
    EXPECT_FALSE(m_Web->movableWidget()) << "the share window closes";
    const int notice = m_Web->OverDialogId();
    // The id must not be 0 before it is looked up. Finding the dialog open first also gives the
    // later check its meaning: it shows that the notice went away, not that it was never there.
    ASSERT_NE(notice, 0);
    const engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    ASSERT_TRUE(dialogs);
    EXPECT_TRUE(dialogs->GetDialog(notice));
    // Half a second beyond the notice's time, so that a frame more or less does not decide the
    // result.
    RunSeconds(3.5f);
    EXPECT_FALSE(dialogs->GetDialog(notice)) << "the notice goes after three seconds";
}

}  // namespace
}  // namespace dirudu::sharetest
