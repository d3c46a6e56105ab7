// The share window's bars, the share canvas holder, the tip dot and the share engine's test pages.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ShareRegistrations.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/home/ShareBrowserState.h"
#include "apps/share/ui/AgoraTestPages.h"
#include "apps/share/ui/ShareParent.h"
#include "apps/share/ui/ShareTemplates.h"
#include "apps/share/ui/ShareTipDotUI.h"
#include "apps/share/ui/ShareWebViewBars.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "mvc/Facade.h"
#include "ui/components/MXToggle.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Ref;

// Advances the host in steps of 0.01 seconds. The sum is a float, so rounding can add or drop a
// step at the end; callers ask for more time than the effect needs.
void Seconds(engine::Host& host, float seconds) {
    for (float run = 0; run < seconds; run += 0.01f) host.Step(0.01f);
}

// The browser's surround ring as the bars see it: its flags and what it was asked.
class RingBrowser : public ShareBrowserState::Browser {
public:
    // Starts in the surround state, in which a bar shows its toggle. A test for another state must
    // change this before it makes a bar.
    int state = Around;
    bool max = false;
    std::vector<std::string> calls;

    int State() const override { return state; }
    void SetState(int value) override { state = value; }
    int LastStateBeforeWaterfall() const override { return Around; }
    void SetOpeningWeb(bool) override {}
    bool OneWebMax() const override { return max; }
    void SetOneWebMax(bool value) override { max = value; }
    int GetBlankPosIndex() const override { return 0; }
    Ref<engine::Transform> GetTransformByIndex(int) const override { return nullptr; }
    void MoveToFrontPos(bool) override {}
    void OpenNewWeb(const Ref<MovableWidget>&, int) override {}
    void EnterLayout(const Ref<MovableWidget>&) override {}
    void CloseWebInLayout(const Ref<MovableWidget>&) override {}
    // The two texts tell an immediate change from an animated one, so a comparison of calls also
    // checks the argument.
    void EnterAroundLayout(bool immediate) override { calls.push_back(immediate ? "around now" : "around"); }
    void AllWidgetBeChild() override {}
    Ref<engine::Transform> LayoutTransform() const override { return nullptr; }
    void HidePlusDisplay() override { calls.push_back("hide plus"); }
    void AvoidMaxWidget(const Ref<MovableWidget>&) override { calls.push_back("avoid"); }
    void RefreshAddBtnDisplay() override { calls.push_back("refresh plus"); }
    bool ShareTipState(const Ref<MovableWidget>&, bool) override { return false; }
    Ref<engine::Transform> MakeModeToggle(const Ref<engine::Transform>&, const Ref<MovableWidget>&) override { return nullptr; }
};

class ShareWindowPartsTest : public ::testing::Test {
protected:
    // Registrations come before the module is loaded, so the templates and the browser are already
    // there when the module looks for them. The frames afterwards let newly made components start.
    void SetUp() override {
        ShareRegistrations::Register();
        ShareRegistrations::RegisterTemplates();
        MovableWidgetTemplates::Register();
        ShareBrowserState::RegisterBrowser(m_Browser);
        ASSERT_TRUE(ModuleRegistry::Load(ScreenShareModule::NAME));
        m_Host.RunFrames(2);
    }
    // Undoes the set-up in reverse: the module is unloaded and given two frames while the browser
    // is still registered. These registrations are global and would otherwise carry over into the
    // next test.
    void TearDown() override {
        ModuleRegistry::Unload(ScreenShareModule::NAME);
        m_Host.RunFrames(2);
        ShareMessageSide::Register(nullptr);
        ModuleRegistry::Clear();
        ShareBrowserState::RegisterBrowser(nullptr);
    }
    // A share window's bar made by its factory on a window of its own.
    Ref<ShareWebViewBarUI> Bar() {
        Ref<MovableWidget> window = engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)->GetComponent<MovableWidget>();
        window->Init();
        ShareWebViewBarAdapterFactory factory(nullptr);
        Ref<ShareWebViewBarUI> bar = factory.CreateWidgetComponentAdapter(window).As<ShareWebViewBarUI>();
        EXPECT_TRUE(bar);
        // An ASSERT cannot be used in a function that returns a value, so the check above records
        // the failure and this line returns null. Callers assert on the result.
        if (!bar) return nullptr;
        // The factory itself hangs the bar on the window's front top anchor; this is checked
        // before Init so that Init cannot be what puts it there.
        EXPECT_EQ(bar->transform()->parent().Get(), window->GetAnchor(MovableWidget::AnchorEnum::FrontTopCenter).Get());
        bar->Init(window);
        return bar;
    }
    // Looks at the toggle's own flag and not at its parents, so the answer does not depend on
    // whether the window is shown.
    bool ToggleShown(const Ref<ShareWebViewBarUI>& bar) const { return bar->m_MinMaxToggle->sceneObject()->activeSelf(); }

    engine::Host m_Host;
    std::shared_ptr<RingBrowser> m_Browser = std::make_shared<RingBrowser>();
};

// Two bars on separate windows share one browser. Maximising through the first must hide the
// toggle of the second and keep its own, and a change of display mode must undo both.
TEST_F(ShareWindowPartsTest, CloseOutsideAChannelDoesNothingAndMaximisingHidesTheOtherBarsToggles) {
    Ref<ShareWebViewBarUI> first = Bar(), second = Bar();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(ToggleShown(first)) << "the toggle shows in the surround state";
    first->OnCloseButtonClick();
    const auto mediator = FacadeRefer::ScreenShareFacade()->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME);
    EXPECT_FALSE(mediator->IsExitPanelOpen()) << "outside a channel the close button does nothing";

    // The maximised size is a multiple of the window's own scale, so the scale is noted before the
    // toggle is switched.
    const engine::Vector3 before = first->RelatedWidget()->transform()->localScale();
    first->m_MinMaxToggle->SetIsOn(true);
    EXPECT_TRUE(first->GetMaxToggleState());
    EXPECT_TRUE(ToggleShown(first)) << "the maximised window keeps its own toggle";
    EXPECT_FALSE(ToggleShown(second));
    EXPECT_TRUE(m_Browser->max);
    EXPECT_EQ(m_Browser->calls, (std::vector<std::string>{"hide plus", "avoid"}));
    // The scale is animated, so it is compared only after about 0.4 seconds.
    Seconds(m_Host, 40 * 0.01f);
    EXPECT_NEAR(first->RelatedWidget()->transform()->localScale().x, before.x * ShareWebViewBarUI::MAX_SCALE, 1e-3f);

    // A display-mode change restores the ring and tells every bar.
    int shown = 0;
    // The handler captures a local by reference and is kept in a variable, so that the same object
    // can be passed to the removal below before the local goes out of scope.
    const EventCenter::Handler count([&shown](const std::any&, const EventCenter::Args&) { ++shown; });
    EventCenter::Instance()->AddEventListener(Constant::Event_WebViewModule_ShowMaxMin, count);
    // Leaves just the calls caused by the mode change for the comparison that follows.
    m_Browser->calls.clear();
    EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_DisplayModeChange);
    EventCenter::Instance()->RemoveEventListener(Constant::Event_WebViewModule_ShowMaxMin, count);
    EXPECT_FALSE(first->GetMaxToggleState());
    EXPECT_FALSE(m_Browser->max);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ToggleShown(second));
    // "around" and not "around now": the ring is restored with its animation, and the plus button
    // is refreshed after it.
    EXPECT_EQ(m_Browser->calls, (std::vector<std::string>{"around", "refresh plus"}));
}

// Checks two separate things: a bar made outside the surround state shows no toggle, and only one
// share canvas holder exists at a time.
TEST_F(ShareWindowPartsTest, OutsideTheSurroundStateTheBarHasNoToggleAndASecondHolderReplacesTheFirst) {
    m_Browser->state = ShareBrowserState::Browser::Freestyle;
    Ref<ShareWebViewBarUI> bar = Bar();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(ToggleShown(bar));

    Ref<engine::SceneObject> first = engine::Templates::Instantiate(ShareTemplates::ShareUIParent);
    m_Host.RunFrames(1);
    ASSERT_EQ(ShareParent::s_Instance, first->GetComponent<ShareParent>().Get());
    Ref<engine::SceneObject> second = engine::Templates::Instantiate(ShareTemplates::ShareUIParent);
    m_Host.RunFrames(1);
    // The variable was never reset. A Ref tests false once its object has been destroyed, which is
    // how the test sees that the older holder is gone.
    EXPECT_FALSE(first) << "the older holder goes";
    EXPECT_EQ(ShareParent::s_Instance, second->GetComponent<ShareParent>().Get());
    ShareParent::s_Instance->Dispose();
    // Disposal clears the static pointer at once, while the object itself remains for a short
    // time. Code that uses s_Instance must therefore expect null before the object disappears.
    EXPECT_FALSE(ShareParent::s_Instance);
    // Runs about 0.2 seconds, twice the delay before the object is destroyed.
    Seconds(m_Host, 20 * 0.01f);
    EXPECT_FALSE(second) << "gone a tenth of a second after its disposal";
}

// Calls Step directly with a fixed time, so the result does not depend on the host's frames. The
// 200 steps of 0.03 make six seconds, enough for several fades each way.
TEST(ShareTipDotTest, TheDotFadesBetweenClearAndYellowOneWayPerSecond) {
    engine::Host host;
    Ref<engine::Image> dot = engine::SceneObject::Create("Dot")->AddComponent<engine::Image>();
    Ref<ShareTipDotUI> tip = dot->sceneObject()->AddComponent<ShareTipDotUI>();
    tip->image = dot;
    constexpr float step = 0.03f;
    float highest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        tip->Step(step);
        // The alpha may pass either end by up to one step before the direction turns, so the
        // limits are widened by exactly that much.
        EXPECT_GE(tip->Alpha(), -step);
        EXPECT_LE(tip->Alpha(), 1 + step);
        highest = std::max(highest, tip->Alpha());
        // Frame 40 is the 41st step, at 1.23 seconds. A rise from clear ends after about one
        // second, and the remaining steps bring the alpha back to about 0.8; a dot that stayed lit
        // would still be near 1.
        if (frame == 40) {
            EXPECT_LT(tip->Alpha(), 0.85f) << "fading out again after a second";
        }
    }
    // Within one step of full, since the turning point need not fall exactly on 1.
    EXPECT_GT(highest, 0.97f);
    EXPECT_FLOAT_EQ(dot->color().r, 1.0f);
    EXPECT_FLOAT_EQ(dot->color().g, 0.92f);
    EXPECT_FLOAT_EQ(dot->color().b, 0.016f);
}

// The test pages against a share engine without a channel.
class ShareTestPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShareTemplates::Register();
        // The engine is created before the pages, so it already exists when they start and connect
        // their controls to it.
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        m_Root = engine::Templates::Instantiate(ShareTemplates::AgoraButtons);
        m_Host.RunFrames(2);
        m_Page = m_Root->GetComponent<AgoraConfigurationTest>();
        ASSERT_TRUE(m_Page);
    }
    void TearDown() override { engine::Object::DestroyImmediate(m_Share->sceneObject()); }
    engine::Host m_Host;
    Ref<AgoraEngine> m_Share;
    Ref<engine::SceneObject> m_Root;
    Ref<AgoraConfigurationTest> m_Page;
};

// Changing the frame rate can pull the minimum down, and raising the minimum above the rate is cut
// back. The value -1 is a choice of its own and is not compared with the rate.
TEST_F(ShareTestPagesTest, TheMinimumFrameRateNeverPassesTheFrameRate) {
    // The two indices point into different lists. The minimum list begins with "-1", so the same
    // rate sits one place further on: 24 is index 3 there but index 2 in the rate list.
    const struct {
        int minimumIndex;  // in "-1", "10", "15", "24", "30"
        int rateIndex;     // in "10", "15", "24", "30"
        int rate;
        int minimum;
    } cases[] = {
        {0, 3, 30, -1},  // the service's own minimum stays
        {3, 0, 10, 10},  // 24 is lowered to 10
        {2, 2, 24, 15},  // below the rate it stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rateIndex);
        // Brings the rate back to 30 before each case, or the previous case's lower rate would cut
        // the new minimum. The handler is called by hand, so it runs whatever the dropdown showed
        // before.
        m_Page->m_FrameRateRrop->SetValueWithoutNotify(3);
        m_Page->OnFrameRateValueChange(3);
        m_Page->m_MinFrameRateDrop->SetValue(c.minimumIndex);
        // The rate is set after the minimum, so any lowering comes from this change: in the second
        // case the minimum is 24 until the rate drops to 10.
        m_Page->m_FrameRateRrop->SetValue(c.rateIndex);
        EXPECT_EQ(m_Share->FrameRate(), c.rate);
        EXPECT_EQ(m_Share->MinFrameRate(), c.minimum);
    }
    // At 24 frames a second a minimum of 30 is held at 24.
    m_Page->m_MinFrameRateDrop->SetValue(4);
    // The last case left the rate at 24. The dropdown itself moves from index 4 back to index 3,
    // so the page shows the value that is in use.
    EXPECT_EQ(m_Page->m_MinFrameRateDrop->value(), 3);
    EXPECT_EQ(m_Share->MinFrameRate(), 24);
}

// The sliders run on a scale where 0.5 gives 2500, so a full slider stands for 5000. The steps
// build on each other, each starting from the values the one before has left.
TEST_F(ShareTestPagesTest, BitrateSlidersScaleToKbpsAndTheMinimumFollowsTheBitrateDown) {
    m_Page->m_BitrateSlider->SetValue(0.5f);
    EXPECT_EQ(m_Share->Bitrate(), 2500);
    m_Page->m_MinBitrateSlider->SetValue(0.2f);
    EXPECT_EQ(m_Share->MinBitrate(), 1000);
    // This would be 4000, above the current bitrate of 2500, so the slider is moved back to 0.5.
    m_Page->m_MinBitrateSlider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(m_Page->m_MinBitrateSlider->value(), 0.5f) << "held at the bitrate";
    EXPECT_EQ(m_Share->MinBitrate(), 2500);
    // Lowering the bitrate to 500 leaves the minimum of 2500 too high, so both the minimum slider
    // and the engine's value come down with it.
    m_Page->m_BitrateSlider->SetValue(0.1f);
    EXPECT_EQ(m_Share->Bitrate(), 500);
    EXPECT_FLOAT_EQ(m_Page->m_MinBitrateSlider->value(), 0.1f) << "dragged down with the bitrate";
    EXPECT_EQ(m_Share->MinBitrate(), 500);
    // Zero is turned into -1 instead of a bitrate of 0. The minimum is pulled to zero along with
    // it and is turned into -1 in the same way.
    m_Page->m_BitrateSlider->SetValue(0.0f);
    EXPECT_EQ(m_Share->Bitrate(), -1) << "zero lets the service choose";
    EXPECT_EQ(m_Share->MinBitrate(), -1);
    EXPECT_EQ(m_Page->m_BitrateText->text(), "-1");
}

// No user has joined, so any uid lacks a record: first the initial 0, then the requested 42. The
// page has to say so instead of showing empty figures.
TEST_F(ShareTestPagesTest, TheStatisticsPageNamesAUserWithoutARecord) {
    Ref<engine::SceneObject> panel = engine::Templates::Instantiate(ShareTemplates::AgoraNetParameterPanel);
    Seconds(m_Host, 40 * 0.01f);
    ASSERT_EQ(AgoraNetParameterUITest::Instance, panel->GetComponent<AgoraNetParameterUITest>().Get());
    EXPECT_EQ(AgoraNetParameterUITest::Instance->Text->text(), "Not exist for Uid: 0");
    AgoraNetParameterUITest::Instance->ShowUid(42);
    // The text is not expected to change within ShowUid, so the page is given about 0.4 seconds to
    // refresh.
    Seconds(m_Host, 40 * 0.01f);
    EXPECT_EQ(AgoraNetParameterUITest::Instance->Text->text(), "Not exist for Uid: 42");
    engine::Object::DestroyImmediate(panel);
    // Destroying the panel must clear the static pointer, or later code would reach a page that no
    // longer exists.
    EXPECT_FALSE(AgoraNetParameterUITest::Instance);
}

}  // namespace
}  // namespace dirudu
