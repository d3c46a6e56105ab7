#include "android/keyboard/InputKeyboardStateTip.h"
#include "android/keyboard/InputKeyboardStateTipPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "sdk/input/interaction/NativeAppInput.h"
#include "sdk/input/providers/ControllerProviderType.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"

namespace dirudu {
namespace {

// The tip on the input's scripted controller, moved to chosen moments of the manual clock.
class InputKeyboardStateTipTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        MakeInput();
        Frames(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<testing::ScriptedControllerProvider>());
        m_Controller = dynamic_cast<testing::ScriptedControllerProvider*>(ZVInput::ControllerProvider().get());
        InputKeyboardStateTipPanel::RegisterTemplates();
        m_Tip = m_Panel.Tip();
        Frames(1);
        m_Start = engine::Time::time();
    }
    void TearDown() override {
        NativeAppInput::RaycastEnabled = true;
        ZVInput::SetLaserVisualActive(true);
        ZVInput::SetReticleVisualActive(true);
        InputFixture::TearDown();
    }
    void FrameAt(float seconds) { Host->Step(m_Start + seconds - engine::Time::time()); }
    static bool Blocked() {
        return !NativeAppInput::RaycastEnabled && !ZVInput::LaserVisualActive() && !ZVInput::ReticleVisualActive();
    }
    static bool Free() {
        return NativeAppInput::RaycastEnabled && ZVInput::LaserVisualActive() && ZVInput::ReticleVisualActive();
    }
    bool PanelShown() { return m_Tip->root->activeSelf(); }

    InputKeyboardStateTipPanel m_Panel;
    engine::Ref<InputKeyboardStateTip> m_Tip;
    testing::ScriptedControllerProvider* m_Controller = nullptr;
    float m_Start = 0;
};

TEST_F(InputKeyboardStateTipTest, TheTipBlocksTheLaser008sAfterItShowsAndVibratesOnce) {
    ASSERT_TRUE(m_Tip);
    ASSERT_NE(m_Controller, nullptr);
    EXPECT_FALSE(PanelShown());
    m_Panel.Show();
    EXPECT_TRUE(PanelShown());
    ASSERT_EQ(m_Controller->Pulses.size(), 1u);
    EXPECT_FLOAT_EQ(m_Controller->Pulses[0].seconds, 0.09f);
    EXPECT_FLOAT_EQ(m_Controller->Pulses[0].frequency, 200.0f);
    EXPECT_FLOAT_EQ(m_Controller->Pulses[0].amplitude, 0.8f);
    FrameAt(0.07f);
    EXPECT_TRUE(Free());
    FrameAt(0.09f);
    EXPECT_TRUE(Blocked());

    m_Panel.Hide();
    EXPECT_FALSE(PanelShown());
    FrameAt(0.16f);
    EXPECT_TRUE(Blocked()) << "0.07 s after the hide";
    FrameAt(0.18f);
    EXPECT_TRUE(Free());
    EXPECT_EQ(m_Controller->Pulses.size(), 1u) << "hiding does not vibrate";
}

TEST_F(InputKeyboardStateTipTest, AHideWithinTheDelayNeverBlocks) {
    m_Panel.Show();
    for (float t = 0.01f; t <= 0.05f; t += 0.01f) {
        FrameAt(t);
        EXPECT_TRUE(Free()) << t;
    }
    m_Panel.Hide();
    for (float t = 0.06f; t <= 0.4f; t += 0.01f) {
        FrameAt(t);
        EXPECT_TRUE(Free()) << t;
    }
}

TEST_F(InputKeyboardStateTipTest, ASecondShowVibratesAgainAndRestartsTheDelay) {
    m_Panel.Show();
    FrameAt(0.05f);
    m_Panel.Show();
    EXPECT_EQ(m_Controller->Pulses.size(), 2u);
    FrameAt(0.1f);
    EXPECT_TRUE(Free()) << "the first switch was cancelled";
    FrameAt(0.14f);
    EXPECT_TRUE(Blocked()) << "0.09 s after the second show";
}

TEST_F(InputKeyboardStateTipTest, SwitchesBeforeTheTipStartedAreIgnored) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Unstarted");
    engine::Ref<InputKeyboardStateTip> tip = object->AddComponent<InputKeyboardStateTip>();
    tip->SetRaycasterBlockEnabled(true);
    EXPECT_TRUE(Free());
    Frames(1);
    EXPECT_TRUE(tip->Inited());
    tip->SetRaycasterBlockEnabled(true);
    EXPECT_TRUE(Blocked());
}

}  // namespace
}  // namespace dirudu
