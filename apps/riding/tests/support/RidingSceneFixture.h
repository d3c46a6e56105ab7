/*
 * Gives tests a riding scene with a live panel manager. The templates are registered before the
 * manager is added, and the scene is destroyed before the facade's core is removed, so the
 * manager's own teardown runs while that core still exists. Derived fixtures that override SetUp
 * or TearDown must call these.
 */
#pragma once

#include <string>
#include <vector>

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/RidingRegistrations.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "home/dialogs/tests/support/RecordingHome.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"

namespace dirudu::testing {

// A riding scene with its panel manager over the riding templates; the riding facade goes with it.
class RidingSceneFixture : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        RidingRegistrations::RegisterTemplates();
        m_Scene = engine::SceneObject::Create("BicycleParent");
        m_Manager = m_Scene->AddComponent<BicycleUIManager>();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(m_Scene);
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        FeatureFixture::TearDown();
    }

    engine::Ref<engine::SceneObject> m_Scene;
    engine::Ref<BicycleUIManager> m_Manager;
};

}  // namespace dirudu::testing
