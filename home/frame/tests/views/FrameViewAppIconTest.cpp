/*
 * Puts icon frames on a live wall and checks how they look and what they send while a scripted
 * laser hovers, clicks and carries them. A frame enters through the mediator, and its view is read
 * back by the frame's id. Looks are read straight from the view's renderers, roots and materials;
 * clicks are judged by two recordings, the notifications in Notes and the analytics in Events.
 * Time moves by stepped frames, so a check that depends on an easing or a download has to step
 * first.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/tests/support/NoiseImage.h"
#include "foundation/textures/SharedTexture.h"
#include "framework/applist/AppIcons.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "home/frame/views/CommonAppIconEffect.h"
#include "home/frame/views/FrameViewAppIcon.h"
#include "home/icons/AppIconService.h"
#include "home/icons/AppIconUtility.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "phone/Phone.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// Notifications of the frame facade a view sends.
class Sent : public mvc::Mediator {
public:
    Sent() : mvc::Mediator("SentByIconFrames") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {Constant::Event_FrameModule_OpenAppInfo, Constant::Command_Frame_RemoveBookmark};
    }
    void HandleNotification(const mvc::Notification& notification) override {
        Received.emplace_back(notification.Name(), notification.Body());
    }
    // In order of arrival. A body has to be cast to its exact type or std::any_cast throws: a
    // shared pointer to AppInfo for a removed bookmark, OpenAppInfoBody for an opened entry.
    std::vector<std::pair<std::string, std::any>> Received;
};

// The wall with its application frames' template, a phone to decode downloaded pictures, the
// icon loader of the application list and a loopback server of pictures.
class FrameViewAppIconTest : public testing::FrameViewFixture {
protected:
    // The phone and its random folder come before the wall, the recorder after the base SetUp has
    // registered the frame mediator. The server starts last, once its routes and m_Png are
    // complete, because its handlers read m_Png from the server's threads.
    void SetUp() override {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("app-icon-frame-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder / "phone";
        m_Phone = std::make_unique<phone::Phone>(options);
        FrameViewFixture::SetUp();
        CallbackUtil::Init();
        AppIcons::Register(std::make_shared<AppIconService>());
        Notes = std::make_shared<Sent>();
        FacadeRefer::FrameFacade()->RegisterMediator(Notes);
        m_Png = engine::testing::NoisePng(48, 3);
        m_Server.server().Get("/front.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(m_Png, "image/png");
        });
        m_Server.server().Get("/back.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(m_Png, "image/png");
        });
        m_Server.Start();
    }
    // Undone in the order of dependence: the server stops first because its handlers use this
    // fixture, and the phone goes before the folder that holds its data. The error code overload
    // keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        m_Server.Stop();
        AppIcons::Register(nullptr);
        Notes.reset();
        FrameViewFixture::TearDown();
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // An entry's frame on the wall as the frame proxy announces it.
    Ref<FrameViewAppIcon> AddEntry(const std::shared_ptr<AppInfo>& entry, engine::Vector2Int position) {
        // The view is looked up by the id the new FrameInfo carries, one frame after the
        // announcement. The result can be empty, when no view was made or it is of another type,
        // so callers assert it before use.
        auto frame = std::make_shared<FrameInfo>(entry);
        frame->position = position;
        Mediator->OnFrameInfoAdded(frame);
        Step(1);
        return Manager().GetFrameView(frame->idFrame).As<FrameViewAppIcon>();
    }
    static std::shared_ptr<AppInfo> Entry(APPType type, const std::string& package, const std::string& label = "Entry") {
        auto entry = std::make_shared<AppInfo>(label, package);
        entry->SetAppType(type);
        return entry;
    }
    static std::shared_ptr<AppInfo> Bookmark(const std::string& url) {
        return std::make_shared<AppInfo>(APPType::WebView, "Site", "web.bookmark", url);
    }
    // Steps until the condition holds or the frames run out; 600 frames are ten seconds of stepped
    // time at 1/60 s. The condition is tested before each frame and once more at the end, so a
    // result that arrives in the last frame still counts.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            m_Phone->Sync();
            Step(1);
        }
        return done();
    }
    // Null as soon as the renderer, its material or the texture is absent, so one check of the
    // result covers the whole chain.
    static Ref<engine::Texture> MainTexture(const Ref<engine::MeshRenderer>& renderer) {
        return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTexture() : nullptr;
    }
    static bool Shown(const Ref<engine::Transform>& root) { return root && root->sceneObject()->activeInHierarchy(); }

    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    engine::nettest::TestServer m_Server;
    std::string m_Png;
    std::shared_ptr<Sent> Notes;
};

TEST_F(FrameViewAppIconTest, ABookmarkShowsItsSiteIconOnItsPlateAndItsCloseButtonRemovesItInEditModeOnly) {
    std::shared_ptr<AppInfo> bookmark = Bookmark("https://example.org/news");
    SharedTexture site = SharedTexture::Adopt(engine::Object::New<engine::Texture2D>(16, 16));
    // Set before the frame is announced, so the view finds the site's picture on the entry when it
    // is built; the check below expects this same texture object, not an equal one.
    bookmark->m_CachedRecommendTexture = site;
    Ref<FrameViewAppIcon> view = AddEntry(bookmark, {0, 0});
    ASSERT_TRUE(view) << "the application frame's template makes an icon view";

    Ref<engine::Transform> icon = view->m_CommonIconRenderer->transform();
    EXPECT_EQ(icon->localScale(), Vector3(14.4f, 14.4f, 14.4f));
    EXPECT_EQ(icon->localPosition(), Vector3(0.0f, -0.003f, 0.0f));
    EXPECT_EQ(MainTexture(view->m_CommonIconRenderer), Ref<engine::Texture>(site.Get()));
    Ref<engine::Texture> plate = MainTexture(view->m_BackgroundIconRenderer);
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->name(), "Bookmarks_Bg");
    EXPECT_TRUE(Shown(view->m_CommonIconRoot));
    EXPECT_FALSE(Shown(view->m_FrontIconRoot));

    // Out of edit mode hovering shows no close button; in it, it does, and its click removes the bookmark.
    const Ref<engine::SceneObject> close = view->m_CloseBtn->sceneObject();
    Aim(BlockCentre({0, 0}));
    EXPECT_FALSE(close->activeSelf());
    // The laser leaves before edit mode starts, so that the next aim is a fresh hover that begins
    // in edit mode.
    Aim(BlockCentre({3, 0}));
    Mediator->SetIsEditFrameLayout(true);
    Aim(BlockCentre({0, 0}));
    ASSERT_TRUE(close->activeSelf());
    // In edit mode a click on the frame itself would pick it up, so the laser has to move onto the
    // button first.
    Aim(close->transform()->position());
    Click();
    Step(2);
    ASSERT_EQ(Notes->Received.size(), 1u);
    EXPECT_EQ(Notes->Received[0].first, Constant::Command_Frame_RemoveBookmark);
    EXPECT_EQ(std::any_cast<std::shared_ptr<AppInfo>>(Notes->Received[0].second), bookmark);

    // Leaving edit mode hides it; an application frame never shows one.
    Mediator->StopEditorMode();
    Step(1);
    EXPECT_FALSE(close->activeSelf());
    Ref<FrameViewAppIcon> app = AddEntry(Entry(APPType::Native, "com.example.chess"), {2, 0});
    Mediator->SetIsEditFrameLayout(true);
    Aim(BlockCentre({2, 0}));
    EXPECT_FALSE(app->m_CloseBtn->sceneObject()->activeSelf());
    Mediator->SetIsEditFrameLayout(false);
}

TEST_F(FrameViewAppIconTest, TheTwoLayerIconShowsOnlyOnceBothLayersAreThere) {
    const std::string front = m_Server.Url("/front.png");
    const std::string back = m_Server.Url("/back.png");
    // Each row gives the two addresses and says whether the layered icon must appear. With both
    // addresses empty the shipped layers decide, which com.example.notes has. The address of
    // missing.png has no route, so the server answers it with an error.
    const struct {
        const char* name;
        const char* package;
        std::string front, back;
        bool twoLayers;
    } cases[] = {
        // One address alone falls back to the shipped layers, which this package has none of.
        {"front only", "com.example.chess", front, "", false},
        {"back only", "com.example.chess", "", back, false},
        {"both downloaded", "com.example.chess", front, back, true},
        {"both shipped", "com.example.notes", "", "", true},
        {"a broken address", "com.example.chess", front, m_Server.Url("/missing.png"), false},
    };
    int column = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<AppInfo> entry = Entry(APPType::Native, c.package);
        entry->iconFrontTexturePath = c.front;
        entry->iconBackTexturePath = c.back;
        Ref<FrameViewAppIcon> view = AddEntry(entry, {column, 0});
        column += 2;
        ASSERT_TRUE(view);
        // Both downloads answer (or fail) within a second of frames.
        RunUntil([&] { return Shown(view->m_FrontIconRoot); }, 90);
        // For a row that expects no layers the wait above runs out its full 90 frames, 1.5 s of
        // stepped time, which gives a wrong late switch the chance to show.
        EXPECT_EQ(Shown(view->m_FrontIconRoot), c.twoLayers);
        EXPECT_EQ(Shown(view->m_CommonIconRoot), !c.twoLayers);
        if (c.twoLayers) {
            EXPECT_TRUE(MainTexture(view->m_FrontIconRenderer));
            EXPECT_TRUE(MainTexture(view->m_BackgroundIconRenderer));
        }
    }
}

TEST_F(FrameViewAppIconTest, APackageNameThatIsNoAndroidNameBuildsNoPath) {
    for (const char* name : {"com.example.notes", "com_example.v2", "A1"})
        EXPECT_TRUE(AppIconUtility::IsPathSafePackageName(name)) << name;
    // Refused are the empty name, empty segments, both kinds of slash, blanks, line breaks and
    // percent signs, whether or not the result would lead to another folder.
    for (const char* name : {"", "../x", "com..example", "com/example", "com\\example", "com example", "%2e%2e", "a\nb"})
        EXPECT_FALSE(AppIconUtility::IsPathSafePackageName(name)) << name;

    // A name that climbs out of the layers' folder: no shipped layers, no preview, said once.
    Ref<FrameViewAppIcon> view = AddEntry(Entry(APPType::Native, "../IconMultiLayerTextures/x"), {0, 0});
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->TryUseLocalMultiLayerIconTexture());
    Aim(BlockCentre({0, 0}));
    Aim(BlockCentre({3, 0}));
    Aim(BlockCentre({0, 0}));
    EXPECT_FALSE(view->PreviewEffect());
    // Building the view, the direct call, two hovers and PreviewEffect together leave one warning,
    // not one for each refusal.
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Warning, "it is not an Android package name"), 1);
}

TEST_F(FrameViewAppIconTest, AnMRApplicationTheGlassesCannotRunIsDarkAndShowsItsTipWhileHovered) {
    // Without a package record the glasses cannot tell it runs.
    Ref<FrameViewAppIcon> mr = AddEntry(Entry(APPType::MRStandalone, "com.example.mrgallery", "MR Gallery"), {0, 0});
    Ref<FrameViewAppIcon> phone = AddEntry(Entry(APPType::Native, "com.example.chess"), {2, 0});
    ASSERT_TRUE(mr && phone);
    EXPECT_TRUE(mr->IsDark());
    EXPECT_FALSE(phone->IsDark());
    // Darkness is a change of material, so the colour is compared with the view's own dark and
    // normal materials and not with fixed numbers.
    EXPECT_EQ(mr->m_BackgroundIconRenderer->sharedMaterial()->color(), mr->m_DarkMat->color());
    EXPECT_EQ(phone->m_BackgroundIconRenderer->sharedMaterial()->color(), phone->m_NormalMat->color());
    EXPECT_TRUE(phone->m_AppMarkGo->activeSelf()) << "a phone application carries its mark";
    EXPECT_FALSE(mr->m_AppMarkGo->activeSelf());

    const Ref<engine::SceneObject> tip = mr->m_NotSupportTip;
    EXPECT_FALSE(tip->activeSelf());
    Aim(BlockCentre({0, 0}));
    ASSERT_TRUE(tip->activeSelf());
    EXPECT_EQ(tip->GetComponent<engine::TextMesh>()->text(), Localization::GetText(FrameViewAppIcon::NOT_SUPPORT_TIP_KEY));
    // Hover also lets the label run past its width, so that the whole name can be read; when the
    // laser leaves it is cut with an ellipsis again.
    EXPECT_EQ(mr->AppLabel()->overflowMode(), engine::TextOverflowMode::Overflow);
    Aim(BlockCentre({2, 0}));
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(mr->AppLabel()->overflowMode(), engine::TextOverflowMode::Ellipsis);
    EXPECT_FALSE(phone->m_NotSupportTip->activeSelf()) << "a phone application has no tip";

    // A click still asks the mediator to open it.
    Aim(BlockCentre({0, 0}));
    Click();
    ASSERT_FALSE(Notes->Received.empty());
    EXPECT_EQ(Notes->Received.back().first, Constant::Event_FrameModule_OpenAppInfo);
}

TEST_F(FrameViewAppIconTest, AWidgetTheRegionRefusesIsDarkUntilThePermissionArrives) {
    // The permission table is static and outlives the test, so a copy is kept and put back in the
    // last line.
    const auto saved = AppInfoProxy::m_WidgetUsePermissionStateDict;
    AppInfoProxy::m_WidgetUsePermissionStateDict = {
        {FrameMediator::LIVE_WIDGET, AppInfoProxy::WidgetUsePermissionState::Not_Allow_NetworkProblem}};
    Ref<FrameViewAppIcon> live = AddEntry(Entry(APPType::MRWidget, FrameMediator::LIVE_WIDGET, "Live"), {0, 0});
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->IsDark());
    // The table was replaced with a single row above, so index 0 is the live widget's. Writing it
    // tells the view nothing: it keeps its old verdict until the event makes it look again.
    AppInfoProxy::m_WidgetUsePermissionStateDict[0].second = AppInfoProxy::WidgetUsePermissionState::Allow;
    EXPECT_TRUE(live->IsDark()) << "re-evaluated on the event only";
    EventCenter::Instance()->DispatchEvent(Constant::Event_Refresh_Permission_State);
    EXPECT_FALSE(live->IsDark());
    EXPECT_EQ(live->m_BackgroundIconRenderer->sharedMaterial()->color(), live->m_NormalMat->color());
    AppInfoProxy::m_WidgetUsePermissionStateDict = saved;
}

TEST_F(FrameViewAppIconTest, AClickReportsTheWidgetAndAsksTheMediatorToOpenTheEntry) {
    std::shared_ptr<AppInfo> chess = Entry(APPType::Native, "com.example.chess", "Chess");
    std::shared_ptr<AppInfo> jumping = Entry(APPType::Native, "com.example.maps", "Maps");
    jumping->jumpType = "scheme";
    jumping->jumpUnionLink = "maps://home";
    std::shared_ptr<AppInfo> bookmark = Bookmark("https://example.org");
    bookmark->m_CachedRecommendTexture = SharedTexture::Adopt(engine::Object::New<engine::Texture2D>(8, 8));
    const struct {
        std::shared_ptr<AppInfo> entry;
        const char* type;
        const char* jumpType;
        const char* link;
    } cases[] = {{chess, "WrapAppInfo", "", ""}, {jumping, "WrapAppInfo", "scheme", "maps://home"}, {bookmark, "Bookmark", "", ""}};
    int column = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry->packageName);
        Ref<FrameViewAppIcon> view = AddEntry(c.entry, {column, 0});
        ASSERT_TRUE(view);
        // Adding the frame may itself have been recorded, and so was the previous case, so both
        // recordings start empty right before the click.
        Events->clear();
        Notes->Received.clear();
        Aim(BlockCentre({column, 0}));
        Click();
        column += 2;
        ASSERT_EQ(CountEvents("vezaruvuzer_home_widget_click"), 1);
        Bundle sent;
        for (const auto& event : *Events)
            if (event.name == "vezaruvuzer_home_widget_click") sent = event.bundle;
        // The report names the entry by package and not by frame id, so the bookmark sends
        // web.bookmark here.
        EXPECT_EQ(sent.GetValue<std::string>("widget_id"), c.entry->packageName);
        EXPECT_EQ(sent.GetValue<std::string>("widget_type"), c.type);
        EXPECT_EQ(sent.GetValue<std::string>("widget_name"), c.entry->label);
        EXPECT_EQ(sent.GetValue<std::string>("jumpType"), c.jumpType);
        EXPECT_EQ(sent.GetValue<std::string>("jumpUnionLink"), c.link);
        ASSERT_EQ(Notes->Received.size(), 1u);
        // The body pairs the entry with the transform of the view that was clicked, which
        // OpenAppInfo can take as the place a window starts from.
        const auto body = std::any_cast<OpenAppInfoBody>(Notes->Received[0].second);
        EXPECT_EQ(body.first, c.entry);
        EXPECT_EQ(body.second, view->transform());
        EXPECT_EQ(view->LongPressInterval, FrameViewAppIcon::LONG_PRESS_INTERVAL);
    }
}

TEST_F(FrameViewAppIconTest, TheIconFollowsTheLaserOnlyWhileNoOtherFrameIsCarried) {
    Ref<FrameViewAppIcon> view = AddEntry(Entry(APPType::Native, "com.example.notes"), {0, 0});
    Ref<FrameViewAppIcon> other = AddEntry(Entry(APPType::Native, "com.example.chess"), {3, 0});
    ASSERT_TRUE(view && other);
    Ref<CommonAppIconEffect> effect = view->sceneObject()->GetComponentInChildren<CommonAppIconEffect>();
    ASSERT_TRUE(effect);
    Ref<engine::Transform> main = effect->transform();
    const Vector3 rest = main->localScale();

    // Aimed off the centre, 0.03 to the right and 0.02 up, so that the shift towards the laser has
    // a sign to check.
    Aim(BlockCentre({0, 0}) + Vector3(0.03f, 0.02f, 0.0f));
    Step(60);
    EXPECT_FALSE(effect->IsIdle());
    EXPECT_NEAR(main->localScale().x, rest.x * effect->ratio_main, 1e-3f) << "grown towards the hover scale";
    EXPECT_GT(main->localPosition().x, effect->startPos.x) << "shifted towards the laser's point";
    EXPECT_LT(main->localPosition().z, effect->startPos.z) << "lifted towards the wearer";

    // Pressed, the icon sinks back to its own size and the front part comes forward by half its lift.
    Ref<engine::Transform> front = effect->Icon_Front->transform();
    Press();
    // Long enough to settle, but with the frame of Press itself 41 frames, short of the 71 the
    // fixture's LongPress holds; a longer hold could pick the icon up.
    Step(40);
    EXPECT_TRUE(effect->IsPressing());
    // The press factor multiplies the hover scale instead of replacing it, so both ratios appear
    // in the product.
    EXPECT_NEAR(main->localScale().x, rest.x * effect->ratio_main * effect->clickdown_ratio, 1e-3f);
    EXPECT_NEAR(main->localPosition().z, effect->startPos.z - effect->Zforward_main, 1e-4f);
    EXPECT_NEAR(front->localPosition().z, effect->startFrontPos.z + 0.5f * effect->Zforward_front, 1e-4f);
    Release();
    EXPECT_FALSE(effect->IsPressing());

    // Off the icon it rests again.
    Aim(BlockCentre({6, 0}));
    Step(90);
    EXPECT_TRUE(effect->IsIdle());
    EXPECT_NEAR(main->localScale().x, rest.x, 1e-3f);

    // While another frame is carried the hovered icon holds still; once it is dropped it follows.
    Aim(BlockCentre({3, 0}));
    // Edit mode and the carried state both begin here; the aim that follows takes the other frame
    // along and puts the laser on the icon under test.
    LongPress();
    ASSERT_TRUE(Mediator->AnyPicked());
    Aim(BlockCentre({0, 0}));
    Step(30);
    EXPECT_NEAR(main->localScale().x, rest.x, 1e-4f);
    // The laser stays where it is, so the icon has to start following without a new hover.
    Mediator->DropCurrentPickedFrameView(true);
    Step(60);
    EXPECT_NEAR(main->localScale().x, rest.x * effect->ratio_main, 1e-3f);
}

}  // namespace
}  // namespace dirudu
