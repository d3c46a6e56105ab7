/*
 * Checks what an icon shows and does for the entry it is given: label, picture, kind mark, layers,
 * dark state, hover preview and edit-mode shake. Most tests follow one path: StartAll brings up
 * the phone and a local picture server, the factory builds an icon from its registered template,
 * Init binds an entry, and frames run until a picture has arrived. Pictures are told apart by
 * width: 40 from the server, 64 for the default web picture, and a fraction of a shared atlas for
 * Android icons. Several tests change static state, such as the picture service, edit mode or the
 * permission list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/math/Color32.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "foundation/textures/TextureAtlasManager.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/CallbackUtil.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconService.h"
#include "framework/applist/AppIcons.h"
#include "home/icons/AppIconUtility.h"
#include "home/icons/IconGroupMediator.h"
#include "framework/modules/FacadeRefer.h"
#include "home/icons/IWebViewIconResourceProxy.h"
#include "mvc/Facade.h"
#include "engine/tests/support/NoiseImage.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ui/pictures/PictureTable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/paths/PathUtility.h"
#include "framework/settings/Constant.h"
#include "home/frame/views/AppIconFrameTemplates.h"
#include "home/icons/AppIconVideoPreview.h"
#include "tween/Tween.h"

namespace dirudu {
namespace {

using engine::LogType;

// Holds the local server and the picture it serves, which stay in place for the whole test because
// the route handlers read them through the fixture.
class AppIconTest : public testing::SettingsFixture {
protected:
    // Called by the tests and not from SetUp, because a test may have to prepare the phone first:
    // the built-in site test switches to its own assets before this.
    void StartAll() {
        // Web pictures reach the icons through the application list, as in the application.
        AppIcons::Register(std::make_shared<AppIconService>());
        Start();
        CallbackUtil::Init();
        // The first argument is the edge in pixels, which later checks read back as a width of 40.
        m_Png = engine::testing::NoisePng(40, 11);
        // Addresses outside these three routes get the server's 404 answer, which the broken layer
        // case relies on with "/missing.png".
        for (const char* route : {"/icon.png", "/front.png", "/back.png"})
            m_Server.server().Get(route, [this](const httplib::Request&, httplib::Response& response) {
                response.set_content(m_Png, "image/png");
            });
        m_Server.Start();
    }
    void TearDown() override {
        // Stopped first, so that no handler is still reading m_Png while the rest is taken down.
        m_Server.Stop();
        AppIcons::Register(nullptr);
        IconGroupMediator::m_IsIconEditorMode = false;
        if (mvc::Facade::HasCore("FrameModule")) mvc::Facade::RemoveCore("FrameModule");
        SettingsFixture::TearDown();
    }

    // An entry with a package record, from which the icon gets its Android picture. EntryOf below
    // makes entries without one, and the dark test depends on that difference.
    std::shared_ptr<AppInfo> Installed(const std::string& packageName, const std::string& label) {
        auto info = std::make_shared<AppInfo>(label, packageName);
        info->SetAppType(APPType::Native);
        info->packageInfo = testing::PhoneAndroid::Package(packageName);
        info->packageInfo->applicationName = label;
        return info;
    }
    // Downloads and decoding finish while frames run, so waiting means running frames until the
    // condition holds.
    bool Frames(const std::function<bool()>& done) { return httptest::RunFramesUntil(Host(), done); }

    httptest::TestServer m_Server;
    std::string m_Png;
};

TEST_F(AppIconTest, FactoryMakesIconsOfTheSevenKindsFromTheRegisteredTemplate) {
    StartAll();
    AppInfo native("Music", "com.example.music");
    native.SetAppType(APPType::Native);
    EXPECT_FALSE(AppIconFactory::CreateAppIcon(native)) << "no template registered yet";
    EXPECT_EQ(Log().CountStartingWith(LogType::Error, ""), 0);

    AppIconFactory::RegisterTemplates();
    // Runs one past the valid kinds at either end: 0 and 8 must give no icon, 1 to 7 must give
    // one.
    for (int type = 0; type <= 8; ++type) {
        AppInfo info("Entry", "pkg" + std::to_string(type));
        info.type = type;
        engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(info);
        EXPECT_EQ(static_cast<bool>(icon), type >= 1 && type <= 7) << "type " << type;
        if (!icon) continue;
        EXPECT_TRUE(icon->m_CommonIconRenderer);
        EXPECT_TRUE(icon->AppLabel());
        EXPECT_TRUE(icon->GetComponent<engine::BoxCollider>());
        EXPECT_FALSE(icon->GetAppInfo()) << "the caller initialises the icon";
    }

    // A template that builds no icon gives none.
    engine::Templates::Register(AppIcon::Configs::DEFAULT_MR_SQUARE_ICON_PATH,
                                [] { return engine::SceneObject::Create("plain"); });
    // The path now leads to a plain object without an AppIcon, so the factory's answer is empty
    // although a template was found and built.
    EXPECT_FALSE(AppIconFactory::CreateAppIcon(native));
}

TEST_F(AppIconTest, InitShowsTheLocalisedLabelAndTheAtlasPartOfTheAndroidIcon) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    auto info = Installed("ai.zelvo.dirudu.space", "old label");
    engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*info);
    ASSERT_TRUE(icon);

    // A null entry is reported in the log and leaves the icon unbound; the same icon can still be
    // initialised properly afterwards.
    icon->Init(nullptr);
    EXPECT_EQ(Log().Count(LogType::Error, "App info is null!"), 1);
    EXPECT_FALSE(icon->GetAppInfo());

    icon->Init(info);
    EXPECT_EQ(icon->GetAppInfo(), info);
    // Both the entry and its package record say "old label", so this text can come from neither of
    // them: the localised name takes precedence.
    EXPECT_EQ(icon->AppLabel()->text(), "Dirudu Space");
    ASSERT_TRUE(icon->CommonIconTexture());
    EXPECT_EQ(icon->CommonIconTexture()->name(), "atlas_APP_ICON_DEFAULT_2");
    const engine::Rect rect = icon->CommonIconRect();
    // The rect is in fractions of the texture: a part 150 pixels wide in an atlas of 2048 gives
    // about 0.073.
    EXPECT_FLOAT_EQ(rect.width, 150.0f / 2048.0f);
    EXPECT_FLOAT_EQ(rect.height, 150.0f / 2048.0f);
    EXPECT_FALSE(info->m_IconTexture) << "the packed source image is released";
}

TEST_F(AppIconTest, IconAddressReplacesTheAndroidPictureAndALateAnswerOfAnEarlierEntryIsDropped) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    auto info = Installed("com.example.music", "Music");
    info->iconTexturePath = m_Server.Url("/icon.png");
    engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*info);
    ASSERT_TRUE(icon);
    icon->Init(info);
    // No frame has run since Init: the Android picture is there at once and bridges the time until
    // the download replaces it.
    ASSERT_TRUE(icon->CommonIconTexture());
    EXPECT_EQ(icon->CommonIconTexture()->name(), "atlas_APP_ICON_DEFAULT_2");
    ASSERT_TRUE(Frames([&] { return icon->CommonIconTexture()->width() == 40; }));
    // A downloaded picture is a texture of its own, so the rect goes from an atlas part to the
    // whole, from 0 to 1.
    EXPECT_EQ(icon->CommonIconRect().width, 1.0f);
    EXPECT_EQ(icon->CommonIconRect().x, 0.0f);

    // Re-bound before the address answers: the first entry's picture never shows.
    auto other = Installed("com.example.maps", "Maps");
    auto slow = Installed("com.example.notes", "Notes");
    slow->iconTexturePath = m_Server.Url("/icon.png");
    engine::Ref<AppIcon> second = AppIconFactory::CreateAppIcon(*slow);
    second->Init(slow);
    // The first load is still under way when the icon gets its second entry, so its answer will
    // find the icon bound to something else.
    second->Init(other);
    // A later load of the same address waits for that download and decodes after it on the
    // phone's serial worker, so once it answers the first load has answered too.
    AppInfo later("Later", "com.example.later");
    later.SetAppType(APPType::Native);
    later.iconTexturePath = slow->iconTexturePath;
    bool answered = false;
    AppIconUtility::LoadIconTexture(later, [&](const SharedTexture& texture) { answered = static_cast<bool>(texture); });
    ASSERT_TRUE(Frames([&] { return answered; }));
    // Leaves time for the dropped answer to do its work, had it not been ignored.
    Settle(5);
    ASSERT_TRUE(second->CommonIconTexture());
    EXPECT_EQ(second->CommonIconTexture()->name(), "atlas_APP_ICON_DEFAULT_2");
    // A rect narrower than the whole texture means the icon still shows its atlas part and not the
    // downloaded picture, whose width would be 1.
    EXPECT_LT(second->CommonIconRect().width, 1.0f);
    EXPECT_EQ(second->AppLabel()->text(), "Maps");
}

TEST_F(AppIconTest, WebEntriesShowTheDefaultWebPictureAndBundlesNone) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    auto web = std::make_shared<AppInfo>(APPType::WebView, "Site", "web.site", std::string());
    engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*web);
    icon->Init(web);
    // Unlike an Android icon, the web picture may come some frames after Init.
    ASSERT_TRUE(Frames([&] { return static_cast<bool>(icon->CommonIconTexture()); }));
    EXPECT_EQ(icon->CommonIconTexture()->width(), 64) << "DefaultIconTextures/web_view_icon";
    // The entry keeps the picture too, not just the icon.
    EXPECT_TRUE(web->m_CachedRecommendTexture);

    auto bundle = std::make_shared<AppInfo>(APPType::Bundle, "Bundle", "bundle.a", std::vector<std::string>{"a", "b"});
    engine::Ref<AppIcon> bundleIcon = AppIconFactory::CreateAppIcon(*bundle);
    bundleIcon->Init(bundle);
    // Gives a picture the time to arrive, so that its absence below says something. The label
    // needs no picture and is set all the same.
    Settle();
    EXPECT_FALSE(bundleIcon->CommonIconTexture());
    EXPECT_EQ(bundleIcon->AppLabel()->text(), "Bundle");
}

TEST_F(AppIconTest, BuiltInEntriesWithoutAPictureShowTheirTileFromTheIconSet) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    const struct {
        const char* packageName;
        bool tile;
    } cases[] = {{"PhotoWidgetContent", true},   {"LiveWindowWidgetContent", true}, {"BicycleWidgetContent", true},
                 {"TutorialWidgetContent", true}, {"SomeOtherWidgetContent", false}};
    // Holds addresses for comparing identity: a failed insert means that two packages were given
    // the very same texture.
    std::set<const engine::Texture*> tiles;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packageName);
        auto entry = std::make_shared<AppInfo>(APPType::MRWidget, "Entry", c.packageName, std::vector<std::uint8_t>{},
                                               std::string(), 0, 0, std::string());
        engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*entry);
        icon->Init(entry);
        Settle();
        const engine::Ref<engine::Texture> shown = icon->CommonIconTexture();
        EXPECT_EQ(static_cast<bool>(shown), c.tile);
        if (!shown) continue;
        // Pixels can be read from a Texture2D but not through the base type the icon returns.
        const engine::Ref<engine::Texture2D> tile = shown.As<engine::Texture2D>();
        ASSERT_TRUE(tile);
        // A glyph of its own over a rounded square: clear corners, the tile's colour and the glyph's.
        EXPECT_TRUE(tiles.insert(tile.Get()).second) << "two entries share a tile";
        // The pixel at (0, 0) lies outside the rounded corner and must be fully transparent.
        EXPECT_EQ(engine::Color32(tile->GetPixel(0, 0)).a, 0);
        std::set<std::uint32_t> colours;
        for (const engine::Color32& p : tile->GetPixels32())
            if (p.a == 255)
                colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
        EXPECT_GT(colours.size(), 2u);
    }
    // The package without a tile has to be turned down quietly, without a warning from the table.
    EXPECT_EQ(Log().CountStartingWith(LogType::Warning, "[PictureTable]"), 0);
}

TEST_F(AppIconTest, InteractableSwitchesTheColliderAndTextureSourcesCombine) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    AppInfo info("Music", "com.example.music");
    info.SetAppType(APPType::Native);
    engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(info);
    ASSERT_TRUE(icon);
    icon->SetInteractable(false);
    EXPECT_FALSE(icon->GetComponent<engine::BoxCollider>()->enabled());
    icon->SetInteractable(true);
    EXPECT_TRUE(icon->GetComponent<engine::BoxCollider>()->enabled());
    // Taken away at once, so that the next call meets an icon without a collider and has to cope
    // with it.
    engine::Object::DestroyImmediate(icon->GetComponent<engine::BoxCollider>());
    icon->SetInteractable(false);  // nothing to switch

    std::vector<std::string> asked;
    SharedTexture green = SharedTexture::Adopt(engine::Object::New<engine::Texture2D>(2, 2));
    // Both callbacks are kept in variables because removing one needs the same callback that was
    // added.
    IconTextureSource::Callback first = [&](const std::string& name) {
        asked.push_back("first " + name);
        return SharedTexture();
    };
    IconTextureSource::Callback second = [&](const std::string& name) {
        asked.push_back("second " + name);
        return green;
    };
    // A source without callbacks can be called and answers with an empty texture.
    EXPECT_FALSE(icon->textureSource("x"));
    icon->textureSource += first;
    icon->textureSource += second;
    // Callbacks run in the order they were added and the last result counts. The first one is
    // asked as well, but its empty answer is overwritten by the green texture.
    EXPECT_TRUE(icon->textureSource("com.a") == green) << "the last callback answers";
    EXPECT_EQ(asked, (std::vector<std::string>{"first com.a", "second com.a"}));
    icon->textureSource -= second;
    // With the second callback gone, the first is now the last, and its empty answer becomes the
    // result.
    EXPECT_FALSE(icon->textureSource("com.b"));
    EXPECT_EQ(icon->textureSource.Count(), 1u);

    EXPECT_FALSE(IconGroupMediator::m_IsIconEditorMode);
}

TEST_F(AppIconTest, LoadIconTextureByKind) {
    StartAll();
    // Kinds without a picture of their own answer nothing at once.
    for (APPType kind : {APPType::Unknown, APPType::SimulateNative, APPType::Bundle, APPType::SaveBundle}) {
        AppInfo info("Entry", "pkg");
        info.SetAppType(kind);
        // The address works, so the empty answer below is due to the kind and not to a picture
        // that could not be had.
        info.iconTexturePath = m_Server.Url("/icon.png");
        int calls = 0;
        AppIconUtility::LoadIconTexture(info, [&](const SharedTexture& texture) {
            ++calls;
            EXPECT_FALSE(texture);
        });
        // Checked without running a frame: the callback has to be called before LoadIconTexture
        // returns.
        EXPECT_EQ(calls, 1) << APPTypeName(kind);
    }

    // Applications and widgets from their icon address.
    for (APPType kind : {APPType::Native, APPType::MRStandalone, APPType::MRWidget}) {
        AppInfo info("Entry", "pkg");
        info.SetAppType(kind);
        info.iconTexturePath = m_Server.Url("/icon.png");
        SharedTexture received;
        // Counted apart from the texture, so that a second answer for the same load would show up.
        int calls = 0;
        AppIconUtility::LoadIconTexture(info, [&](const SharedTexture& texture) {
            ++calls;
            received = texture;
        });
        ASSERT_TRUE(Frames([&] { return calls > 0; })) << APPTypeName(kind);
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(received) << APPTypeName(kind);
        EXPECT_EQ(received->width(), 40);
    }

    // A web page with an icon address takes it.
    AppInfo web(APPType::WebView, "Site", "web.site", std::string("http://127.0.0.1/page"));
    // Given both a page and a picture address, the load uses the picture and does not go looking
    // for a favicon.
    web.iconTexturePath = m_Server.Url("/icon.png");
    SharedTexture received;
    AppIconUtility::LoadIconTexture(web, [&](const SharedTexture& texture) { received = texture; });
    ASSERT_TRUE(Frames([&] { return static_cast<bool>(received); }));
    EXPECT_EQ(received->width(), 40);
}

TEST_F(AppIconTest, WebPageWithoutIconAddressTriesTheFaviconOfItsHostThenTheDefault) {
    StartAll();
    // No scheme: https is assumed; the favicon address (nothing listens on 443 here) fails.
    AppInfo web(APPType::WebView, "Site", "web.site", std::string("127.0.0.1:1/some/page?q=1"));
    int calls = 0;
    SharedTexture received;
    AppIconUtility::LoadIconTexture(web, [&](const SharedTexture& texture) {
        ++calls;
        received = texture;
    });
    // The first answer already carries the default picture: the failed favicon is not reported to
    // the caller in between.
    ASSERT_TRUE(Frames([&] { return calls > 0; }));
    // The load writes the address it made up back into the entry. Port, path and query of the page
    // are dropped, leaving scheme, host and the favicon's name.
    EXPECT_EQ(web.iconTexturePath, "https://127.0.0.1/favicon.ico");
    ASSERT_TRUE(received);
    EXPECT_EQ(received->width(), 64) << "the default web picture";

    // Neither address nor page: the default at once from the routine.
    AppInfo bare(APPType::WebView, "Site", "web.bare", std::string());
    calls = 0;
    AppIconUtility::LoadIconTexture(bare, [&](const SharedTexture& texture) {
        ++calls;
        received = texture;
    });
    ASSERT_TRUE(Frames([&] { return calls > 0; }));
    // Again a single answer, with no favicon tried, and the entry's address stays as it was.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bare.iconTexturePath, "");
    ASSERT_TRUE(received);
    EXPECT_EQ(received->width(), 64);
}

// The browser's site icons with one entry, counting the lookups.
class OneSiteIcon : public IWebViewIconResourceProxy {
public:
    // Matches anywhere in the address, path included. The last part of the test below makes use of
    // that.
    std::optional<WebViewIconResourceInfo> GetInfoByUrl(const std::string& url) override {
        asked.push_back(url);
        if (url.find("example.com") == std::string::npos) return std::nullopt;
        return WebViewIconResourceInfo{"sites/example", "example.com"};
    }
    std::vector<std::string> asked;
};

TEST_F(AppIconTest, WebPageOfABuiltInSiteTakesItsIconWithoutAFaviconAndOtherPagesStillTryTheirFavicon) {
    // Has to come before StartAll; the pictures written below then go into the test's own assets.
    UseOwnAssets();
    StartAll();
    // Widths of 24 and 64 tell in the checks which of the two files was loaded.
    WriteAsset("WebView/Icons/sites/example.png", engine::testing::NoisePng(24, 5));
    WriteAsset("DefaultIconTextures/web_view_icon.png", engine::testing::NoisePng(64, 6));
    auto icons = std::make_shared<OneSiteIcon>();
    // Registered in the frame module's core, where the picture load looks for it. Removing that
    // core later takes the proxy away with it.
    FacadeRefer::FrameFacade()->RegisterProxy(icons);

    const struct {
        const char* url;
        int width;
        const char* iconPath;
    } cases[] = {
        {"news.example.com/today", 24, ""},
        {"127.0.0.1:1/other", 64, "https://127.0.0.1/favicon.ico"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        AppInfo web(APPType::WebView, "Site", "web.site", std::string(c.url));
        SharedTexture received;
        int calls = 0;
        AppIconUtility::LoadIconTexture(web, [&](const SharedTexture& texture) {
            ++calls;
            received = texture;
        });
        ASSERT_TRUE(Frames([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(received);
        EXPECT_EQ(received->width(), c.width);
        EXPECT_EQ(web.iconTexturePath, c.iconPath);
    }
    // One lookup per load, with the page address just as the entry has it and no scheme added.
    EXPECT_EQ(icons->asked, (std::vector<std::string>{"news.example.com/today", "127.0.0.1:1/other"}));

    // Without the browser's icons the favicon is tried, and the missing registration said once.
    mvc::Facade::RemoveCore("FrameModule");
    for (int i = 0; i < 2; ++i) {
        // This address contains "example.com" in its path, so the proxy would match it if it were
        // still asked. The favicon address below shows that it was not.
        AppInfo web(APPType::WebView, "Site", "web.site", std::string("127.0.0.1:1/example.com"));
        int calls = 0;
        AppIconUtility::LoadIconTexture(web, [&](const SharedTexture&) { ++calls; });
        ASSERT_TRUE(Frames([&] { return calls > 0; }));
        EXPECT_EQ(web.iconTexturePath, "https://127.0.0.1/favicon.ico");
    }
    // Still the two lookups from the loop above.
    EXPECT_EQ(icons->asked.size(), 2u);
    // An upper bound and not an exact count: the two loads above must not log the line twice.
    EXPECT_LE(Log().CountContaining(LogType::Log, "no built-in site icons are registered"), 1);
}

// An icon of a fresh entry of the kind, initialised.
engine::Ref<AppIcon> MakeIcon(const std::shared_ptr<AppInfo>& entry) {
    // Reads the entry to pick a template, so it must not be null. The result is empty for kinds
    // the factory turns down, and the tests check for that where it matters.
    engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*entry);
    if (icon) icon->Init(entry);
    return icon;
}

// Leaves the package record unset, so the icon has no Android picture to draw on and nothing that
// says whether the application can run.
std::shared_ptr<AppInfo> EntryOf(APPType type, const std::string& package) {
    auto entry = std::make_shared<AppInfo>("Entry", package);
    entry->SetAppType(type);
    return entry;
}

// Looks at the whole chain of parents, so a root that is switched on below a hidden one does not
// count as shown. A null root counts as not shown.
bool Shown(const engine::Ref<engine::Transform>& root) { return root && root->sceneObject()->activeInHierarchy(); }

TEST_F(AppIconTest, TheKindMarkAndTheHoveredLabelFollowTheEntrysKind) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    auto web = std::make_shared<AppInfo>(APPType::WebView, "Site", "web.site", std::string("https://example.org"));
    auto bareWeb = std::make_shared<AppInfo>(APPType::WebView, "Site", "web.bare", std::string());
    const struct {
        const char* name;
        std::shared_ptr<AppInfo> entry;
        int mark;  // 0 none, 1 phone, 2 MR, 3 web
    } cases[] = {
        {"phone application", EntryOf(APPType::Native, "com.example.chess"), 1},
        {"MR application", EntryOf(APPType::MRStandalone, "com.example.mrgallery"), 2},
        {"MR widget", EntryOf(APPType::MRWidget, "PhotoWidgetContent"), 0},
        {"web page", web, 3},
        {"web entry without address", bareWeb, 0},
        {"bundle", std::make_shared<AppInfo>(APPType::Bundle, "B", "bundle.b", std::vector<std::string>{"a"}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<AppIcon> icon = MakeIcon(c.entry);
        ASSERT_TRUE(icon);
        // Indexed by a row's mark number, which is why the first place is empty: 0 stands for no
        // mark, and the object is then checked to be switched off.
        const engine::Ref<engine::Sprite> sprites[] = {nullptr, icon->m_AppMark2DSprite, icon->m_AppMarkMRSprite,
                                                       icon->m_AppMarkWebSprite};
        EXPECT_EQ(icon->m_AppMarkGo->activeSelf(), c.mark != 0);
        if (c.mark != 0) {
            ASSERT_TRUE(sprites[c.mark]);
            EXPECT_EQ(icon->m_AppMarkGo->GetComponent<engine::SpriteRenderer>()->sprite(), sprites[c.mark]);
        }

        // Web labels keep their ellipsis and only grow; others show their whole text while hovered.
        engine::Ref<engine::RectTransform> rect = icon->AppLabel()->transform().As<engine::RectTransform>();
        ASSERT_TRUE(rect);
        const bool isWeb = c.entry->appType() == APPType::WebView;
        // Hover is switched on and off again for each row, since the label has to return to its
        // resting form as well as leave it.
        icon->SetHoverMarkEnabled(true);
        EXPECT_EQ(icon->AppLabel()->overflowMode(),
                  isWeb ? engine::TextOverflowMode::Ellipsis : engine::TextOverflowMode::Overflow);
        if (isWeb) {
            // The height grows from 5 to 6 under the laser and goes back to 5 below.
            EXPECT_EQ(rect->sizeDelta().y, 6.0f);
        }
        icon->SetHoverMarkEnabled(false);
        EXPECT_EQ(icon->AppLabel()->overflowMode(), engine::TextOverflowMode::Ellipsis);
        if (isWeb) {
            EXPECT_EQ(rect->sizeDelta().y, 5.0f);
        }
    }
}

TEST_F(AppIconTest, TheTwoLayerPictureShowsOnlyOnceBothLayersAreThere) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    const std::string front = m_Server.Url("/front.png");
    const std::string back = m_Server.Url("/back.png");
    // Layers show for a complete pair, be it downloaded or shipped with the application. With one
    // address, or with one of two downloads failing, the flat picture has to stay.
    const struct {
        const char* name;
        const char* package;
        std::string front, back;
        bool twoLayers;
    } cases[] = {
        // One address alone falls back to the shipped layers, which this package has none of.
        {"front only", "com.example.chess", front, "", false},
        {"both downloaded", "com.example.chess", front, back, true},
        {"both shipped", "com.example.notes", "", "", true},
        {"a broken layer", "com.example.chess", front, m_Server.Url("/missing.png"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto entry = Installed(c.package, "Entry");
        entry->iconFrontTexturePath = c.front;
        entry->iconBackTexturePath = c.back;
        engine::Ref<AppIcon> icon = MakeIcon(entry);
        ASSERT_TRUE(icon);
        // The result is not checked here, because the rows without layers are expected to run to
        // the limit of 90. The checks below judge what is shown by then.
        RunUntil([&] { return Shown(icon->m_FrontIconRoot); }, 90);
        EXPECT_EQ(Shown(icon->m_FrontIconRoot), c.twoLayers);
        // The two roots take turns: showing the layers hides the flat picture, so the icon is
        // neither empty nor drawn twice.
        EXPECT_EQ(Shown(icon->m_CommonIconRoot), !c.twoLayers);
        if (!c.twoLayers) {
            EXPECT_TRUE(icon->CommonIconTexture()) << "the flat picture stays";
        }
        if (c.twoLayers) {
            // The layers must have their textures by the time they are shown, so no blank layer
            // appears.
            EXPECT_TRUE(icon->m_FrontIconRenderer->sharedMaterial()->mainTexture());
            EXPECT_TRUE(icon->m_BackgroundIconRenderer->sharedMaterial()->mainTexture());
        }
    }
    // A web entry never asks for layers.
    auto web = std::make_shared<AppInfo>(APPType::WebView, "Site", "web.site", std::string());
    // Both addresses work, so layers would show here if the kind of entry were not taken into
    // account.
    web->iconFrontTexturePath = front;
    web->iconBackTexturePath = back;
    engine::Ref<AppIcon> webIcon = MakeIcon(web);
    // Time for two downloads to arrive, so that hidden layers mean something.
    Settle(30);
    EXPECT_FALSE(Shown(webIcon->m_FrontIconRoot));
}

TEST_F(AppIconTest, AWidgetNotPermittedAndAnMRApplicationTheGlassesCannotRunAreDark) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    // The permission list is static and would carry over to other tests, so it is copied here and
    // put back at the end.
    const auto saved = AppInfoProxy::m_WidgetUsePermissionStateDict;
    AppInfoProxy::m_WidgetUsePermissionStateDict = {
        {"LiveWindowWidgetContent", AppInfoProxy::WidgetUsePermissionState::Not_Allow_NetworkProblem}};
    engine::Ref<AppIcon> widget = MakeIcon(EntryOf(APPType::MRWidget, "LiveWindowWidgetContent"));
    engine::Ref<AppIcon> phone = MakeIcon(Installed("com.example.chess", "Chess"));
    // Without a package record the glasses cannot tell it runs.
    engine::Ref<AppIcon> mr = MakeIcon(EntryOf(APPType::MRStandalone, "com.example.mrgallery"));
    ASSERT_TRUE(widget && phone && mr);
    EXPECT_TRUE(widget->IsDark());
    EXPECT_TRUE(mr->IsDark());
    EXPECT_FALSE(phone->IsDark());
    EXPECT_EQ(phone->DarkChanges(), 0) << "a fresh icon is normal: nothing to recolour";
    // Compared by colour with the icon's own dark material, so the check covers what is drawn and
    // not just the flag.
    EXPECT_EQ(widget->m_CommonIconRenderer->sharedMaterial()->color(), widget->m_DarkMat->color());

    widget->SetIconColorToDark(true);
    // The counter rises when the colour really changes, not with each call. The first change came
    // from Init, and this call adds none.
    EXPECT_EQ(widget->DarkChanges(), 1) << "a second dark call recolours nothing";

    // Re-evaluated on the event only.
    AppInfoProxy::m_WidgetUsePermissionStateDict[0].second = AppInfoProxy::WidgetUsePermissionState::Allow;
    // The permission has changed in the list, but the icon keeps its state until the event tells
    // it to look again.
    EXPECT_TRUE(widget->IsDark());
    EventCenter::Instance()->DispatchEvent(Constant::Event_Refresh_Permission_State);
    EXPECT_FALSE(widget->IsDark());
    EXPECT_EQ(widget->m_CommonIconRenderer->sharedMaterial()->color(), widget->m_NormalMat->color());
    // One change to dark and one back to normal.
    EXPECT_EQ(widget->DarkChanges(), 2);
    AppInfoProxy::m_WidgetUsePermissionStateDict = saved;
}

TEST_F(AppIconTest, AWidgetsFrontModelReplacesBothPicturesAndFollowsTheHover) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    engine::Ref<AppIcon> icon = MakeIcon(EntryOf(APPType::MRWidget, "RURirWidgetContent"));
    ASSERT_TRUE(icon);
    ASSERT_TRUE(Shown(icon->m_FrontModelRoot));
    // The model is placed under its root once, as its single child.
    EXPECT_EQ(icon->m_FrontModelRoot->childCount(), 1);
    // The renderers are switched off here, unlike with the two layers, where whole roots are shown
    // or hidden.
    EXPECT_FALSE(icon->m_CommonIconRenderer->enabled());
    EXPECT_FALSE(icon->m_FrontIconRenderer->enabled());
    // Standing in for the pictures, the model bears the catalogue's tile.
    const auto faces = icon->m_FrontModelRoot->sceneObject()->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_EQ(faces.size(), 1u);
    // Compares the textures themselves, so this also needs TileOf to hand out the same one again
    // for the same name and size.
    EXPECT_EQ(faces[0]->sharedMaterial()->mainTexture(), engine::Ref<engine::Texture>(PictureTable::TileOf("app_catalogue", 256)));
    EXPECT_TRUE(faces[0]->sharedMaterial()->mainTexture());
    engine::Ref<engine::Animator> animator = icon->FrontModelAnimator();
    ASSERT_TRUE(animator);
    icon->Hover();
    EXPECT_TRUE(animator->GetBool(AppIconFactory::FRONT_MODEL_HOVERING));
    icon->Up();
    // Letting go ends the hover just as leaving does, so the model settles after a press too.
    EXPECT_FALSE(animator->GetBool(AppIconFactory::FRONT_MODEL_HOVERING));
    // Hovered once more, since otherwise Out would be checked against a flag that is already
    // false.
    icon->Hover();
    icon->Out();
    EXPECT_FALSE(animator->GetBool(AppIconFactory::FRONT_MODEL_HOVERING));

    // A widget without a model keeps its pictures.
    engine::Ref<AppIcon> plain = MakeIcon(EntryOf(APPType::MRWidget, "PhotoWidgetContent"));
    EXPECT_FALSE(Shown(plain->m_FrontModelRoot));
    EXPECT_TRUE(plain->m_CommonIconRenderer->enabled());
    EXPECT_FALSE(plain->FrontModelAnimator());
}

TEST_F(AppIconTest, TheHoverPreviewIsThePresetTheEntrysTemplateOrItsVideo) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    // The previews are built from these frame templates, which are registered separately from the
    // icon's own.
    AppIconFrameTemplates::Register();
    // The video is found by its name, which contains the package name, so the file has to be there
    // before the icon is hovered.
    const std::string video = PathUtility::ResourcesPath() + "/Videos/Previews/MRApp/preview-com.example.arcade-720p.mp4";
    std::filesystem::create_directories(std::filesystem::path(video).parent_path());
    // Without options copy_file throws when the target exists, so the test needs a resources
    // folder that does not yet hold this file.
    std::filesystem::copy_file(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/video/sample.mp4", video);
    // The last two rows are of the same kind and differ in whether a video was put in place, so
    // the last one shows that a missing video gives no preview at all.
    const struct {
        const char* name;
        APPType type;
        const char* package;
        const char* preview;  // the preview object's name, "" for none
    } cases[] = {
        {"phone application: the preset", APPType::Native, "com.example.chess", "NativePreview"},
        {"MR application with a template", APPType::MRStandalone, "com.example.mrgallery", "com.example.mrgallery_preview"},
        {"MR application with a video", APPType::MRStandalone, "com.example.arcade", "app_icon_video_preview"},
        {"MR application without any", APPType::MRStandalone, "com.example.puzzle", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<AppIcon> icon = MakeIcon(EntryOf(c.type, c.package));
        ASSERT_TRUE(icon);
        icon->SetHoverMarkEnabled(true);
        const engine::Ref<engine::SceneObject> preview = icon->m_PreviewEffect;
        // Checks both directions: a preview where one is named and none where the name is empty.
        ASSERT_EQ(static_cast<bool>(preview), *c.preview != '\0');
        if (!preview) continue;
        EXPECT_EQ(preview->name(), c.preview);
        EXPECT_TRUE(preview->activeInHierarchy());
        // Placed under the icon's anchor, so the preview moves along with the icon.
        EXPECT_EQ(preview->transform()->parent(), icon->m_PreviewAnchor);
        if (std::string(c.preview) == "app_icon_video_preview") {
            engine::Ref<engine::VideoPlayer> player = preview->GetComponentInChildren<engine::VideoPlayer>(true);
            ASSERT_TRUE(player);
            EXPECT_EQ(player->url(), video);
        }
        icon->SetHoverMarkEnabled(false);
        // Read through the reference taken while hovered: leaving switches the preview off.
        EXPECT_FALSE(preview->activeSelf());
    }
}

TEST_F(AppIconTest, InEditModeTheIconShakesAboutItsUpAxisAndComesToRestWhenItEnds) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    engine::Ref<AppIcon> icon = MakeIcon(Installed("com.example.chess", "Chess"));
    ASSERT_TRUE(icon);
    icon->OnEnterEditorMode();
    ASSERT_TRUE(icon->ShakeTween());
    // The shake may begin with a delay, but one of at most a single step.
    EXPECT_LE(icon->ShakeTween().Delay(), AppIcon::SHAKE_STEP_SECONDS);
    float largest = 0.0f, leftmost = 0.0f, rightmost = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty steps of 1/120 s cover half a second, fine enough to catch the swing close to its
        // turning points. The limit of 2.5 leaves room for a peak of 3 that falls between two
        // samples.
        Host().Step(1.0f / 120.0f);
        const engine::Vector3 euler = icon->transform()->localEulerAngles();
        // Euler angles come back between 0 and 360, so a swing to the other side reads as 357 and
        // is turned into -3.
        const float yaw = euler.y > 180.0f ? euler.y - 360.0f : euler.y;
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        // Wraps in the same way around zero: 359.9995 becomes -0.0005, which passes, where the raw
        // angle would be far off.
        EXPECT_NEAR(std::fmod(euler.z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
        EXPECT_LE(std::abs(yaw), AppIcon::SHAKE_ANGLE + 1e-3f);
        largest = std::max(largest, std::abs(yaw));
        // Both start at 0 and keep the furthest angle to their side, so a shake that swung to one
        // side only would fail one of the two checks below.
        leftmost = std::max(leftmost, yaw);
        rightmost = std::min(rightmost, yaw);
    }
    EXPECT_GT(largest, 2.5f) << "it swings out to about 3 degrees";
    EXPECT_GT(leftmost, 2.5f) << "to one side";
    EXPECT_LT(rightmost, -2.5f) << "and to the other";
    // Kept for comparison, to show that entering edit mode again takes up this tween and does not
    // make another.
    const tween::Tween shake = icon->ShakeTween();
    icon->OnExitEditorMode();
    EXPECT_EQ(icon->transform()->localRotation(), engine::Quaternion::identity);
    // Runs a little further, because a tween still at work would turn the icon away from rest
    // again.
    Host().Step(0.05f);
    EXPECT_EQ(icon->transform()->localRotation(), engine::Quaternion::identity) << "paused";
    icon->OnEnterEditorMode();
    EXPECT_TRUE(icon->ShakeTween() == shake) << "built once";
}

}  // namespace
}  // namespace dirudu
