/*
 * Runs the start-up error tip on a host stepped by hand and counts its two signals, the static
 * pre-confirm event and the callback given to Init. The callback fires on a click or after five
 * seconds, whichever comes first, and only once.
 */
#include "sdk/core/notices/ZVGlassesInitErrorTip.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {
namespace {

class ZVGlassesInitErrorTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZVGlassesInitErrorTip::RegisterTemplate();
        ZVGlassesInitErrorTip::OnPreComfirm += m_OnPre;
    }
    void TearDown() override {
        // The event is static and the handler captures this fixture, so it has to be removed
        // before the fixture is gone. The lookup is cleared for the same reason: a test may have
        // registered a lambda that refers to its own local variable.
        ZVGlassesInitErrorTip::OnPreComfirm -= m_OnPre;
        ZVGlassesInitErrorTip::RegisterPointerModuleLookup(nullptr);
    }

    engine::Ref<ZVGlassesInitErrorTip> MakeTip() {
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(ZVGlassesInitErrorTip::TemplatePath);
        engine::Ref<ZVGlassesInitErrorTip> tip = object->GetComponent<ZVGlassesInitErrorTip>();
        tip->Init("Error Code-5, Please connect your Zelvo Glasses.", [this] { ++Confirms; });
        return tip;
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest step count, since a product just under 48 would
        // otherwise be cut to 47.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) Host.Step(0.1f);
    }

    engine::Host Host;
    int Confirms = 0;
    int PreConfirms = 0;
    ZVEvent<>::Handler m_OnPre{[this] { ++PreConfirms; }};
};

TEST_F(ZVGlassesInitErrorTipTest, WithoutAClickTheTipConfirmsOnceFiveSecondsAfterInit) {
    engine::Ref<ZVGlassesInitErrorTip> tip = MakeTip();
    EXPECT_EQ(tip->m_Tips->text(), "Error Code-5, Please connect your Zelvo Glasses.");
    // The checks at 4.8 and 5.2 seconds enclose the limit, leaving room for rounding in the summed
    // steps of 0.1.
    Seconds(4.8f);
    EXPECT_EQ(Confirms, 0);
    Seconds(0.4f);
    EXPECT_EQ(Confirms, 1);
    Seconds(10.0f);
    EXPECT_EQ(Confirms, 1);
}

TEST_F(ZVGlassesInitErrorTipTest, AClickConfirmsAtOnceAndNoLaterConfirmFollows) {
    engine::Ref<ZVGlassesInitErrorTip> tip = MakeTip();
    Seconds(1.0f);
    tip->m_ConfirmBtn->onClick().Invoke();
    EXPECT_EQ(Confirms, 1);
    tip->m_ConfirmBtn->onClick().Invoke();
    // Runs past the five seconds to show that the click also disarmed the timeout.
    Seconds(6.0f);
    EXPECT_EQ(Confirms, 1);
}

TEST_F(ZVGlassesInitErrorTipTest, TheTipRemovesThePointerModuleThenRaisesThePreConfirm) {
    // Without an input module the tip only raises its event.
    MakeTip();
    Host.RunFrames(1);
    EXPECT_EQ(PreConfirms, 1);

    engine::Ref<engine::SceneObject> module = engine::SceneObject::Create("PointerInputModule");
    ZVGlassesInitErrorTip::RegisterPointerModuleLookup([&] { return module; });
    MakeTip();
    Host.RunFrames(2);
    EXPECT_EQ(PreConfirms, 2);
    // The variable still refers to the module but tests false once the object is destroyed.
    EXPECT_FALSE(module);
}

}  // namespace
}  // namespace dirudu
