/*
 * Checks the debug command line from typed text to effect. Most tests call DebugTool directly with
 * a command string; one goes through DebugToolView and the simulated GUI, and one through the
 * module that puts the view into the scene. Effects are observed in three places set up
 * beforehand: event names from the bus, calls on the two recording homes, and the log.
 */
#include "sdk/input/interaction/debugtool/DebugTool.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/imgui/GUI.h"
#include "engine/templates/Templates.h"
#include "framework/events/EventCenter.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/debugtool/DebugToolModule.h"
#include "sdk/input/interaction/debugtool/DebugToolView.h"
#include "sdk/input/tests/interaction/PhoneMenuFixture.h"
#include "sdk/input/tests/interaction/RecordingInteractionHome.h"

namespace dirudu {
namespace {

class DebugToolTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Home = std::make_shared<testing::RecordingInteractionHome>();
        InteractionHome::Register(Home);
        Menu = std::make_shared<testing::RecordingHome>();
        // Two separate homes are needed: the camera error dialog goes to the phone menu's home,
        // the theme, tutorial and focus commands to the interaction home.
        PhoneMenuHome::Register(Menu);
        for (const char* name : {"Event_MagnifierModule_Open", "Event_MagnifierModule_Close",
                                 "Event_TakePictureModule_SnapShot"}) {
            EventCenter::Instance()->AddEventListener(
                name, EventCenter::Handler([this, name](const std::any&, const EventCenter::Args&) {
                    // Stores just the name, so a test compares a plain list and sees order and
                    // duplicates too.
                    Events.push_back(name);
                }));
        }
        // The debug command makes its page from this template; a bare object is enough, as the
        // test merely counts pages.
        engine::Templates::Register(DebugTool::DebugSettingPagePath,
                                    [] { return engine::SceneObject::Create(DebugTool::DebugSettingPagePath); });
    }
    void TearDown() override {
        InteractionHome::Register(nullptr);
        PhoneMenuHome::Register(nullptr);
        InputFixture::TearDown();
    }

    std::shared_ptr<testing::RecordingInteractionHome> Home;
    std::shared_ptr<testing::RecordingHome> Menu;
    std::vector<std::string> Events;
    // Used without a view, so commands run at once and need no frames.
    DebugTool Tool;
};

TEST_F(DebugToolTest, TheTypedCommandRunsOnAReturnReleaseInTheFocusedField) {
    engine::Ref<DebugToolView> view = engine::SceneObject::Create("DebugTool")->AddComponent<DebugToolView>();
    // First round without focus: neither the text nor the Return release may have an effect.
    engine::GUI::Type("fangdajing true");
    engine::GUI::ReleaseReturnKey();
    Frames(1);
    EXPECT_TRUE(Events.empty()) << "the field has no focus yet";
    // The click lands inside the input field and gives it the focus that the next typing needs.
    engine::GUI::Click({60, 60});
    Frames(1);
    engine::GUI::Type("fangdajing true");
    Frames(1);
    // Exactly one copy of the text: what was typed before the click has not been kept.
    EXPECT_EQ(view->InputStr(), "fangdajing true");
    // Typing alone runs nothing; the command waits for the release of Return.
    EXPECT_TRUE(Events.empty());
    engine::GUI::ReleaseReturnKey();
    Frames(1);
    EXPECT_EQ(Events, std::vector<std::string>{"Event_MagnifierModule_Open"});
}

TEST_F(DebugToolTest, EachCommandOfTheTableReachesItsFeature) {
    // "yes" is not taken as true, so the magnifier is asked to close, not to open.
    EXPECT_TRUE(Tool.OprateDebugInfo("fangdajing yes"));
    EXPECT_TRUE(Tool.OprateDebugInfo("takephoto"));
    EXPECT_EQ(Events, (std::vector<std::string>{"Event_MagnifierModule_Close", "Event_TakePictureModule_SnapShot"}));
    EXPECT_TRUE(Tool.OprateDebugInfo("theme Dark"));
    // The word after focus is required but not used: the call recorded below names the Home
    // button.
    EXPECT_TRUE(Tool.OprateDebugInfo("focus anything"));
    // "next" steps down and "last" steps up. "sideways" is accepted as well, yet leaves no call in
    // the list below.
    EXPECT_TRUE(Tool.OprateDebugInfo("tu next"));
    EXPECT_TRUE(Tool.OprateDebugInfo("tu last"));
    EXPECT_TRUE(Tool.OprateDebugInfo("tu sideways"));
    // The language command, here behind a leading OprateDebugInfo, also adds nothing to the
    // recorded calls.
    EXPECT_TRUE(Tool.OprateDebugInfo("OprateDebugInfo lan fr"));
    EXPECT_EQ(Home->calls, (std::vector<std::string>{"SetTheme Dark", "FocusTutorialButton Home", "TutorialStepDown",
                                                     "TutorialStepUp"}));
    EXPECT_TRUE(Tool.OprateDebugInfo("rgberror"));
    // RecordingHome joins message, confirm, title and icon path in that order.
    EXPECT_EQ(Menu->cameraDialogs,
              std::vector<std::string>{"sdk_rgbcamera_notavailable_tip_content|dialog_laser_lost_tip_confirm|"
                                       "sdk_rgbcamera_notavailable_tip_title|Views/Dialogs/Icons/RGBCameraError"});
    EXPECT_TRUE(Tool.OprateDebugInfo("Test left right"));
    // The two arguments are joined without a space and logged as one error.
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "leftright"), 1);
}

TEST_F(DebugToolTest, EveryDebugCommandAddsASettingsPageUnderTheIconPages) {
    engine::Ref<engine::Behaviour> pages = engine::SceneObject::Create("IconPages")->AddComponent<engine::Behaviour>();
    // The page is attached below this view, so it has to be set before the command runs.
    CacheTransform::Instance()->IconPageView = pages;
    EXPECT_TRUE(Tool.OprateDebugInfo("debug"));
    EXPECT_TRUE(Tool.OprateDebugInfo("debug"));
    // The second command does not reuse the first page: two commands, two children.
    EXPECT_EQ(pages->transform()->childCount(), 2);
}

TEST_F(DebugToolTest, UnknownNamesOtherOperationsAndWrongArgumentCountsAreRefused) {
    // Covers the empty command, unknown names, names of the tool's own members, and too few or too
    // many arguments. Spaces count: "debug" works, while "debug" with two spaces after it is
    // refused.
    for (const char* command : {"", "Run", "OprateDebugInfo", "Commands", "SplitAtSpaces x", "fangdajing",
                                "fangdajing true now", "Test a", "takephoto now", "debug  ", "lan  fr"}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(Tool.OprateDebugInfo(command));
    }
    EXPECT_TRUE(Events.empty());
    EXPECT_TRUE(Home->calls.empty());
    // Eleven commands, eleven warnings: a refusal is logged once and never passes silently.
    EXPECT_EQ(Logs->CountStartingWith(engine::LogType::Warning, "[DebugTool]"), 11);
}

TEST_F(DebugToolTest, TheModulePutsTheToolIntoTheScene) {
    // The derived struct opens OnLoad to the test, so the module can be loaded without the code
    // that normally does it.
    struct Loader : DebugToolModule {
        void Load() { OnLoad(); }
    } module;
    module.Load();
    EXPECT_TRUE(engine::Object::FindObjectOfType<DebugToolView>());
    EXPECT_TRUE(module.Facade());
}

}  // namespace
}  // namespace dirudu
