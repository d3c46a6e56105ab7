/*
 * Checks the two follow mode controls of the status bar, a row of three toggles and a two-state
 * button, against a scripted home centre. A click travels from the control through StatusBarHome
 * to ChangeSlamMode, and an accepted mode comes back through SharedSettings, whose change the
 * controls then show. A refused one leaves the stored mode alone, so the controls must go back to
 * it. Build sets up the simulated glasses, the settings and the row, and has to run before a test
 * touches the toggles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StatusBarTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/statusbar/StatusBarHome.h"
#include "home/shell/statusbar/WorldFollowModeToggle.h"
#include "home/shell/statusbar/WorldFollowModeToggleV2.h"
#include "ui/localization/Localization.h"
#include "ui/selection/RowToggleGroupUI.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using Row = WorldFollowModeToggleV2;

// The home centre as the toggles see it: accepts or refuses, and on acceptance stores the mode
// the way the home centre does once tracking has changed.
class ScriptedHomeCentre : public IStatusBarHome {
public:
    // The dialog functions are here only because the interface demands them; -1 and false mean
    // that no dialog was opened.
    int OpenShutdownDialog(std::function<void()>) override { return -1; }
    int OpenQuestionDialog(const std::string&, const std::string&, const std::string&, std::function<void()>) override {
        return -1;
    }
    bool IsDialogOpen(int) override { return false; }
    bool OpenRGBCameraErrorDialog(const std::string&, const std::string&, const std::string&, const std::string&,
                                  std::function<void()>) override {
        return false;
    }
    // The request is noted before it is accepted or refused, so refused ones can be counted too.
    bool ChangeSlamMode(int mode, bool showTip) override {
        requests.push_back({mode, showTip});
        // The mode is stored inside the call, so by the time the caller sees true the controls
        // have already had the change announced.
        if (accept) SharedSettings::SetFollowMode(mode, true, 1001);
        return accept;
    }
    bool accept = true;
    std::vector<std::pair<int, bool>> requests;
};

class FollowModeToggleTest : public testing::StatusBarFixture {
protected:
    // The scripted home is registered before any control is built, so that the first click already
    // finds it.
    void SetUp() override {
        StatusBarFixture::SetUp();
        m_Home = std::make_shared<ScriptedHomeCentre>();
        StatusBarHome::Register(m_Home);
    }
    // The home, the device, the simulator and the language are process-wide, so each is put back
    // before the base fixture ends.
    void TearDown() override {
        StatusBarHome::Register(nullptr);
        ZVDevice::Reset();
        zvsim::Simulator::Instance().Reset();
        Localization::Reset();
        StatusBarFixture::TearDown();
    }
    // Each call starts over with the named glasses, because whether the 6DoF toggle is shown
    // depends on them. The device is reset after the simulator has taken the new profile and
    // initialised later, so it does not keep the state of earlier glasses.
    void Build(const std::string& glasses, int storedMode) {
        zvsim::SimulatorOptions options;
        options.profile = glasses;
        options.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(zvsim::Simulator::Instance().Reset(options));
        ZVDevice::Reset();
        StartWithSettings();
        ZVDevice::Init();
        Localization::SetLanguage("en");
        // Stored before the row exists, so the row has to pick the mode up when it is first shown
        // and not through a change event.
        SharedSettings::SetFollowMode(storedMode, false);
        Ref<SceneObject> root = SceneObject::Create("FollowMode");
        // The root stays inactive while components are added and fields set, so the row first
        // wakes with all its references in place.
        root->SetActive(false);
        Ref<engine::ToggleGroup> group = root->AddComponent<engine::ToggleGroup>();
        m_RowUi = root->AddComponent<RowToggleGroupUI>();
        // The order matters: the mode constants serve as indexes into m_Toggles, here and in the
        // tests, so the toggles have to stand in the order of the mode numbers.
        for (const char* name : {"6dof", "3dof", "0dof"}) {
            Ref<engine::Toggle> toggle = SceneObject::Create(name, root->transform())->AddComponent<engine::Toggle>();
            toggle->SetGroup(group);
            m_Toggles.push_back(toggle);
        }
        m_Hint = SceneObject::Create("Hint", root->transform())->AddComponent<engine::Text>();
        m_Row = root->AddComponent<Row>();
        m_Row->m_ToggleGroupUI = m_RowUi;
        m_Row->m_6dofToggle = m_Toggles[Row::TRACKING_6DOF];
        m_Row->m_3dofToggle = m_Toggles[Row::TRACKING_3DOF];
        m_Row->m_0dofToggle = m_Toggles[Row::TRACKING_0DOF];
        m_Row->m_ToggleModeTxt = m_Hint;
        root->SetActive(true);
        Frames(1);
    }
    // The modes whose toggle is on.
    std::vector<int> On() const {
        // Collects every toggle that is on instead of stopping at the first, so two lit toggles or
        // none would show up in the comparison.
        std::vector<int> on;
        for (int mode = 0; mode < 3; ++mode)
            if (m_Toggles[mode]->isOn()) on.push_back(mode);
        return on;
    }

    std::shared_ptr<ScriptedHomeCentre> m_Home;
    Ref<RowToggleGroupUI> m_RowUi;
    std::vector<Ref<engine::Toggle>> m_Toggles;
    Ref<engine::Text> m_Hint;
    Ref<Row> m_Row;
};

TEST_F(FollowModeToggleTest, TheRowShowsTheStoredModeAndThe6DofToggleOnlyWhereSupported) {
    for (const auto& [glasses, shows6Dof] : std::vector<std::pair<std::string, bool>>{{"Plover", false}, {"Kestrel", true}}) {
        // Build appends to the list, so without clearing it the indexes 0 to 2 would still name
        // the toggles of the first glasses.
        m_Toggles.clear();
        Build(glasses, Row::TRACKING_3DOF);
        EXPECT_EQ(On(), std::vector<int>{Row::TRACKING_3DOF}) << glasses;
        EXPECT_EQ(m_Toggles[Row::TRACKING_6DOF]->sceneObject()->activeSelf(), shows6Dof) << glasses;
        EXPECT_FALSE(m_Hint->sceneObject()->activeSelf()) << "no hint before the pointer comes";
        EXPECT_TRUE(m_Home->requests.empty()) << "showing the stored mode asks for nothing";
        // The fixture is taken down and set up by hand to give the second glasses a fresh start.
        // The SetUp after the last round pairs with the TearDown that gtest itself calls.
        TearDown();
        SetUp();
    }
}

TEST_F(FollowModeToggleTest, AChosenModeIsAskedForAndItsStoringShowsItsHint) {
    Build("Kestrel", Row::TRACKING_3DOF);
    m_Toggles[Row::TRACKING_0DOF]->SetIsOn(true);
    // Turning one toggle on also turns the old one off through the group. Comparing the whole list
    // shows that this gives one request, with the tip asked for, and not two.
    ASSERT_EQ(m_Home->requests, (std::vector<std::pair<int, bool>>{{Row::TRACKING_0DOF, true}}));
    EXPECT_EQ(On(), std::vector<int>{Row::TRACKING_0DOF});
    EXPECT_EQ(m_Hint->text(), "0DoF");
    EXPECT_TRUE(m_Hint->sceneObject()->activeSelf());
    m_RowUi->OnHoverOut.Invoke();
    EXPECT_FALSE(m_Hint->sceneObject()->activeSelf());
    // Hovering shows the hint of the toggle under the pointer, even though 0DoF remains the chosen
    // mode.
    m_RowUi->OnHoverToggle.Invoke(m_Toggles[Row::TRACKING_6DOF]);
    EXPECT_EQ(m_Hint->text(), "6DoF");
}

TEST_F(FollowModeToggleTest, ARefusedChangePutsTheTogglesBackToTheModeInForce) {
    Build("Kestrel", Row::TRACKING_3DOF);
    m_Home->accept = false;
    m_Toggles[Row::TRACKING_0DOF]->SetIsOn(true);
    // Putting the toggles back changes them again, and this must not count as a user's choice: a
    // second request would make the size 2.
    EXPECT_EQ(m_Home->requests.size(), 1u);
    EXPECT_EQ(On(), std::vector<int>{Row::TRACKING_3DOF});
    EXPECT_EQ(SharedSettings::FollowMode(), Row::TRACKING_3DOF);
}

TEST_F(FollowModeToggleTest, AModeChangedElsewhereIsFollowed) {
    Build("Kestrel", Row::TRACKING_3DOF);
    // Goes around the home centre on purpose, so the row can learn of the mode only from the
    // settings. That no request follows shows that following a change does not ask for it again.
    SharedSettings::SetFollowMode(Row::TRACKING_6DOF, true);
    EXPECT_EQ(On(), std::vector<int>{Row::TRACKING_6DOF});
    EXPECT_TRUE(m_Home->requests.empty());
}

TEST_F(FollowModeToggleTest, TheTwoStateButtonChangesOnlyWhenTheHomeCentreAccepts) {
    Build("Kestrel", Row::TRACKING_3DOF);
    Ref<SceneObject> object = SceneObject::Create("FollowButton");
    // The button is built on an active object and gets its texts afterwards; the frame below runs
    // before the first click.
    Ref<WorldFollowModeToggle> button = object->AddComponent<WorldFollowModeToggle>();
    button->m_ToggleOnTxt = SceneObject::Create("On", object->transform())->AddComponent<engine::Text>();
    button->m_ToggleOffTxt = SceneObject::Create("Off", object->transform())->AddComponent<engine::Text>();
    Frames(1);
    // The refusal comes first, while the button is still off, so a button that flipped before
    // asking would be caught.
    m_Home->accept = false;
    button->OnClick();
    EXPECT_FALSE(button->IsOn);
    EXPECT_FALSE(button->m_ToggleOnTxt->sceneObject()->activeSelf());
    m_Home->accept = true;
    button->OnClick();
    EXPECT_TRUE(button->IsOn);
    // From 3DoF the button asks for 0DoF, so on stands for 0DoF and the change back to 3DoF below
    // turns it off.
    EXPECT_EQ(m_Home->requests.back().first, Row::TRACKING_0DOF);
    EXPECT_TRUE(button->m_ToggleOnTxt->sceneObject()->activeSelf());
    EXPECT_FALSE(button->m_ToggleOffTxt->sceneObject()->activeSelf());
    SharedSettings::SetFollowMode(Row::TRACKING_3DOF, true);
    EXPECT_FALSE(button->IsOn) << "follows a change made elsewhere";
}

}  // namespace
}  // namespace dirudu
