#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/groups/AppInfoGroup.h"
#include "framework/modules/FacadeRefer.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconService.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGrid.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/groups/IconGroupVerticalLayout.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// Runs the editing's per-frame step, as the icon page view does.
class EditingStep : public engine::Behaviour {
public:
    IconGroupMediator* mediator = nullptr;
    void Update() override {
        if (mediator) mediator->Update();
    }
};

// Two groups 2 m ahead of the right laser, at its origin: A with p0 and p1 on the left, B with
// p2 on the right, made by the editing from the app list's records.
class IconGroupEditingTest : public testing::PointerFixture {
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;

    void SetUp() override {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("icon-group-editing-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder / "phone";
        m_Phone = std::make_unique<phone::Phone>(options);
        PointerFixture::SetUp();
        Scripted->Count = 2;
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
        AppIconFactory::RegisterTemplates();
        AppIcons::Register(std::make_shared<AppIconService>());
        IconGroupTemplates::Register();
        m_Apps = std::make_shared<AppInfoProxy>();
        FacadeRefer::FrameFacade()->RegisterProxy(m_Apps);
        for (int i = 0; i < 3; ++i) {
            auto entry = std::make_shared<AppInfo>("App " + std::to_string(i), "p" + std::to_string(i));
            entry->SetAppType(APPType::Native);
            m_Apps->Add(entry, false);
        }
        Mediator.appInfoProxy = m_Apps.get();
        IconGroupMediator::SetInstance(&Mediator);
        engine::SceneObject::Create("Editing")->AddComponent<EditingStep>()->mediator = &Mediator;
        A = Make({"p0", "p1"}, Vector3(-0.4f, 0.0f, 2.0f));
        B = Make({"p2"}, Vector3(0.4f, 0.0f, 2.0f));
        Step(2);
    }
    void TearDown() override {
        IconGroupMediator::SetIconEditorMode(false);
        IconGroupMediator::SetInstance(nullptr);
        mvc::Facade::RemoveCore("FrameModule");
        AppIcons::Register(nullptr);
        PointerFixture::TearDown();
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    Ref<IconGroupEntity> Make(const std::vector<std::string>& packages, const Vector3& position) {
        AppInfoGroup record;
        record.groupName = "Group";
        for (const std::string& package : packages) record.Add(package);
        Ref<IconGroupEntity> entity = Mediator.CreateGroupEntity(record, false);
        EXPECT_TRUE(entity);
        if (entity) entity->transform()->SetPosition(position);
        return entity;
    }
    Ref<AppIcon> Icon(const std::string& package) const { return m_Apps->GetAppIconByPackageName(package).As<AppIcon>(); }
    static std::vector<std::string> Members(const Ref<IconGroupEntity>& entity) {
        std::vector<std::string> names;
        if (std::unique_ptr<AppInfoGroup> record = entity->iconGroupPanel->GetPackedAppInfoGroup())
            names = record->appPackageNameList;
        return names;
    }
    void AimAt(const Vector3& target) {
        engine::Ref<engine::Transform> laser = Rig.anchors->m_RightLaserAnchor;
        laser->SetRotation(engine::Quaternion::LookRotation(target - laser->position()));
    }
    Vector3 Cell(const Ref<IconGroupEntity>& entity, int index) const {
        return entity->iconGroupPanel->m_IconGroupVerticalLayout->IconGrids()[static_cast<std::size_t>(index)]->transform()->position();
    }
    void Step(int frames) { Frames(frames, k_Frame); }
    // The trigger down for a frame, then up.
    void Click() {
        Trigger(true);
        Step(1);
        Trigger(false);
        Step(1);
    }

    IconGroupMediator Mediator;
    Ref<IconGroupEntity> A, B;

private:
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    std::shared_ptr<AppInfoProxy> m_Apps;
};

TEST_F(IconGroupEditingTest, AnIconCarriedOverAnotherGroupIsPlacedFirstAndDroppedOnlyByALaterRelease) {
    ASSERT_TRUE(A && B);
    IconGroupMediator::SetIconEditorMode(true);
    AimAt(Cell(B, 1));
    Mediator.OnPickUpIcon(Icon("p0"));
    ASSERT_TRUE(Mediator.IsCarryingIcon());
    // While it is carried the laser points at nothing else.
    EXPECT_FALSE(Rig.right->enabled());
    // A release within 0.2 s of the pick-up: the first frame places it into B, nothing drops.
    Click();
    EXPECT_TRUE(Mediator.IsCarryingIcon());
    EXPECT_EQ(Members(B), (std::vector<std::string>{"p2", "p0"}));
    EXPECT_EQ(Members(A), (std::vector<std::string>{"p1"}));
    Step(15);
    Click();
    EXPECT_FALSE(Mediator.IsCarryingIcon());
    EXPECT_TRUE(Rig.right->enabled());
    EXPECT_EQ(Members(B), (std::vector<std::string>{"p2", "p0"}));
    EXPECT_EQ(Icon("p0")->motionAnchor->TargetGrid(), B->iconGroupPanel->m_IconGroupVerticalLayout->IconGrids()[1]);
}

TEST_F(IconGroupEditingTest, EditModeEndedWhileCarryingPutsTheIconBackWhereItWasPickedUp) {
    ASSERT_TRUE(A && B);
    IconGroupMediator::SetIconEditorMode(true);
    // Into the air above the groups: a release there keeps it carried.
    AimAt(Vector3(0.0f, 3.0f, 2.0f));
    Mediator.OnPickUpIcon(Icon("p0"));
    Step(15);
    Click();
    EXPECT_TRUE(Mediator.IsCarryingIcon());
    EXPECT_EQ(Members(A), (std::vector<std::string>{"p1"}));
    IconGroupMediator::SetIconEditorMode(false);
    Step(1);
    EXPECT_FALSE(Mediator.IsCarryingIcon());
    EXPECT_EQ(Members(A), (std::vector<std::string>{"p0", "p1"}));
    EXPECT_EQ(Members(B), (std::vector<std::string>{"p2"}));
}

}  // namespace
}  // namespace dirudu
