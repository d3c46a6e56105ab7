/*
 * Instantiates the registered phone panel template and checks that the controls it brings along
 * are connected to the panel's features. SetUp registers the recording home space and then the
 * template, which has to be known before the test can instantiate it by its path. The test presses
 * some of the controls and reads the effects from an event counter and the recording home centre.
 */
#include "sdk/input/interaction/panel/PhonePanelTemplate.h"

#include <gtest/gtest.h>

#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/hud/SlamModeOptionList.h"
#include "sdk/input/interaction/panel/CanvasAdaption.h"
#include "sdk/input/interaction/panel/HomeVirtualController.h"
#include "sdk/input/tests/interaction/PhoneMenuFixture.h"
#include "sdk/input/tests/interaction/RecordingInteractionHome.h"

namespace dirudu {
namespace {

class PhonePanelTemplateTest : public testing::PhoneMenuFixture {
protected:
    void SetUp() override {
        PhoneMenuFixture::SetUp();
        Space = std::make_shared<testing::RecordingInteractionHome>();
        InteractionHome::Register(Space);
        PhonePanelTemplate::Register();
    }
    void TearDown() override {
        InteractionHome::Register(nullptr);
        PhoneMenuFixture::TearDown();
    }
    std::shared_ptr<testing::RecordingInteractionHome> Space;
};

TEST_F(PhonePanelTemplateTest, TheTemplatesControlsReachThePanelsFeatures) {
    engine::Ref<engine::SceneObject> root = engine::Templates::Instantiate(PhonePanelTemplate::Path);
    ASSERT_TRUE(root);
    // The panel needs frames to start up before ConfigInited and the list's options can be
    // checked.
    Frames(2);
    engine::Ref<HomeVirtualController> panel = root->GetComponent<HomeVirtualController>();
    engine::Ref<CanvasAdaption> adaption = root->GetComponent<CanvasAdaption>();
    ASSERT_TRUE(panel && adaption);
    EXPECT_TRUE(panel->ConfigInited());
    ASSERT_EQ(panel->m_SlamModeOptionList->Options().size(), 3u);
    // At the start the first option is shown and the second hidden, so the list does not offer all
    // three modes at once.
    EXPECT_TRUE(panel->m_SlamModeOptionList->Options()[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(panel->m_SlamModeOptionList->Options()[1]->sceneObject()->activeSelf());

    auto switches = Count("Event_MagnifierModule_Switch");
    panel->m_ZoomBtn->onClick().Invoke();
    EXPECT_EQ(*switches, 1);
    panel->m_CollectBtn->onClick().Invoke();
    EXPECT_EQ(Home->collects, std::vector<bool>{false});
    // Lets the list's start-up lock run out, as a click on an option would not be taken before
    // that.
    Seconds(3.0f);
    panel->m_SlamModeOptionList->Options()[0]->onClick().Invoke();
    EXPECT_EQ(Home->slamModes, (std::vector<std::pair<int, bool>>{{1, true}}));
}

}  // namespace
}  // namespace dirudu
