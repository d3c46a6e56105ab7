#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "home/icons/pages/PageAreaTrigger.h"
#include "home/shell/startup/StartupTemplates.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// The icon pages stand in front of the wall with the invisible box of their area: the lasers and
// the gaze of the input template point through that box at the wall's frames behind it.
TEST(StartupInputTest, ThePointersPassThroughTheIconPagesAreaToTheWallBehind) {
    engine::Host host;
    StartupTemplates::RegisterTemplates();
    Ref<engine::SceneObject> input = engine::Templates::Instantiate(StartupTemplates::InputObj);
    ASSERT_TRUE(input);
    std::vector<Ref<ZVPointerRaycaster>> pointers = input->GetComponentsInChildren<ZVPointerRaycaster>(true);
    ASSERT_EQ(pointers.size(), 3u) << "two lasers and the gaze";

    Ref<engine::SceneObject> root = engine::SceneObject::Create("Pages");
    Ref<PageAreaTrigger> area = PageAreaTrigger::Create(3.75f, 1.25f, root->transform());
    area->transform()->SetPosition(Vector3(0.0f, 0.0f, 2.6f));
    Ref<engine::SceneObject> frame = engine::SceneObject::Create("WallFrame");
    frame->transform()->SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    frame->transform()->SetLocalScale(Vector3(0.17f, 0.17f, 0.02f));
    frame->AddComponent<engine::BoxCollider>();

    for (const Ref<ZVPointerRaycaster>& pointer : pointers) {
        SCOPED_TRACE(pointer->sceneObject()->name());
        // Out of the inactive template, at the origin looking down +z.
        pointer->transform()->SetParent(nullptr, false);
        pointer->transform()->SetPosition(Vector3::zero);
        pointer->sceneObject()->SetActive(true);
        pointer->Raycast();
        const engine::RaycastResult hit = pointer->FirstRaycastResult();
        ASSERT_TRUE(hit.isValid());
        EXPECT_EQ(hit.gameObject->name(), "WallFrame");
        pointer->sceneObject()->SetActive(false);
    }
}

// The camera rig's centre camera, which follows the wearer's head, carries the scene's one audio
// listener.
TEST(StartupInputTest, TheWearersHeadCarriesTheAudioListener) {
    engine::Host host;
    StartupTemplates::RegisterTemplates();
    Ref<engine::SceneObject> rig = engine::Templates::Instantiate(StartupTemplates::SlamAndRendererObj);
    ASSERT_TRUE(rig);
    Ref<ZVHMDPoseTracker> tracker = rig->GetComponent<ZVHMDPoseTracker>();
    ASSERT_TRUE(tracker && tracker->centerCamera);
    const std::vector<Ref<engine::AudioListener>> listeners = rig->GetComponentsInChildren<engine::AudioListener>(true);
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners.front()->sceneObject(), tracker->centerCamera->sceneObject());
}

}  // namespace
}  // namespace dirudu
