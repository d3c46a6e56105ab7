/*
 * Follows the offer to save the open windows as a bundle from its first appearance to the stored
 * layout, and checks how a bundle's icon pictures its members. The fixture puts the app list, the
 * bundle list, the page view and the save mediator together over a store in a temporary folder.
 * The tests open windows, move the save icon's anchor between groups and call the mediator's
 * handlers directly. Results are read from the state these parts share: the app entry behind the
 * icon, the bundle list, the recorded events and the stored layout.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/RenameDialogs.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconService.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/IconPageView.h"
#include "home/icons/bundles/BundleInfoProxy.h"
#include "home/icons/bundles/BundleTemplates.h"
#include "home/icons/bundles/IconBundleSaveGroup.h"
#include "home/icons/bundles/IconBundleSaveMediator.h"
#include "home/icons/bundles/IconBundleLayout.h"
#include "home/icons/bundles/IconBundleView.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/model/AppGroupProxy.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/WidgetManagerWindows.h"
#include "mvc/Facade.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Ref;
using Names = std::vector<std::string>;

// The events with one text parameter, as "name parameter=value".
class TextEventAnalytics : public DataAnalysisSystem {
public:
    using DataAnalysisSystem::LogEvent;
    // The other overloads stay as the base class has them, so events with other parameters leave
    // no trace in the list.
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override {
        Sent->push_back(name + " " + parameterName + "=" + value);
    }
    // Shared, so that a test can go on reading the list after the object itself has been moved
    // into the manager.
    std::shared_ptr<Names> Sent = std::make_shared<Names>();
};

// The icon page view with its bundle-save mediator over an app list of phone applications a, b
// and c of the default phone, the groups and bundle proxies in the icon facade, and the shell's windows.
class IconBundleSaveTest : public testing::SettingsFixture {
protected:
    // Applications of the default phone.
    static constexpr const char* A = "com.example.notes";
    // Sorts before the other two packages, so a container ordered by package lists B, A, C. The
    // face test relies on that order.
    static constexpr const char* B = "com.example.chess";
    static constexpr const char* C = "com.example.puzzle";

    // Services, templates and proxies are registered before the view and the mediator are created,
    // so both find them in place from the start.
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        // The folder comes from the base fixture, which is why its SetUp has to run first.
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        SharedSettings::SetLanguage("en");
        Localization::SetLanguage("en");
        // The lookup reads the actual texts, so the default label in the tests is the English
        // "Workspace 1".
        LocalizedText::Register([](const std::string& key) { return Localization::GetText(key); });
        // The setting is changed through a reference and is shared beyond this test, so the old
        // value is kept for TearDown.
        m_SupportBundle = AppSettings::SupportBundle();
        AppSettings::SupportBundle() = true;
        AppIcons::Register(std::make_shared<AppIconService>());
        AppWindows::Register(std::make_shared<WidgetManagerWindows>());
        AppIconFactory::RegisterTemplates();
        IconGroupTemplates::Register();
        BundleTemplates::Register();
        DialogTemplates::Register();
        // Plain objects serve as the two status bars. The name is captured by value, because the
        // loop variable is gone when the factory runs.
        for (const char* name : {IconPageView::STATUS_BAR_COMMON, IconPageView::STATUS_BAR_V3})
            engine::Templates::Register(name, [name] { return engine::SceneObject::Create(name); });
        Apps = std::make_shared<AppInfoProxy>();
        FacadeRefer::FrameFacade()->RegisterProxy(Apps);
        for (const char* package : {A, B, C}) {
            auto entry = std::make_shared<AppInfo>(APPType::Native, std::string("App ") + package, package, std::vector<std::uint8_t>(),
                                                   "", 1080, 1920, "");
            Apps->Add(entry, false);
        }
        auto analytics = std::make_unique<TextEventAnalytics>();
        // Taken before the move below, which leaves the local pointer empty.
        Events = analytics->Sent;
        DataAnalysisManager::Install(std::move(analytics));
        std::shared_ptr<mvc::Facade> icons = FacadeRefer::IconFacade();
        icons->RegisterProxy(std::make_shared<AppGroupProxy>());
        Bundles = std::make_shared<BundleInfoProxy>();
        icons->RegisterProxy(Bundles);
        Ref<engine::SceneObject> object = engine::SceneObject::Create("IconPageView");
        View = object->AddComponent<IconPageView>();
        Mediator = object->AddComponent<IconBundleSaveMediator>();
        // A bare pointer is handed over here, so the fixture's own reference has to keep the app
        // list alive while the mediator uses it.
        Mediator->appInfoProxy = Apps.get();
        Mediator->bundleInfoProxy = Bundles;
        Mediator->RegisterTo(icons);
        Settle(2);
    }
    // Edit mode, the bundle setting, the analytics, the facade cores and the registered services
    // are reached through static calls and would carry over into the next test. Removing the cores
    // drops the proxies registered in them. The base fixture was set up first and closes last.
    void TearDown() override {
        IconGroupMediator::SetIconEditorMode(false);
        AppSettings::SupportBundle() = m_SupportBundle;
        DataAnalysisManager::Reset();
        LocalizedText::Register(nullptr);
        mvc::Facade::RemoveCore("IconModule");
        mvc::Facade::RemoveCore("FrameModule");
        AppIcons::Register(nullptr);
        AppWindows::Register(nullptr);
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }

    // A failed assertion leaves only this helper and not the test that called it.
    void Open(const std::string& package) {
        ASSERT_TRUE(WidgetManager::Instance().OpenWidget(*Apps->GetAppInfo(package, false), engine::Vector3(0, 0, 2),
                                                         engine::Quaternion::identity, false));
        Settle(2);
    }
    // Empty without a container, so a test can also ask that no rename dialog is shown.
    static Ref<BundleRenameDialog> ShownRename() {
        Ref<DialogContainer> container = DialogContainer::Instance();
        return container ? container->GetCurrentDialog().As<BundleRenameDialog>() : nullptr;
    }
    // A missing group and an inactive one both count as no offer; the mediator need not have made
    // the group yet.
    bool Offered() const { return Mediator->Group() && Mediator->Group()->sceneObject()->activeSelf(); }
    // Asks the app list and not the offer group. Once the icon has become a bundle it is no longer
    // known under this package name, and the result is empty.
    Ref<AppIcon> SaveIcon() const {
        return Apps->GetAppIconByPackageName(IconBundleSaveMediator::SAVE_BUNDLE_PACKAGE_NAME).As<AppIcon>();
    }
    // Returns the values of one event in the order they were sent. The text " package_name=" has
    // 14 characters, so skipping the event name and 14 more leaves the bare value.
    Names Logged(const std::string& name) const {
        Names values;
        for (const std::string& sent : *Events)
            if (sent.rfind(name + " package_name=", 0) == 0) values.push_back(sent.substr(name.size() + 14));
        return values;
    }

    std::shared_ptr<AppInfoProxy> Apps;
    std::shared_ptr<BundleInfoProxy> Bundles;
    Ref<IconPageView> View;
    Ref<IconBundleSaveMediator> Mediator;
    std::shared_ptr<Names> Events;

private:
    bool m_SupportBundle = false;
};

TEST_F(IconBundleSaveTest, TheSaveIconIsOfferedForTwoOrMoreWindowsNoBundleHolds) {
    // The bundle names B before A while the windows open as A and then B; it still counts as
    // holding them, since members match in any order.
    Bundles->GetAllBundleInfos().push_back(BundleInfo{"bundle.ba", "Workspace 1", {B, A}});
    Open(A);
    EXPECT_FALSE(Offered()) << "one window";
    Open(B);
    EXPECT_FALSE(Offered()) << "a bundle holds a and b";
    // The three windows together match no bundle, although two of them do.
    Open(C);
    ASSERT_TRUE(Offered());
    ASSERT_TRUE(SaveIcon());
    EXPECT_EQ(SaveIcon()->GetAppInfo()->appType(), APPType::SaveBundle);
    // The offer lists the windows in the order they were opened.
    EXPECT_EQ(SaveIcon()->GetAppInfo()->bundle, (Names{A, B, C}));
    EXPECT_TRUE(Mediator->Group()->ContainsIcon(SaveIcon()->GetAppInfo()));
    AppSettings::SupportBundle() = false;
    // The setting is only a value, so the mediator is asked to decide again after it changed.
    Mediator->HandleShowSaveBundleGroup();
    EXPECT_FALSE(Offered());
}

// The save icon dropped back into its group stays an offer; dropped into a group of the pages it
// becomes the bundle of the open windows, named by the rename dialog, whose confirm ends edit mode
// and stores the bundle with the layout; a later rename is reported apart.
TEST_F(IconBundleSaveTest, TheSaveIconDroppedIntoAGroupBecomesANamedStoredBundle) {
    // A group on the pages is needed as the place to drop into. It holds C, which has no window
    // here, so the bundle consists of A and B alone.
    View->UpdatePackages({[] {
        AppInfoGroup group;
        group.groupName = "Work";
        group.Add(C);
        return group;
    }()});
    // The groups are loaded asynchronously; the view's log line tells when the first one can be
    // used as a target.
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, "[IconPageView] LoadIconGroupsAsync: Finished") == 1; }));
    Open(A);
    Open(B);
    ASSERT_TRUE(Offered());
    Ref<AppIcon> icon = SaveIcon();
    ASSERT_TRUE(icon);
    // Switched on by hand, so that the confirm further down can be seen to end it.
    IconGroupMediator::SetIconEditorMode(true);
    Mediator->OnIconDrop(icon);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(icon->GetAppInfo()->appType(), APPType::SaveBundle);
    EXPECT_FALSE(ShownRename());

    // The same drop call is made a second time and only the anchor's group differs, so that group
    // decides what the drop means. The anchor has to be moved before the call.
    Ref<IconMotionAnchor> anchor = icon->motionAnchor;
    Mediator->Group()->m_IconGroupPanel->ClearMotionAnchor(anchor);
    View->GroupEntities()[0]->iconGroupPanel->PlaceMotionAnchorToLast(anchor);
    Mediator->OnIconDrop(icon);
    // The entry is held across the dialog, because the confirmed name is written into this same
    // object: "Workspace 1" here, "Focus" after the confirm.
    const std::shared_ptr<AppInfo> entry = icon->GetAppInfo();
    EXPECT_EQ(entry->appType(), APPType::Bundle);
    EXPECT_EQ(entry->label, "Workspace 1");
    EXPECT_EQ(entry->bundle, (Names{A, B}));
    // The bundle is in the list before it has been given a name, under the default label. The
    // entry's package name is the bundle's name, and that links the icon to it.
    ASSERT_EQ(Bundles->GetAllBundleInfos().size(), 1u);
    EXPECT_EQ(entry->packageName, Bundles->GetAllBundleInfos()[0].name);
    EXPECT_FALSE(SaveIcon()) << "the app list no longer knows it as the save icon";
    EXPECT_FALSE(Offered()) << "the windows' bundle exists now";
    Settle(2);
    Ref<BundleRenameDialog> dialog = ShownRename();
    ASSERT_TRUE(dialog);
    // Until the name is confirmed, edit mode goes on and the store holds no layout.
    EXPECT_TRUE(IconGroupMediator::IsIconEditorMode());
    EXPECT_FALSE(PersistenceDataProxy::GetIconGroupsData().has_value()) << "nothing stored before the name";

    Settle(30);
    dialog->SetInputText("Focus");
    dialog->OnClickConfirmButton();
    EXPECT_FALSE(IconGroupMediator::IsIconEditorMode());
    EXPECT_EQ(entry->label, "Focus");
    // The members are sent as one JSON array in one event:
    // ["com.example.notes","com.example.chess"].
    EXPECT_EQ(Logged(IconBundleSaveMediator::BUNDLE_SAVE_EVENT), Names{nlohmann::json(Names{A, B}).dump()});
    std::optional<AppIconGroupsData> stored = PersistenceDataProxy::GetIconGroupsData();
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->bundleInfoList.size(), 1u);
    EXPECT_EQ(stored->bundleInfoList[0].label, "Focus");
    EXPECT_EQ(stored->bundleInfoList[0].packageNames, (Names{A, B}));
    ASSERT_EQ(stored->groupsList.size(), 1u);
    // The stored group refers to the bundle by its name like any package, after C because the
    // anchor was placed last.
    EXPECT_EQ(stored->groupsList[0].appPackageNameList, (Names{C, entry->packageName}));

    // A rename from the rename button: reported, the layout unchanged until the next save.
    Settle(60);
    // The event is sent by hand with the icon as its argument, just as if the button had been
    // pressed.
    EventCenter::Instance()->DispatchEvent(IconGroupMediator::RENAME_BUNDLE_EVENT, {}, icon);
    Settle(2);
    Ref<BundleRenameDialog> again = ShownRename();
    ASSERT_TRUE(again);
    Settle(30);
    again->SetInputText("Deep");
    again->OnClickConfirmButton();
    // The package name still finds the bundle, since a rename changes the label and not the name.
    EXPECT_EQ(Bundles->GetBundleInfo(entry->packageName)->label, "Deep");
    EXPECT_EQ(Logged(IconBundleSaveMediator::EDIT_BUNDLE_NAME_EVENT), Names{nlohmann::json(Names{A, B}).dump()});
    EXPECT_EQ(PersistenceDataProxy::GetIconGroupsData()->bundleInfoList[0].label, "Focus");
}

// A bundle's face shows one cell per member with the member's picture in place of the plain
// picture, laid out by their count, and follows the members when they change.
TEST_F(IconBundleSaveTest, ABundleFaceShowsItsMembersPictures) {
    // The callback below refers to this map, so the map has to live as long as the icon asks for
    // pictures.
    std::map<std::string, SharedTexture> pictures;
    for (const char* package : {A, B, C}) pictures[package] = SharedTexture::Adopt(engine::Object::New<engine::Texture2D>(8, 8));
    auto entry = std::make_shared<AppInfo>(APPType::Bundle, "Workspace 1", "bundle.abc", Names{A, B, C});
    Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*entry);
    ASSERT_TRUE(icon);
    // Added before Init, so that the pictures can be found when the face is first filled.
    icon->textureSource += IconTextureSource::Callback([&pictures](const std::string& package) { return pictures[package]; });
    icon->Init(entry);
    Ref<IconBundleView> face = icon->sceneObject()->GetComponentInChildren<IconBundleView>(true);
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->m_Layout->sceneObject()->activeSelf());
    // The layout of cells and the plain picture take turns; for a bundle the plain one is off.
    EXPECT_FALSE(face->m_Renderer->sceneObject()->activeSelf());
    // Reads the cells anew on each call, so it shows the state after the latest Init. The cells
    // are ordered by package and not by their place among the members.
    const auto members = [&] {
        Names names;
        for (const auto& [name, cell] : face->Cells()) names.push_back(name);
        return names;
    };
    const auto picture = [&](const char* package) { return face->Cells().at(package)->m_Renderer->material()->mainTexture(); };
    EXPECT_EQ(members(), (Names{B, A, C})) << "by name";
    for (const char* package : {A, B, C}) EXPECT_EQ(picture(package), pictures[package].Get().As<engine::Texture>()) << package;
    // Three members: the first alone on the upper row.
    EXPECT_EQ(face->Cells().at(A)->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, face->m_Layout->space.y * 0.5f));

    // The entry is changed in place and handed over again, so Init has to compare the members and
    // not just notice a new entry.
    entry->bundle = {B, A};
    icon->Init(entry);
    EXPECT_EQ(members(), (Names{B, A}));
    // The layout puts the first of two children at -x/2 and the second at +x/2. B stands on the
    // right although it is now listed first, so the child order and not the list decides: A's cell
    // was there before B's.
    EXPECT_EQ(face->Cells().at(B)->transform()->localPosition(), engine::Vector3(face->m_Layout->space.x * 0.5f, 0.0f, 0.0f));
    // C's cell was dropped by the step before, so this one has to fetch its picture again.
    entry->bundle = {B, A, C};
    icon->Init(entry);
    EXPECT_EQ(picture(C), pictures[C].Get().As<engine::Texture>()) << "a member that came back";
}

}  // namespace
}  // namespace dirudu
