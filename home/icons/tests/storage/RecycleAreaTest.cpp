/*
 * Tests the areas and drawers that take in a carried icon, in the classic and the common design,
 * built from their registered templates. Most steps send the pick-up, drop and raw-icon events
 * through EventCenter or call a control's handler directly, so no pointer is simulated. The views
 * answer by switching buttons and panels, while the storage view keeps raw icons by package and
 * mirrors them in AppInfoProxy::StoragedAppInfoDrawer. Design, edit mode and drawer are shared
 * static state, so each test that instantiates an area by design chooses the design first, and the
 * fixture resets the edit mode and the drawer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/components/MXToggle.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/AppSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/storage/AppIconRecycleAreaMask.h"
#include "home/icons/storage/AppIconRecycleButton.h"
#include "home/icons/storage/AppIconsRecycleAreaMediator_web.h"
#include "home/icons/storage/AppIconsRecycleAreaView.h"
#include "home/icons/storage/AppIconsRecycleAreaView_common.h"
#include "home/icons/storage/AppIconsStorageView.h"
#include "home/icons/storage/AppIconsStorageView_common.h"
#include "home/icons/storage/HomeWebViewIconRecycleButtonHoverEffect.h"
#include "home/icons/storage/RawAppIcon.h"
#include "home/icons/storage/RawAppIconsPanel.h"
#include "home/icons/storage/StorageTemplates.h"

namespace dirudu {
namespace {

using engine::Ref;

// The recycle areas of their templates with icons of each kind to carry.
class RecycleAreaTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        AppInfoProxy::StoragedAppInfoDrawer = {};
        // Both registrations must come before a test makes an icon or instantiates an area, as
        // those are built from the templates.
        AppIconFactory::RegisterTemplates();
        StorageTemplates::Register();
    }
    void TearDown() override {
        // Edit mode is static and would carry over into the next test, where an area is expected
        // to start hidden.
        IconGroupMediator::SetIconEditorMode(false);
        AppInfoProxy::StoragedAppInfoDrawer = {};
        SettingsFixture::TearDown();
    }
    Ref<AppIcon> Icon(APPType type, const std::string& package) {
        // A web entry is built with an address, the other kinds from label and package alone. The
        // type is set before CreateAppIcon, which gets the entry to make the icon from.
        auto entry = type == APPType::WebView
                         ? std::make_shared<AppInfo>(APPType::WebView, "Site", package, std::string("https://a.b"))
                         : std::make_shared<AppInfo>("App " + package, package);
        entry->SetAppType(type);
        Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*entry);
        icon->Init(entry);
        return icon;
    }
    void Pick(const Ref<AppIcon>& icon) { EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_PICKUP_ICON, {}, icon); }
    void Drop(const Ref<AppIcon>& icon) { EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_DROP_ICON, {}, icon); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Host().Step(1.0f / 60.0f);
    }
    // A null reference counts as not shown, so a view that has not been made yet passes a check
    // for hidden. Only the object's own flag is read: a panel that is switched on inside a hidden
    // parent still counts as shown.
    static bool Shown(const Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    template <class T>
    static bool Shown(const Ref<T>& component) {
        return component && component->sceneObject()->activeSelf();
    }
};

TEST_F(RecycleAreaTest, TheClassicAreaShowsTheButtonsOfTheCarriedKindAndRestsAfterTheDrop) {
    AppSettings::UseCommonDesign() = false;
    Ref<AppIconsRecycleAreaView> view =
        engine::Templates::Instantiate(StorageTemplates::RECYCLE_AREA)->GetComponent<AppIconsRecycleAreaView>();
    ASSERT_TRUE(view);
    // One frame lets the new area settle into its state outside edit mode.
    Frames(1);
    EXPECT_FALSE(view->sceneObject()->activeSelf()) << "outside edit mode";
    EXPECT_FALSE(Shown(view->iconsStorageView));
    // The area is inactive at this point and must still react to the switch, and do so at once, as
    // no frame is stepped before the checks.
    IconGroupMediator::SetIconEditorMode(true);
    ASSERT_TRUE(view->sceneObject()->activeSelf());
    EXPECT_TRUE(view->IsPanelOpened());
    EXPECT_TRUE(Shown(view->iconsStorageView));

    struct Case {
        const char* name;
        APPType type;
        bool open;
        bool close, top, centre, plain, bundle;
    };
    // The drawer's state alone decides between the centre and the top hide button: open gives
    // close and centre, closed gives top. The kind decides the recycle panel: a phone application
    // gets the plain one, a bundle its own, and an MR widget or a saved bundle neither.
    const Case cases[] = {
        {"bundle, drawer open", APPType::Bundle, true, true, false, true, false, true},
        {"phone application, drawer open", APPType::Native, true, true, false, true, true, false},
        {"MR widget, drawer open", APPType::MRWidget, true, true, false, true, false, false},
        {"phone application, drawer closed", APPType::Native, false, false, true, false, true, false},
        {"saved bundle, drawer closed", APPType::SaveBundle, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OnPanelButtonUp flips the drawer rather than setting it, so it is called only when the
        // state differs. The first three cases keep the drawer open and the fourth closes it.
        if (view->IsPanelOpened() != c.open) view->OnPanelButtonUp();
        Ref<AppIcon> icon = Icon(c.type, "com.example.case");
        Pick(icon);
        // The open button stays away during a carry even with the drawer closed, when it would
        // show at rest.
        EXPECT_FALSE(Shown(view->openPanelBtn));
        EXPECT_EQ(Shown(view->closePanelBtn), c.close);
        EXPECT_EQ(Shown(view->hideIconTopBtn), c.top);
        EXPECT_EQ(Shown(view->hideIconCenterBtn), c.centre);
        EXPECT_EQ(Shown(view->iconRecyclePanel), c.plain);
        EXPECT_EQ(Shown(view->bundleRecyclePanel), c.bundle);
        Drop(icon);
        EXPECT_EQ(Shown(view->closePanelBtn), c.open) << "at rest only the open or close button";
        EXPECT_EQ(Shown(view->openPanelBtn), !c.open);
        EXPECT_FALSE(Shown(view->hideIconCenterBtn));
        EXPECT_FALSE(Shown(view->hideIconTopBtn));
        EXPECT_FALSE(Shown(view->bundleRecyclePanel));
    }
    // The open and close buttons flip the drawer when released.
    const bool open = view->IsPanelOpened();
    view->closePanelBtn->Up();
    EXPECT_NE(view->IsPanelOpened(), open);
    EXPECT_EQ(Shown(view->iconsStorageView), !open);
}

TEST_F(RecycleAreaTest, TheCommonAreaKeepsTheDrawerOpenAndAWebEntryGetsOnlyTheWebArea) {
    AppSettings::UseCommonDesign() = true;
    Ref<AppIconsRecycleAreaView_common> view =
        engine::Templates::Instantiate(StorageTemplates::RECYCLE_AREA_COMMON)->GetComponent<AppIconsRecycleAreaView_common>();
    // The web area's mediator sits on an object of its own, apart from the common view, and both
    // hear the same pick-up and drop events.
    Ref<AppIconsRecycleAreaMediator_web> web =
        engine::SceneObject::Create("WebRecycle")->AddComponent<AppIconsRecycleAreaMediator_web>();
    ASSERT_TRUE(view);
    Frames(1);
    IconGroupMediator::SetIconEditorMode(true);
    EXPECT_TRUE(Shown(view->iconsStorageView)) << "open throughout edit mode";
    EXPECT_FALSE(Shown(view->hideIconCenterBtn));

    // Only phone applications and standalone MR applications bring the plain panel, and only a web
    // entry the web area. The centre hide button is expected for all five kinds.
    const struct {
        APPType type;
        bool plain;
        bool webArea;
    } cases[] = {{APPType::Native, true, false},   {APPType::MRStandalone, true, false},
                 {APPType::MRWidget, false, false}, {APPType::Bundle, false, false},
                 {APPType::WebView, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(APPTypeName(c.type));
        Ref<AppIcon> icon = Icon(c.type, "com.example.common");
        Pick(icon);
        EXPECT_TRUE(Shown(view->hideIconCenterBtn));
        EXPECT_EQ(Shown(view->iconRecyclePanel), c.plain);
        EXPECT_EQ(Shown(web->View()), c.webArea);
        Drop(icon);
        // Here the plain panel belongs to the resting state, unlike the hide button. After a
        // widget, a bundle or a web entry, which hide it during the carry, the drop has to bring
        // it back.
        EXPECT_TRUE(Shown(view->iconRecyclePanel));
        EXPECT_FALSE(Shown(view->hideIconCenterBtn));
        EXPECT_FALSE(Shown(web->View()));
    }
    // Shown() also gives false for a null view, so this makes sure that the web area was really
    // made.
    ASSERT_TRUE(web->View());
    EXPECT_EQ(web->View()->name(), StorageTemplates::RECYCLE_AREA_WEB);
}

TEST_F(RecycleAreaTest, HidingAnApplicationTwiceReusesItsRawIconAndParksItsAnchorUnderIt) {
    AppSettings::UseCommonDesign() = false;
    Ref<AppIconsRecycleAreaView> view =
        engine::Templates::Instantiate(StorageTemplates::RECYCLE_AREA)->GetComponent<AppIconsRecycleAreaView>();
    Frames(1);
    IconGroupMediator::SetIconEditorMode(true);
    Ref<AppIconsStorageView> storage = view->iconsStorageView;
    Ref<AppIcon> icon = Icon(APPType::Native, "com.example.hidden");
    // Made before the icon is hidden, so that there is an anchor to move under the raw icon.
    Ref<IconMotionAnchor> anchor = icon->GetOrCreateMotionAnchor();

    EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_DROP_TO_RAW_ICON, {}, icon);
    Ref<RawAppIcon> raw = storage->CachedRawIcon("com.example.hidden");
    ASSERT_TRUE(raw);
    EXPECT_FALSE(icon->sceneObject()->activeSelf()) << "the icon is hidden";
    EXPECT_EQ(anchor->transform()->parent(), raw->transform());
    // A phone application goes to the list of non-optimised ones. List and panel must each hold it
    // once, which would fail if the storage view and the panel both added the entry.
    ASSERT_EQ(AppInfoProxy::StoragedAppInfoDrawer.userHideNoneOptimizedApps.size(), 1u);
    ASSERT_EQ(storage->m_NoneOptimizedAppsPanel->RawAppIcons().size(), 1u);

    // Taken out and hidden again: the same raw icon.
    EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_PICKUP_RAW_ICON, {}, raw);
    // Taking the icon out empties the panel and the drawer's list but not the cache by package,
    // which is why the next drop finds the same raw icon.
    EXPECT_TRUE(storage->m_NoneOptimizedAppsPanel->RawAppIcons().empty());
    EXPECT_TRUE(AppInfoProxy::StoragedAppInfoDrawer.userHideNoneOptimizedApps.empty());
    EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_DROP_TO_RAW_ICON, {}, icon);
    EXPECT_EQ(storage->CachedRawIcon("com.example.hidden"), raw);
    EXPECT_EQ(storage->m_NoneOptimizedAppsPanel->RawAppIcons(), (std::vector<Ref<RawAppIcon>>{raw}));

    // A wrong parameter is ignored; an entry without package makes no raw icon.
    EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_ADD_RAW_ICON, {}, std::string("nothing"));
    // The empty package gives a null result and one logged error. The count of 1 is taken after
    // both steps, so it also shows that the wrong parameter logs no such error.
    EXPECT_FALSE(storage->AddRawIcon(std::make_shared<AppInfo>("Nameless", "")));
    EXPECT_EQ(Log().Count(engine::LogType::Error, AppIconsStorageView::INVALID_ENTRY), 1);

    // Deleted with its application.
    EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_DELETE_RAW_ICON, {}, icon->GetAppInfo());
    EXPECT_FALSE(storage->CachedRawIcon("com.example.hidden"));
    Frames(1);
    EXPECT_FALSE(raw);
}

TEST_F(RecycleAreaTest, ARecycleButtonShowsItsTextOnHoverAndItsMaskWhileACarriedIconRestsOnIt) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Button");
    // The object is off until the text, the button and the mask image are linked, so that the
    // components go active with their references set.
    object->SetActive(false);
    Ref<AppIconRecycleButton> button = object->AddComponent<AppIconRecycleButton>();
    button->activeTextOnHover = true;
    button->buttonTxt = engine::SceneObject::Create("Text", object->transform())->AddComponent<engine::Text>();
    Ref<engine::Image> mask = engine::SceneObject::Create("Mask", object->transform())->AddComponent<engine::Image>();
    Ref<AppIconRecycleAreaMask> lit = object->AddComponent<AppIconRecycleAreaMask>();
    lit->appIconRecycleButton = button;
    lit->maskImg = mask;
    object->SetActive(true);
    EXPECT_FALSE(button->buttonTxt->sceneObject()->activeSelf());
    // The text follows Hover and Out within the call, so no frame is needed. The mask below is
    // checked after a frame, as it follows the button's state from there.
    button->Hover();
    EXPECT_TRUE(button->buttonTxt->sceneObject()->activeSelf());
    button->Out();
    EXPECT_FALSE(button->buttonTxt->sceneObject()->activeSelf());

    Frames(1);
    EXPECT_FALSE(mask->enabled());
    button->SetIsHoveringByAppIcon(true);
    Frames(1);
    EXPECT_TRUE(mask->enabled());
    // The flag is still true from above, so this shows the disabling itself clearing it. Otherwise
    // the button could come back lit with no icon over it.
    button->SetEnabled(false);
    EXPECT_FALSE(button->IsHoveringByAppIcon()) << "cleared when disabled";
}

// The web area's delete button lights and shows its label only while a dragged icon is over it.
TEST_F(RecycleAreaTest, TheWebDeleteButtonLightsAndLabelsItselfOnlyUnderADraggedIcon) {
    Ref<engine::SceneObject> area = engine::Templates::Instantiate(StorageTemplates::RECYCLE_AREA_WEB);
    ASSERT_TRUE(area);
    Ref<HomeWebViewIconRecycleButtonHoverEffect> effect = area->GetComponentInChildren<HomeWebViewIconRecycleButtonHoverEffect>(true);
    // Stops here if the template left a reference unset, since the steps below use all three.
    ASSERT_TRUE(effect && effect->m_RecycleButton && effect->buttonTxt && effect->m_TargetGraphic);
    // Colour and label are checked together, as they must change as one; the text passed in tells
    // which phase failed.
    const auto expect = [&](bool lit, const char* when) {
        EXPECT_EQ(effect->m_TargetGraphic->color(), lit ? effect->m_Colors.highlightedColor : effect->m_Colors.normalColor) << when;
        EXPECT_EQ(Shown(effect->buttonTxt), lit) << when;
    };
    Frames(1);
    expect(false, "at rest");
    effect->m_RecycleButton->Hover();
    Frames(1);
    expect(false, "the laser alone lights nothing");
    // The laser leaves before the flag is set, so that the lit state can come from the dragged
    // icon alone.
    effect->m_RecycleButton->Out();
    effect->m_RecycleButton->SetIsHoveringByAppIcon(true);
    Frames(1);
    expect(true, "a dragged icon over it");
    // Further frames with the flag unchanged show that the light holds and is not a flash of one
    // frame.
    Frames(3);
    expect(true, "while it stays");
    effect->m_RecycleButton->SetIsHoveringByAppIcon(false);
    Frames(1);
    expect(false, "the icon has left");
}

TEST_F(RecycleAreaTest, TheDrawersSwitchTheirPanelsByButtonOrToggle) {
    AppSettings::UseCommonDesign() = false;
    Ref<AppIconsStorageView> classic = engine::Templates::Instantiate(StorageTemplates::RECYCLE_AREA)
                                           ->GetComponent<AppIconsRecycleAreaView>()
                                           ->iconsStorageView;
    // Called directly on the storage view, so edit mode is not needed to open the drawer.
    classic->OnOpen();
    EXPECT_TRUE(Shown(classic->m_OptimizedAppsPanel)) << "the optimised panel first";
    EXPECT_FALSE(Shown(classic->m_NoneOptimizedAppsPanel));
    // Taken while the optimised button is the chosen one, so this is the colour of a chosen
    // button. After the switch the other button must have it.
    const engine::Color highlight = classic->m_OptimizedAppsButton->GetComponent<engine::Image>()->color();
    classic->m_NoneOptimizedAppsButton->onClick().Invoke();
    EXPECT_FALSE(Shown(classic->m_OptimizedAppsPanel));
    EXPECT_TRUE(Shown(classic->m_NoneOptimizedAppsPanel));
    EXPECT_EQ(classic->m_NoneOptimizedAppsButton->transform()->GetSiblingIndex(), 0) << "the chosen button goes first";
    EXPECT_EQ(classic->m_NoneOptimizedAppsButton->GetComponent<engine::Image>()->color(), highlight);
    // The button not chosen keeps a third of the alpha: a highlight of 0.9 would give 0.3.
    EXPECT_NEAR(classic->m_OptimizedAppsButton->GetComponent<engine::Image>()->color().a, highlight.a / 3.0f, 1e-5f);
    classic->OnClosed();
    EXPECT_FALSE(classic->sceneObject()->activeSelf());

    AppSettings::UseCommonDesign() = true;
    Ref<AppIconsStorageView_common> common = engine::Templates::Instantiate(StorageTemplates::RECYCLE_AREA_COMMON)
                                                 ->GetComponent<AppIconsRecycleAreaView_common>()
                                                 ->iconsStorageView;
    common->OnOpen();
    Frames(1);
    EXPECT_TRUE(Shown(common->m_OptimizedAppsPanel));
    EXPECT_FALSE(Shown(common->m_MRAppsPanel));
    // Three panels share the space, so choosing one must hide both others.
    common->m_MRAppsToggle->OnClick();
    EXPECT_TRUE(Shown(common->m_MRAppsPanel));
    EXPECT_FALSE(Shown(common->m_OptimizedAppsPanel));
    EXPECT_FALSE(Shown(common->m_NoneOptimizedAppsPanel));

    // An MR application hidden in the common design goes to the MR panel and shows it.
    common->m_OptimizedAppsToggle->OnClick();
    auto mr = std::make_shared<AppInfo>("Gallery", "com.example.mrgallery");
    mr->SetAppType(APPType::MRStandalone);
    Ref<RawAppIcon> raw = common->AddRawIcon(mr);
    ASSERT_TRUE(raw);
    EXPECT_EQ(common->m_MRAppsPanel->RawAppIcons(), (std::vector<Ref<RawAppIcon>>{raw}));
    EXPECT_TRUE(Shown(common->m_MRAppsPanel));
    // The drawer was emptied in SetUp and nothing was hidden before, so the one entry is the
    // application added here.
    EXPECT_EQ(AppInfoProxy::StoragedAppInfoDrawer.userHideMRApps.size(), 1u);
    common->OnPickUpRawIcon(raw);
    EXPECT_TRUE(common->m_MRAppsPanel->RawAppIcons().empty());
}

}  // namespace
}  // namespace dirudu
