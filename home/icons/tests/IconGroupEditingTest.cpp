#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/groups/AppInfoGroup.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/modules/FacadeRefer.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconService.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGrid.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupSideArea.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/groups/IconGroupVerticalLayout.h"
#include "home/icons/storage/AppIconRecycleButton.h"
#include "home/icons/storage/RawAppIcon.h"
#include "home/icons/tests/support/IconsPointerFixture.h"
#include "mvc/Facade.h"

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

// Two groups 2 m ahead of the right laser, at its origin: A ("Apps") with p0 and p1 on the left,
// B ("Tools") with p2 on the right, made by the editing from the app list's records. The list
// also holds a bundle and a web page, which no group shows.
class IconGroupEditingTest : public testing::IconsPointerFixture {
protected:
    void SetUp() override {
        IconsPointerFixture::SetUp();
        AppIcons::Register(std::make_shared<AppIconService>());
        IconGroupTemplates::Register();
        m_Apps = std::make_shared<AppInfoProxy>();
        FacadeRefer::FrameFacade()->RegisterProxy(m_Apps);
        for (int i = 0; i < 3; ++i) {
            auto entry = std::make_shared<AppInfo>("App " + std::to_string(i), "p" + std::to_string(i));
            entry->SetAppType(APPType::Native);
            m_Apps->Add(entry, false);
        }
        for (const auto& [package, type] : {std::pair{"bundle.b", APPType::Bundle}, std::pair{"web.w", APPType::WebView}}) {
            auto entry = std::make_shared<AppInfo>(package, package);
            entry->SetAppType(type);
            m_Apps->Add(entry, false);
        }
        for (const char* name : {AppIcon::EVENT_DROP_TO_RAW_ICON, IconGroupMediator::RENAME_BUNDLE_EVENT})
            EventCenter::Instance()->AddEventListener(name, EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                const auto* icon = std::any_cast<Ref<AppIcon>>(&args.param);
                BusEvents.push_back(args.eventName + " " + (icon && *icon ? (*icon)->GetAppInfo()->packageName : "none"));
            }));
        Mediator.appInfoProxy = m_Apps.get();
        IconGroupMediator::SetInstance(&Mediator);
        engine::SceneObject::Create("Editing")->AddComponent<EditingStep>()->mediator = &Mediator;
        A = Make({"p0", "p1"}, Vector3(-0.4f, 0.0f, 2.0f), "Apps");
        B = Make({"p2"}, Vector3(0.4f, 0.0f, 2.0f), "Tools");
        Step(2);
    }
    void TearDown() override {
        IconGroupMediator::SetIconEditorMode(false);
        AppSettings::UseCommonDesign() = m_Common;
        EventCenter::Instance()->clean();
        IconGroupMediator::SetInstance(nullptr);
        mvc::Facade::RemoveCore("FrameModule");
        AppIcons::Register(nullptr);
        IconsPointerFixture::TearDown();
    }

    Ref<IconGroupEntity> Make(const std::vector<std::string>& packages, const Vector3& position, const std::string& name) {
        AppInfoGroup record;
        record.groupName = name;
        for (const std::string& package : packages) record.Add(package);
        Ref<IconGroupEntity> entity = Mediator.CreateGroupEntity(record, false);
        EXPECT_TRUE(entity);
        if (entity) entity->transform()->SetPosition(position);
        return entity;
    }
    Ref<AppIcon> Icon(const std::string& package) const { return m_Apps->GetAppIconByPackageName(package).As<AppIcon>(); }
    // The icon of an entry no group shows, standing without a cell before the laser, as one
    // taken out of the drawer.
    Ref<AppIcon> LooseIcon(const std::string& package) const {
        Ref<AppIcon> icon = Icon(package);
        if (!icon) icon = m_Apps->AddIcon(m_Apps->GetAppInfo(package, false)).As<AppIcon>();
        if (!icon) return nullptr;
        icon->sceneObject()->SetActive(true);
        if (!icon->motionAnchor || !icon->motionAnchor->TargetGrid())
            icon->GetOrCreateMotionAnchor()->transform()->SetPosition(Vector3(0.0f, 0.0f, 2.0f));
        return icon;
    }
    std::shared_ptr<AppInfo> Entry(const std::string& package) const { return m_Apps->GetAppInfo(package, false); }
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
    // The trigger down for a frame, then up.
    void Click() {
        Trigger(true);
        Step(1);
        Trigger(false);
        Step(1);
    }

    IconGroupMediator Mediator;
    Ref<IconGroupEntity> A, B;
    // The drawer and rename events with their icon's package.
    std::vector<std::string> BusEvents;

private:
    bool m_Common = AppSettings::UseCommonDesign();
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

// A release over a recycle button drops by the carried kind and the button: bundles and web pages
// only on their own buttons, any other application into the drawer by any button.
TEST_F(IconGroupEditingTest, ARecycleButtonTakesOnlyTheKindsItIsFor) {
    ASSERT_TRUE(A && B);
    using Button = AppIconRecycleButton::ButtonType;
    Ref<AppIconRecycleButton> button = Box("Button", Vector3(0.0f, -3.0f, 2.0f))->AddComponent<AppIconRecycleButton>();
    struct Case {
        const char* package;
        Button type;
        const char* event;  // null: still carried
    };
    const Case cases[] = {
        {"bundle.b", Button::HideAppIcon, nullptr},
        {"web.w", Button::DeleteBundle, nullptr},
        {"web.w", Button::RenameBundle, nullptr},
        {"bundle.b", Button::RenameBundle, "Event_IconModule_RenameBundle bundle.b"},
        {"p0", Button::HideAppIcon, "EVENT_DROP_TO_RAW_ICON p0"},
        {"p0", Button::DeleteBundle, "EVENT_DROP_TO_RAW_ICON p0"},
        {"p0", Button::DeleteWebView, "EVENT_DROP_TO_RAW_ICON p0"},
        {"p0", Button::OpenPanel, "EVENT_DROP_TO_RAW_ICON p0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.package) + " on button " + std::to_string(static_cast<int>(c.type)));
        BusEvents.clear();
        button->buttonType = c.type;
        IconGroupMediator::SetIconEditorMode(true);
        AimAt(button->transform()->position());
        Ref<AppIcon> icon = LooseIcon(c.package);
        ASSERT_TRUE(icon);
        Mediator.OnPickUpIcon(icon);
        ASSERT_TRUE(Mediator.IsCarryingIcon());
        Step(15);
        EXPECT_TRUE(button->IsHoveringByAppIcon());
        Click();
        EXPECT_EQ(Mediator.IsCarryingIcon(), c.event == nullptr);
        EXPECT_EQ(BusEvents, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        if (c.event) {
            EXPECT_FALSE(button->IsHoveringByAppIcon());
        }
        Mediator.ForceEndEditorMode();
        // Out of the way of the next case's ray, as the drawer would take it.
        icon->sceneObject()->SetActive(false);
    }
}

// The only icon of B carried to A's side area: the group the area makes takes B's name, which
// the drop forgets.
TEST_F(IconGroupEditingTest, AGroupMadeAfterItsOnlyIconLeftTakesTheNameOfTheGroupItLeft) {
    ASSERT_TRUE(A && B);
    std::vector<std::string> inserted;
    const engine::EventToken token = IconGroupMediator::OnGroupInsert().Subscribe(
        [&](const Ref<IconGroupEntity>& entity, int, const Vector3&, bool, int) {
            inserted.push_back(entity->iconGroupPanel->GetCurrentGroupName());
        });
    A->IsFirstInPage = true;
    A->IsLastInPage = false;
    Ref<IconGroupSideArea> side = A->iconGroupPanel->m_IconGroupSideArea_Right;
    IconGroupMediator::SetIconEditorMode(true);
    Step(1);
    ASSERT_TRUE(side->sceneObject()->activeInHierarchy());
    AimAt(side->transform()->position());
    Mediator.OnPickUpIcon(Icon("p2"));
    EXPECT_EQ(Mediator.CachedGroupName, "Tools");
    Step(30);
    Mediator.ForceEndEditorMode();
    EXPECT_TRUE(Mediator.CachedGroupName.empty());
    IconGroupMediator::OnGroupInsert().Unsubscribe(token);
    EXPECT_EQ(inserted, std::vector<std::string>{"Tools"});
}

TEST_F(IconGroupEditingTest, ADrawerEntryPickedUpWithEditModeOffGoesBackTheNextFrame) {
    Ref<RawAppIcon> raw = engine::SceneObject::Create("Raw")->AddComponent<RawAppIcon>();
    raw->appInfo = Entry("p0");
    raw->transform()->SetPosition(Vector3(0.0f, -1.0f, 2.0f));
    Mediator.OnPickUpRawIcon(raw);
    ASSERT_TRUE(Mediator.IsCarryingIcon());
    EXPECT_TRUE(Mediator.IsPickedUpFromRawIcon());
    Step(1);
    EXPECT_FALSE(Mediator.IsCarryingIcon());
    EXPECT_TRUE(Rig.right->enabled());
    EXPECT_EQ(BusEvents, std::vector<std::string>{"EVENT_DROP_TO_RAW_ICON p0"});
}

TEST_F(IconGroupEditingTest, ALongPressPulsesTheControllerOnlyWhenItPicksUp) {
    ASSERT_TRUE(A && B);
    AimAt(Vector3(0.0f, 5.0f, 2.0f));
    Mediator.OnLongPressIcon(Icon("p0"));
    EXPECT_TRUE(IconGroupMediator::IsIconEditorMode());
    EXPECT_TRUE(Mediator.IsCarryingIcon());
    ASSERT_EQ(Scripted->Pulses.size(), 1u);
    EXPECT_FLOAT_EQ(Scripted->Pulses[0].seconds, 0.09f);
    EXPECT_FLOAT_EQ(Scripted->Pulses[0].frequency, 200.0f);
    EXPECT_FLOAT_EQ(Scripted->Pulses[0].amplitude, 0.8f);
    // Another long press while carrying neither picks up nor pulses.
    Mediator.OnLongPressIcon(Icon("p2"));
    EXPECT_EQ(Scripted->Pulses.size(), 1u);
    EXPECT_EQ(Members(B), std::vector<std::string>{"p2"});
}

// In the common design a trigger click at nothing, with the touch where the press found it, ends
// edit mode; a swipe, or a click while carrying, does not; the main-menu toggle ends it and puts a
// carried icon back.
TEST_F(IconGroupEditingTest, InTheCommonDesignAClickIntoEmptySpaceOrTheMainMenuToggleEndsEditMode) {
    ASSERT_TRUE(A && B);
    AppSettings::UseCommonDesign() = true;
    Mediator.Start();
    AimAt(Vector3(0.0f, 5.0f, 2.0f));
    IconGroupMediator::SetIconEditorMode(true);
    Step(2);
    Scripted->Touching[0] = true;
    Trigger(true);
    Step(1);
    Scripted->Touch[0] = engine::Vector2(0.5f, 0.0f);
    Trigger(false);
    Step(1);
    EXPECT_TRUE(IconGroupMediator::IsIconEditorMode()) << "a swipe is no click into empty space";
    Click();
    EXPECT_FALSE(IconGroupMediator::IsIconEditorMode());

    IconGroupMediator::SetIconEditorMode(true);
    Mediator.OnPickUpIcon(Icon("p0"));
    Step(15);
    Click();
    EXPECT_TRUE(IconGroupMediator::IsIconEditorMode());
    EXPECT_TRUE(Mediator.IsCarryingIcon());
    EventCenter::Instance()->DispatchEvent(Constant::Event_MainMenu_Toggle);
    EXPECT_FALSE(IconGroupMediator::IsIconEditorMode());
    EXPECT_FALSE(Mediator.IsCarryingIcon());
    EXPECT_EQ(Members(A), (std::vector<std::string>{"p0", "p1"}));
}

}  // namespace
}  // namespace dirudu
