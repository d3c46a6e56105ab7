#include "sdk/core/DIRoraveUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/session/ZVSessionBehaviour.h"

namespace dirudu {
namespace {

using Names = std::vector<std::string>;

// Records its Update beside the updater's events.
class Plain : public engine::Behaviour {
public:
    Names* Ran = nullptr;
    void Update() override { Ran->push_back("Plain.Update"); }
};

class DIRoraveUpdaterTest : public ::testing::Test {
protected:
    // The updater of an earlier host in this process is destroyed for good.
    void SetUp() override { DIRoraveUpdater::Initialize(); }
    void TearDown() override {
        DIRoraveUpdater::OnPreUpdate -= m_Pre;
        DIRoraveUpdater::OnUpdate -= m_Update;
        DIRoraveUpdater::OnUpdate -= m_Late;
        DIRoraveUpdater::OnPostUpdate -= m_Post;
    }
    engine::Host m_Host;
    Names m_Ran;
    bool m_LateAdded = false;
    ZVEvent<>::Handler m_Pre{[this] { m_Ran.push_back("OnPreUpdate"); }};
    ZVEvent<>::Handler m_Late{[this] { m_Ran.push_back("added during the raise"); }};
    ZVEvent<>::Handler m_Update{[this] {
        m_Ran.push_back("OnUpdate");
        if (m_LateAdded) return;
        DIRoraveUpdater::OnUpdate += m_Late;
        m_LateAdded = true;
    }};
    ZVEvent<>::Handler m_Post{[this] { m_Ran.push_back("OnPostUpdate"); }};
};

TEST_F(DIRoraveUpdaterTest, TheThreeEventsComeInOrderBeforeOtherComponents) {
    engine::Ref<DIRoraveUpdater> updater = DIRoraveUpdater::Instance();
    // A component made after the updater... and one made before a new updater both run after it.
    engine::Ref<Plain> plain = engine::SceneObject::Create("Plain")->AddComponent<Plain>();
    plain->Ran = &m_Ran;
    engine::Object::DestroyImmediate(updater->sceneObject());
    DIRoraveUpdater::Initialize();
    updater = DIRoraveUpdater::Instance();
    ASSERT_TRUE(updater);
    EXPECT_EQ(updater->sceneObject()->name(), "DIRoraveUpdater");
    EXPECT_EQ(updater->sceneObject()->scene().name(), "DontDestroyOnLoad");
    DIRoraveUpdater::OnPreUpdate += m_Pre;
    DIRoraveUpdater::OnUpdate += m_Update;
    DIRoraveUpdater::OnPostUpdate += m_Post;
    m_Host.RunFrames(1);
    // A handler added while its event is raised first runs in the next frame.
    EXPECT_EQ(m_Ran, (Names{"OnPreUpdate", "OnUpdate", "OnPostUpdate", "Plain.Update"}));
    m_Ran.clear();
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Ran, (Names{"OnPreUpdate", "OnUpdate", "added during the raise", "OnPostUpdate", "Plain.Update"}));
}

TEST_F(DIRoraveUpdaterTest, OnceDestroyedOnlyInitializeMakesItAgain) {
    engine::Ref<DIRoraveUpdater> first = DIRoraveUpdater::Instance();
    EXPECT_EQ(DIRoraveUpdater::Instance(), first);
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(DIRoraveUpdater::Instance());
    EXPECT_FALSE(DIRoraveUpdater::Instance());
    DIRoraveUpdater::Initialize();
    engine::Ref<DIRoraveUpdater> second = DIRoraveUpdater::Instance();
    ASSERT_TRUE(second);
    DIRoraveUpdater::Initialize();
    EXPECT_EQ(DIRoraveUpdater::Instance(), second);
    EXPECT_EQ(engine::Object::FindObjectsOfType<DIRoraveUpdater>().size(), 1u);
}

TEST_F(DIRoraveUpdaterTest, TheSdkComponentsDeclareTheirExecutionOrder) {
    EXPECT_EQ(NativeConstants::DIRORAVEUPDATER_ORDER, -1000);
    EXPECT_EQ(NativeConstants::ZVRENDER_ORDER, -300);
    EXPECT_EQ(NativeConstants::ZVVIRTUALDISPLAY_ORDER, -200);
    EXPECT_EQ(NativeConstants::ZVSESSIONBEHAVIOUR_ORDER, -100);
    EXPECT_EQ(NativeConstants::ZVINPUT_ORDER, -50);
    engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
    rig->SetActive(false);
    engine::Ref<ZVSessionBehaviour> session = rig->AddComponent<ZVSessionBehaviour>();
    EXPECT_EQ(session->executionOrder(), NativeConstants::ZVSESSIONBEHAVIOUR_ORDER);
    EXPECT_EQ(DIRoraveUpdater::Instance()->executionOrder(), NativeConstants::DIRORAVEUPDATER_ORDER);
    EXPECT_EQ(engine::SceneObject::Create("P")->AddComponent<Plain>()->executionOrder(), 0);
}

}  // namespace
}  // namespace dirudu
