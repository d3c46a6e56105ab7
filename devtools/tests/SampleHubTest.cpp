// The samples' hub, scene menus, application manager and home menu on a host with the input, a
// scripted controller, scripted hands and a simulated phone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/sdk_samples/hub/AppManager.h"
#include "devtools/sdk_samples/hub/DemoScenesMenu.h"
#include "devtools/sdk_samples/hub/ExamplesHub.h"
#include "devtools/sdk_samples/hub/HelloMRController.h"
#include "devtools/sdk_samples/hub/HubSampleScenes.h"
#include "devtools/sdk_samples/hub/UserDefineButton.h"
#include "devtools/sdk_samples/hub/ZVHomeMenu.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/tests/support/TempFolder.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/events/PointerEventData.h"
#include "phone/Phone.h"
#include "phone/app/ActivityState.h"
#include "phone/app/RunningApps.h"
#include "sdk/core/hands/HandJointsArrayData.h"
#include "sdk/core/profiler/ZVVisualProfiler.h"
#include "sdk/core/trackables/ZVTrackable.h"
#include "sdk/core/trackables/ZVTrackableBehaviour.h"
#include "sdk/input/hands/HandsManager.h"
#include "sdk/input/tests/support/HandsFixture.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

// A trackable of a given kind, as the session reports it.
class TestTrackable : public ZVTrackable {
public:
    TestTrackable(std::uint64_t handle, TrackableType type) : ZVTrackable(handle) { trackableType = type; }
};

class SampleHubTest : public testing::HandsFixture {
protected:
    void SetUp() override {
        HandsFixture::SetUp();
        ZVHomeMenu::Reset();
        phone::PhoneOptions options;
        options.dataFolder = m_Folder.path;
        m_Phone = std::make_unique<phone::Phone>(options);
        engine::SceneManager::sceneLoaded().Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { m_Loads.push_back(scene.name()); });
        m_ShowToken = ZVEvent<>::Handler([this] { ++m_Shows; });
        m_HideToken = ZVEvent<>::Handler([this] { ++m_Hides; });
        ZVHomeMenu::OnHomeMenuShow += m_ShowToken;
        ZVHomeMenu::OnHomeMenuHide += m_HideToken;
    }
    void TearDown() override {
        ZVHomeMenu::OnHomeMenuShow -= m_ShowToken;
        ZVHomeMenu::OnHomeMenuHide -= m_HideToken;
        HandsFixture::TearDown();
        ZVHomeMenu::Reset();
        m_Phone.reset();
    }

    // The input with its anchors and the scripted controller.
    void Input() {
        Ref<SceneObject> rig = SceneObject::Create("Rig");
        m_Anchors = rig->AddComponent<ControllerAnchorsHelper>();
        m_Anchors->m_RightLaserAnchor = SceneObject::Create("RightLaser", rig->transform())->transform();
        m_Anchors->m_GazePoseTrackerAnchor = SceneObject::Create("Gaze", rig->transform())->transform();
        Ref<ZVInput> input = MakeInput([this](ZVInput& made) {
            made.m_AnchorHelper = m_Anchors;
            made.m_OverrideCameraCenter = Head;
        });
        // The rig is kept across scene loads, as the SDK's start-up objects are.
        for (const Ref<SceneObject>& kept : {rig, input->sceneObject(), Head->sceneObject()})
            engine::Object::DontDestroyOnLoad(kept);
        Frames(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<testing::ScriptedControllerProvider>());
        Scripted = dynamic_cast<testing::ScriptedControllerProvider*>(ZVInput::ControllerProvider().get());
        ASSERT_NE(Scripted, nullptr);
        Scripted->Edges = true;
    }
    // The scenes of the build list: each one holds a marker, and "HelloMR" the hub.
    void BuildList(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            engine::SceneManager::AddScene(name, [name](engine::Scene) {
                if (name == HubSampleScenes::HelloMRScene) SceneObject::Create("ExamplesHub")->AddComponent<ExamplesHub>();
                SceneObject::Create("Marker " + name);
            });
    }
    void Touch(float x) {
        Scripted->Touching[0] = x != 0.0f;
        Scripted->Touch[0] = engine::Vector2(x, 0.0f);
    }
    void Click(ControllerButton button) {
        Scripted->Held[0] = button;
        Frames(1);
        Scripted->Held[0] = NoButton;
        Frames(1);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }

    testing::ScriptedControllerProvider* Scripted = nullptr;
    Ref<ControllerAnchorsHelper> m_Anchors;
    engine::testing::TempFolder m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    std::vector<std::string> m_Loads;
    ZVEvent<>::Handler m_ShowToken, m_HideToken;
    int m_Shows = 0;
    int m_Hides = 0;
};

// A finger held on the right edge steps a scene a second, through names missing from the build
// list (loading nothing) and back to the first scene past the last; the kept hub counts on.
TEST_F(SampleHubTest, HoldingTheTouchPadRightStepsOnceASecondThroughTheListAndWraps) {
    Input();
    BuildList({"HelloMR", "RGBCamera", "RGBCamera-Record"});
    engine::SceneManager::LoadScene("HelloMR");
    Frames(1);
    Ref<ExamplesHub> hub = ExamplesHub::Instance();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->Scenes(), (std::vector<std::string>{"HelloMR", "ImageTracking", "Input-ControllerInfo",
                                                       "Input-Interaction", "RGBCamera", "RGBCamera-Capture",
                                                       "RGBCamera-Record"}));
    m_Loads.clear();
    Touch(0.9f);
    std::vector<int> indices;
    std::vector<float> stepTimes;
    for (int frame = 0; frame < 60 * 7 + 30; ++frame) {
        const int before = ExamplesHub::Instance()->CurrentIndex();
        Frames(1);
        const int after = ExamplesHub::Instance()->CurrentIndex();
        if (after != before) {
            indices.push_back(after);
            stepTimes.push_back(engine::Time::time());
        }
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
    for (std::size_t i = 1; i < stepTimes.size(); ++i) {
        EXPECT_GE(stepTimes[i] - stepTimes[i - 1], ExamplesHub::LockSeconds - 0.001f) << i;
        EXPECT_LT(stepTimes[i] - stepTimes[i - 1], ExamplesHub::LockSeconds + 0.05f) << i;
    }
    EXPECT_EQ(m_Loads, (std::vector<std::string>{"RGBCamera", "RGBCamera-Record", "HelloMR"}));
    EXPECT_EQ(ExamplesHub::Instance(), hub) << "the hub of the first visit is kept; the new one went";
    EXPECT_EQ(static_cast<int>(engine::Object::FindObjectsOfType<ExamplesHub>().size()), 1);
}

// Back from the first scene the index stays and the active scene is not loaded again; the lock
// still runs its second. A right edge wins over a left one in the same frame.
TEST_F(SampleHubTest, GoingBackAtTheFirstSceneStaysThereAndLoadsNothing) {
    Input();
    BuildList({"HelloMR", "ImageTracking"});
    engine::SceneManager::LoadScene("HelloMR");
    Frames(1);
    Ref<ExamplesHub> hub = ExamplesHub::Instance();
    ASSERT_TRUE(hub);
    m_Loads.clear();
    Touch(-0.9f);
    Frames(1);
    Touch(0.0f);
    EXPECT_EQ(hub->CurrentIndex(), 0);
    EXPECT_TRUE(hub->IsLocked());
    Seconds(0.5f);
    EXPECT_TRUE(hub->IsLocked());
    Seconds(0.6f);
    EXPECT_FALSE(hub->IsLocked());
    EXPECT_TRUE(m_Loads.empty());
    EXPECT_EQ(Active(), "HelloMR");

    Touch(0.5f);
    Seconds(1.5f);
    EXPECT_EQ(hub->CurrentIndex(), 0) << "0.8 is the edge";
    Touch(0.85f);
    Frames(2);
    EXPECT_EQ(hub->CurrentIndex(), 1);
    EXPECT_EQ(Active(), "ImageTracking");

    for (const auto& [set, stored] : std::vector<std::pair<int, int>>{{-1, 0}, {7, 0}, {6, 6}, {3, 3}}) {
        hub->SetCurrentIndex(set);
        EXPECT_EQ(hub->CurrentIndex(), stored) << set;
    }
}

// The scene menu hides its buttons, "InvisibleBtn" shows and hides them, a scene button loads its
// scene unless it is missing or active, and the menu stays across the load while a second one goes.
TEST_F(SampleHubTest, TheSceneMenuLoadsItsButtonsScenesAndItsHiddenButtonShowsThem) {
    Input();
    BuildList({"HelloMR", "RGBCamera"});
    engine::SceneManager::LoadScene("HelloMR");
    Frames(1);
    Ref<SceneObject> object = SceneObject::Create("Menu");
    object->SetActive(false);
    Ref<DemoScenesMenu> menu = object->AddComponent<DemoScenesMenu>();
    Ref<SceneObject> root = SceneObject::Create("Buttons", object->transform());
    menu->m_ButtonsRoot = root->transform();
    std::map<std::string, Ref<UserDefineButton>> buttons;
    buttons["InvisibleBtn"] = SceneObject::Create("InvisibleBtn", object->transform())->AddComponent<UserDefineButton>();
    for (const char* name : {"RGBCamera", "Missing", "HelloMR"})
        buttons[name] = SceneObject::Create(name, root->transform())->AddComponent<UserDefineButton>();
    object->SetActive(true);
    Frames(1);
    ASSERT_EQ(menu->Buttons.size(), 4u) << "inactive ones included";
    EXPECT_FALSE(root->activeSelf());
    engine::PointerEventData click({});
    const auto press = [&](const char* name) {
        buttons[name]->OnPointerClick(click);
        Frames(2);
    };
    press("InvisibleBtn");
    EXPECT_TRUE(root->activeSelf());
    m_Loads.clear();
    press("Missing");
    press("HelloMR");
    EXPECT_TRUE(m_Loads.empty());
    press("RGBCamera");
    EXPECT_EQ(m_Loads, std::vector<std::string>{"RGBCamera"});
    ASSERT_TRUE(menu) << "kept across the load";
    press("InvisibleBtn");
    EXPECT_FALSE(root->activeSelf());

    Ref<SceneObject> second = SceneObject::Create("Menu2");
    second->AddComponent<DemoScenesMenu>();
    Frames(1);
    EXPECT_FALSE(second) << "a second menu destroys itself";
    EXPECT_EQ(DemoScenesMenu::Instance(), menu);
}

// Three APP clicks each under 0.2 s after the last switch the profiler on; in the same series the
// fifth and seventh switch it again; a slow click starts a new series. Switched off, nothing counts.
TEST_F(SampleHubTest, QuickAppClicksSwitchTheProfilerOnTheThirdFifthAndSeventh) {
    Input();
    Ref<AppManager> manager = SceneObject::Create("AppManager")->AddComponent<AppManager>();
    Frames(1);
    const auto profilerShown = [] {
        return ZVVisualProfiler::Instance() && ZVVisualProfiler::Instance()->sceneObject()->activeSelf();
    };
    Seconds(1.0f);
    std::vector<bool> shown;
    for (int i = 0; i < 7; ++i) {
        Click(ControllerButton::APP);
        shown.push_back(manager->IsProfilerOpened());
        Frames(4);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, false, false, true}));
    EXPECT_TRUE(profilerShown());

    Seconds(0.3f);
    for (int i = 0; i < 2; ++i) {
        Click(ControllerButton::APP);
        Frames(4);
    }
    EXPECT_TRUE(manager->IsProfilerOpened()) << "a slow first click began a new series";
    Click(ControllerButton::APP);
    EXPECT_FALSE(manager->IsProfilerOpened());
    EXPECT_FALSE(profilerShown());

    Seconds(0.5f);
    manager->enableTriggerProfiler = false;
    for (int i = 0; i < 3; ++i) {
        Click(ControllerButton::APP);
        Frames(4);
    }
    EXPECT_FALSE(manager->IsProfilerOpened());
}

// HOME toggles the home menu while the manager is enabled; without its template the menu is not
// made, an error names the template and no event comes; Hide before any Show raises nothing, and
// every later Hide raises its event, shown or not.
TEST_F(SampleHubTest, HomeTogglesTheMenuAndHideRaisesOnlyOnceTheMenuExists) {
    Input();
    ZVHomeMenu::Hide();
    EXPECT_EQ(m_Hides, 0);
    ZVHomeMenu::Show();
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Error, "Can not find prefab: ZVUI/ZVHomeMenu"), 1);
    EXPECT_FALSE(ZVHomeMenu::Instance());
    EXPECT_FALSE(ZVHomeMenu::IsShowing());
    EXPECT_EQ(m_Shows, 0);

    HubSampleScenes::RegisterTemplates();
    Ref<AppManager> manager = SceneObject::Create("AppManager")->AddComponent<AppManager>();
    Frames(1);
    Click(ControllerButton::HOME);
    ASSERT_TRUE(ZVHomeMenu::Instance());
    EXPECT_TRUE(ZVHomeMenu::IsShowing());
    EXPECT_TRUE(ZVHomeMenu::Instance()->sceneObject()->activeSelf());
    EXPECT_EQ(m_Shows, 1);
    Click(ControllerButton::HOME);
    EXPECT_FALSE(ZVHomeMenu::IsShowing());
    EXPECT_FALSE(ZVHomeMenu::Instance()->sceneObject()->activeSelf());
    EXPECT_EQ(m_Hides, 1);
    ZVHomeMenu::Hide();
    EXPECT_EQ(m_Hides, 2) << "also when hidden already";

    manager->SetEnabled(false);
    Click(ControllerButton::HOME);
    EXPECT_FALSE(ZVHomeMenu::IsShowing()) << "the listeners left with the manager";
    EXPECT_EQ(m_Shows, 1);

    // Cancel hides; the menu is one across scenes.
    ZVHomeMenu::Show();
    ZVHomeMenu::Instance()->cancelBtn->onClick().Invoke();
    EXPECT_FALSE(ZVHomeMenu::IsShowing());
    Ref<ZVHomeMenu> made = ZVHomeMenu::Instance();
    engine::SceneManager::AddScene("Other", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Other");
    Frames(2);
    ZVHomeMenu::Show();
    EXPECT_EQ(ZVHomeMenu::Instance(), made);
}

// In gaze mode the menu opens where the head is and stays; in laser mode it follows the head.
TEST_F(SampleHubTest, TheMenuStaysWhereItOpenedInGazeModeAndFollowsTheHeadWithTheLaser) {
    Input();
    HubSampleScenes::RegisterTemplates();
    const struct {
        RaycastModeEnum mode;
        bool follows;
    } cases[] = {{RaycastModeEnum::Gaze, false}, {RaycastModeEnum::Laser, true}};
    for (const auto& c : cases) {
        ZVInput::SetRaycastMode(c.mode);
        Head->SetPositionAndRotation({0.1f, 0.2f, 0.3f}, engine::Quaternion::Euler(0, 30, 0));
        ZVHomeMenu::Show();
        ASSERT_TRUE(ZVHomeMenu::Instance());
        EXPECT_LT(engine::Vector3::Distance(ZVHomeMenu::Instance()->transform()->position(), Head->position()), 1e-4f);
        Head->SetPositionAndRotation({-1.0f, 0.0f, 2.0f}, engine::Quaternion::Euler(0, -40, 0));
        Frames(1);
        const float gap = engine::Vector3::Distance(ZVHomeMenu::Instance()->transform()->position(), Head->position());
        EXPECT_EQ(gap < 1e-4f, c.follows) << static_cast<int>(c.mode);
        ZVHomeMenu::Hide();
    }
}

// A system gesture held 5 s opens the menu once; let go and made again, it opens it again.
TEST_F(SampleHubTest, ASystemGestureHeldOpensTheHomeMenuOncePerGesture) {
    MakeInput([this](ZVInput& input) { input.m_OverrideCameraCenter = Head; });
    Frames(1);
    ASSERT_TRUE(ZVInput::Hands().StartHandTracking());
    HubSampleScenes::RegisterTemplates();
    SceneObject::Create("AppManager")->AddComponent<AppManager>();
    Recorded(Service->Right, HandJointsArrayData::HandJointsArrayData_Right_SystemGesture_Json, HandGesture::None);
    Frames(2);
    ASSERT_TRUE(ZVInput::Hands().IsPerformingSystemGesture());
    Seconds(1.0f);
    EXPECT_EQ(m_Shows, 0) << "1.2 s are needed";
    Seconds(4.0f);
    EXPECT_EQ(m_Shows, 1);
    EXPECT_TRUE(ZVHomeMenu::IsShowing());

    Service->Right.isTracked = false;
    Frames(2);
    Recorded(Service->Right, HandJointsArrayData::HandJointsArrayData_Right_SystemGesture_Json, HandGesture::None);
    Seconds(1.5f);
    EXPECT_EQ(m_Shows, 2);
    EXPECT_TRUE(ZVHomeMenu::IsShowing());
}

// Quitting back to the home space starts the home space's action with the new-task flag and the
// extra, then ends the app; the menu's confirm hides the menu and quits without going home.
TEST_F(SampleHubTest, QuittingBackToTheHomeSpaceSendsTheReturnIntentAndEndsTheApp) {
    Input();
    AppManager::QuitApplication(true);
    std::vector<phone::LaunchRecord> launches = m_Phone->Apps().Launches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].action, "ai.zelvo.dirudu.start.MRAPP");
    EXPECT_EQ(launches[0].flags, 0x10000000);
    EXPECT_EQ(launches[0].extras, (phone::LaunchExtras{{"backToZEVarad", "true"}}));
    EXPECT_EQ(launches[0].packageName, m_Phone->Options().packageName) << "the home space is this application";
    EXPECT_TRUE(m_Phone->Activity().HomeSpaceRequested());
    EXPECT_TRUE(m_Phone->Activity().Killed());
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Log, "QuitApplication backToZEVarad"), 1);
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Log, "QuitApplication QuitApp"), 1);
}

TEST_F(SampleHubTest, TheMenusConfirmHidesItAndQuitsWithoutTheHomeSpace) {
    Input();
    HubSampleScenes::RegisterTemplates();
    ZVHomeMenu::Show();
    Frames(1);
    ASSERT_TRUE(ZVHomeMenu::Instance());
    ZVHomeMenu::Instance()->confirmBtn->onClick().Invoke();
    EXPECT_FALSE(ZVHomeMenu::IsShowing());
    EXPECT_EQ(m_Hides, 1);
    EXPECT_TRUE(m_Phone->Activity().Killed());
    EXPECT_FALSE(m_Phone->Activity().HomeSpaceRequested());
    EXPECT_TRUE(m_Phone->Apps().Launches().empty());
}

// A trigger press places the model on a plane the laser hits, under the plane's object; an image
// or nothing at all gets no model.
TEST_F(SampleHubTest, TheTriggerPlacesTheModelOnlyOnAPlaneTheLaserHits) {
    Input();
    HubSampleScenes::RegisterTemplates();
    ZVInput::SetRaycastMode(RaycastModeEnum::Laser);
    Ref<HelloMRController> controller = SceneObject::Create("HelloMRController")->AddComponent<HelloMRController>();
    controller->modelTemplate = HubSampleScenes::HelloMRModel;
    const auto target = [](const char* name, TrackableType type, float z) {
        Ref<SceneObject> object = SceneObject::Create(name);
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 0.02f});
        object->transform()->SetPosition({0.0f, 0.0f, z});
        object->AddComponent<ZVTrackableBehaviour>()->Initialize(std::make_shared<TestTrackable>(7, type));
        return object;
    };
    Ref<SceneObject> image = target("Image", TrackableType::TRACKABLE_IMAGE, 2.0f);
    Ref<SceneObject> plane = target("Plane", TrackableType::TRACKABLE_PLANE, 2.0f);
    const struct {
        engine::Vector3 from;
        Ref<SceneObject> on;
        int models;
    } cases[] = {{{0.0f, 0.0f, 0.0f}, plane, 1}, {{0.0f, 0.0f, 0.0f}, image, 0}, {{0.0f, 5.0f, 0.0f}, plane, 0}};
    for (const auto& c : cases) {
        (c.on == plane ? image : plane)->SetActive(false);
        c.on->SetActive(true);
        m_Anchors->m_RightLaserAnchor->SetPositionAndRotation(c.from, engine::Quaternion::identity);
        const int before = c.on->transform()->childCount();
        Click(ControllerButton::TRIGGER);
        EXPECT_EQ(c.on->transform()->childCount() - before, c.models) << c.on->name() << " from y " << c.from.y;
        if (c.models == 1) {
            Ref<engine::Transform> model = c.on->transform()->GetChild(before);
            EXPECT_EQ(model->sceneObject()->name(), "HelloMRModel");
            EXPECT_LT(engine::Vector3::Distance(model->position(), {0.0f, 0.0f, 1.99f}), 0.02f);
        }
    }
}

}  // namespace
}  // namespace dirudu
