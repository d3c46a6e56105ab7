/*
 * Checks that loading DialogModule puts the default dialog container in front of the wearer, and
 * that the follow settings adapt to the dialog that enters. The fixture builds a head and a pose
 * tracker, loads the module and runs once per design, classic and common. In the common design an
 * entering dialog sets the follow mode and the vertical offset from its label, its size and the
 * field of view; the classic design leaves both alone. A separate test steps the fades of
 * DialogUtility frame by frame.
 */
#include "home/dialogs/DialogModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogFollowAdapter.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/DialogUtility.h"
#include "home/dialogs/MessageDialog.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using Mode = CameraSmoothFollow::FollowMode;

// The module loaded on a host with a head at eye height, in the design of the parameter.
class DialogModuleTest : public ::testing::TestWithParam<bool> {
protected:
    // The design and the tracker have to be in place before OnLoad, as the view is set up from
    // them. The previous design is saved first, because the setting is shared by the whole
    // process.
    void SetUp() override {
        m_Common = AppSettings::UseCommonDesign();
        AppSettings::UseCommonDesign() = GetParam();
        Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        Ref<ZVHMDPoseTracker> tracker = rig->AddComponent<ZVHMDPoseTracker>();
        m_Head = engine::SceneObject::Create("CenterAnchor", rig->transform())->transform();
        m_Head->SetPosition(Vector3(0, 1.6f, 0));
        tracker->centerAnchor = m_Head;
        ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
        DialogTemplates::Register();
        m_Module.OnLoad();
        m_Host.RunFrames(1);
    }
    // Unloads the module while the host still exists and gives it a frame to finish, then takes
    // back the tracker and the design so that later tests don't inherit them.
    void TearDown() override {
        m_Module.OnUnload();
        m_Host.RunFrames(1);
        ZVSessionManager::Instance().SetHMDPoseTracker({});
        AppSettings::UseCommonDesign() = m_Common;
    }
    Ref<CameraSmoothFollow> Follow() const { return m_Module.m_View->GetComponent<CameraSmoothFollow>(); }
    // A dialog 1000 x 400 canvas units large.
    Ref<BaseDialog> Add(const std::string& label) {
        // Built without being added: the size and the label must be final before Add, because the
        // adapter reads them when the dialog enters.
        Ref<MessageDialog> dialog = MessageDialog::Builder().Create(nullptr, false);
        dialog->rect()->SetSizeDelta(Vector2(1000, 400));
        dialog->SetLabel(label);
        dialog->m_AliveTimeout = 0.0f;
        DialogContainer::Instance()->Add(dialog);
        return dialog;
    }

    // Makes OnLoad and OnUnload callable from the fixture, which drives the module by hand. It is
    // declared before the host and therefore destroyed after it, so the unloading is done in
    // TearDown and not left to destruction.
    class Module : public DialogModule {
    public:
        using DialogModule::OnLoad;
        using DialogModule::OnUnload;
    } m_Module;
    engine::Host m_Host;
    Ref<engine::Transform> m_Head;
    bool m_Common = false;
};

TEST_P(DialogModuleTest, TheDefaultContainerStandsBeforeTheWearerAndTheAdapterFitsEachDialog) {
    ASSERT_TRUE(m_Module.m_View);
    Ref<DialogContainer> container = DialogContainer::Default();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->sceneObject(), m_Module.m_View) << "the view's container is the default one";
    EXPECT_FLOAT_EQ(Follow()->defaultDistance, 1.5f);
    EXPECT_EQ(Follow()->Anchor, GetParam() ? 7 : 4);
    EXPECT_EQ(Follow()->followMode(), GetParam() ? Mode::BoundFollow2Dof : Mode::Always);

    // Taken before a dialog enters, as the value the classic design has to keep.
    const Vector2 offset = Follow()->Offset;
    auto laser = Add("LaserLost");
    EXPECT_EQ(laser->transform()->parent(), container->GetAnchor());
    Ref<DialogFollowAdapter> adapter = m_Module.m_View->GetComponent<DialogFollowAdapter>();
    if (!GetParam()) {
        // The classic design changes nothing on enter.
        EXPECT_EQ(Follow()->followMode(), Mode::Always);
        EXPECT_FLOAT_EQ(Follow()->Offset.y, offset.y);
        return;
    }
    // The label alone makes the difference here: LaserLost switches to Always, while the
    // unlabelled dialog further down goes back to BoundFollow2Dof.
    EXPECT_EQ(Follow()->followMode(), Mode::Always);
    // Both sides use the same scale of about 0.00082 per canvas unit: 1000 units give 0.821 and
    // 400 give 0.328.
    EXPECT_NEAR(adapter->m_VisibleSize.x, 0.821f, 5e-4f);
    EXPECT_NEAR(adapter->m_VisibleSize.y, 0.328f, 5e-4f);
    // Half the field of view, turned from degrees into radians; times the distance of 1.5 it is
    // half the height visible there. With 25 degrees, for example, h is about 0.222 and the
    // expected offset |0.0425 - 0.3325 + 0.164| = 0.126.
    const float h = std::tan(adapter->FieldOfView() / 2.0f * 0.017453292f);
    EXPECT_NEAR(Follow()->Offset.y, std::abs(0.05f * 0.85f - 1.5f * h + 0.328f / 2.0f), 1e-3f);
    // Closed first so that the next dialog enters at once instead of waiting; the mode is then
    // checked without stepping a frame.
    laser->Close();
    Add("");
    EXPECT_EQ(Follow()->followMode(), Mode::BoundFollow2Dof) << "an unlabelled dialog";
}

TEST_P(DialogModuleTest, WithTheGlassesEyesADialogEntersWhollyInsideTheirView) {
    if (!GetParam()) GTEST_SKIP() << "the classic design stays in the middle";
    // Eyes of 25 degrees from top to bottom, as the tracker gives them once the session runs.
    Ref<engine::Camera> eye = engine::SceneObject::Create("LeftEye", m_Head)->AddComponent<engine::Camera>();
    eye->SetFieldOfView(25.0f);
    // Set after the module was loaded but before the dialog is added: the adapter has to pick up
    // the camera's angle late, and the offset is worked out from it on entering.
    ZVSessionManager::Instance().HMDPoseTracker()->leftCamera = eye;
    Ref<DialogFollowAdapter> adapter = m_Module.m_View->GetComponent<DialogFollowAdapter>();
    Add("");
    m_Host.RunFrames(1);
    EXPECT_FLOAT_EQ(adapter->FieldOfView(), 25.0f);
    EXPECT_TRUE(adapter->IsInVerticalFOV()) << "below the line of sight, yet inside the eyes' picture";
    EXPECT_TRUE(adapter->IsInHorizontalFOV());
}

// Runs every test of the fixture once per design and ends its name in Classic for false and Common
// for true.
INSTANTIATE_TEST_SUITE_P(Designs, DialogModuleTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Common" : "Classic"; });

TEST(DialogUtilityTest, FadesRunTheirActionOnTimeAndNotAfterTheObjectIsGone) {
    engine::Host host;
    const auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) host.Step(0.01f);
    };
    Ref<engine::SceneObject> panel = engine::SceneObject::Create("Panel");
    Ref<engine::Image> image = panel->AddComponent<engine::Image>();
    // Opaque red, so that the checks can tell a fade of the alpha from a change of the colour
    // itself.
    image->SetColor(engine::Color(1, 0, 0, 1));
    int entered = 0, exited = 0;
    DialogUtility::FadeIn(panel, [&] { ++entered; });
    EXPECT_FLOAT_EQ(image->color().a, 0.0f) << "from transparent";
    // 0.14 s, just short of the 0.15 s fade; two more steps take it past the end.
    steps(14);
    EXPECT_EQ(entered, 0);
    steps(2);
    EXPECT_EQ(entered, 1);
    EXPECT_NEAR(image->color().r, 1.0f, 1e-4f);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);

    DialogUtility::FadeOut(panel, [&] { ++exited; });
    // Each delayed call starts counting in the frame after the one before fired.
    steps(28);
    // 0.28 s have passed and the action is due at about 0.30 s; the four steps that follow leave
    // room for the frames lost between chained delays.
    EXPECT_EQ(exited, 0);
    steps(4);
    EXPECT_EQ(exited, 1);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);

    DialogUtility::FadeOut(panel, [&] { ++exited; });
    // Destroyed in the middle of the second fade-out. The 0.4 s that follow would be enough for
    // its action to run, so a count of one shows that it was dropped with the panel.
    engine::Object::Destroy(panel);
    steps(40);
    EXPECT_EQ(exited, 1) << "linked to the object";
}

}  // namespace
}  // namespace dirudu
