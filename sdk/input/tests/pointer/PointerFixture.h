#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/ui/controls/Button.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/pointer/ZVInputModule.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/PointerRig.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"

namespace dirudu::testing {

// An input on the pointer rig with a scripted controller whose TRIGGER and touch the tests hold;
// the lasers start at the origin looking along +z, where the head is too.
class PointerFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        ZVInputModule::Reset();
        ZVEventCenter::Reset();
        Rig = PointerRig::Make();
        Head = engine::SceneObject::Create("Head")->transform();
        MakeInput([&](ZVInput& input) {
            input.m_AnchorHelper = Rig.anchors;
            input.m_OverrideCameraCenter = Head;
        });
        Frames(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<ScriptedControllerProvider>());
        Scripted = dynamic_cast<ScriptedControllerProvider*>(ZVInput::ControllerProvider().get());
        ASSERT_NE(Scripted, nullptr);
        Scripted->Edges = true;
    }

    void TearDown() override {
        ZVEventCenter::Reset();
        ZVInputModule::Reset();
        InputFixture::TearDown();
    }

    // A unit box at a position, on a layer.
    static engine::Ref<engine::SceneObject> Box(const char* name, const engine::Vector3& position, int layer = 0) {
        engine::Ref<engine::SceneObject> box = engine::SceneObject::Create(name);
        box->SetLayer(layer);
        box->transform()->SetPosition(position);
        box->AddComponent<engine::BoxCollider>();
        return box;
    }

    void Trigger(bool held) { Scripted->Held[0] = held ? ControllerButton::TRIGGER : NoButton; }

    // Turns the right laser (at the origin) onto the target and names what it hits first, or why
    // that is not the target's button.
    ::testing::AssertionResult AimRightLaserAtButton(const engine::Ref<engine::Transform>& target) {
        Rig.right->transform()->SetRotation(engine::Quaternion::LookRotation(target->position()));
        Frames(2, 0.01f);
        const engine::RaycastResult hit = Rig.right->FirstRaycastResult();
        if (!hit.isValid()) return ::testing::AssertionFailure() << "the laser hits nothing";
        if (hit.gameObject->GetComponentInParent<engine::Button>().Get() !=
            target->sceneObject()->GetComponent<engine::Button>().Get())
            return ::testing::AssertionFailure() << "the laser hits " << hit.gameObject->name();
        return ::testing::AssertionSuccess();
    }

    PointerRig Rig;
    engine::Ref<engine::Transform> Head;
    ScriptedControllerProvider* Scripted = nullptr;
};

}  // namespace dirudu::testing
