#include <gtest/gtest.h>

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
#include "home/frame/proxy/IWebViewIconResourceProxy.h"
#include "mvc/Facade.h"
#include "engine/tests/support/NoiseImage.h"

namespace dirudu {
namespace {

using engine::LogType;

class AppIconTest : public testing::SettingsFixture {
protected:
    void StartAll() {
        // Web pictures reach the icons through the application list, as in the application.
        AppIcons::Register(std::make_shared<AppIconService>());
        Start();
        CallbackUtil::Init();
        m_Png = engine::testing::NoisePng(40, 11);
        m_Server.server().Get("/icon.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(m_Png, "image/png");
        });
        m_Server.Start();
    }
    void TearDown() override {
        m_Server.Stop();
        AppIcons::Register(nullptr);
        IconGroupMediator::m_IsIconEditorMode = false;
        if (mvc::Facade::HasCore("FrameModule")) mvc::Facade::RemoveCore("FrameModule");
        SettingsFixture::TearDown();
    }

    std::shared_ptr<AppInfo> Installed(const std::string& packageName, const std::string& label) {
        auto info = std::make_shared<AppInfo>(label, packageName);
        info->SetAppType(APPType::Native);
        info->packageInfo = testing::PhoneAndroid::Package(packageName);
        info->packageInfo->applicationName = label;
        return info;
    }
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
    EXPECT_FALSE(AppIconFactory::CreateAppIcon(native));
}

TEST_F(AppIconTest, InitShowsTheLocalisedLabelAndTheAtlasPartOfTheAndroidIcon) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    auto info = Installed("ai.zelvo.dirudu.space", "old label");
    engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*info);
    ASSERT_TRUE(icon);

    icon->Init(nullptr);
    EXPECT_EQ(Log().Count(LogType::Error, "App info is null!"), 1);
    EXPECT_FALSE(icon->GetAppInfo());

    icon->Init(info);
    EXPECT_EQ(icon->GetAppInfo(), info);
    EXPECT_EQ(icon->AppLabel()->text(), "Dirudu Space");
    ASSERT_TRUE(icon->CommonIconTexture());
    EXPECT_EQ(icon->CommonIconTexture()->name(), "atlas_APP_ICON_DEFAULT_2");
    const engine::Rect rect = icon->CommonIconRect();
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
    ASSERT_TRUE(icon->CommonIconTexture());
    EXPECT_EQ(icon->CommonIconTexture()->name(), "atlas_APP_ICON_DEFAULT_2");
    ASSERT_TRUE(Frames([&] { return icon->CommonIconTexture()->width() == 40; }));
    EXPECT_EQ(icon->CommonIconRect().width, 1.0f);
    EXPECT_EQ(icon->CommonIconRect().x, 0.0f);

    // Re-bound before the address answers: the first entry's picture never shows.
    auto other = Installed("com.example.maps", "Maps");
    auto slow = Installed("com.example.notes", "Notes");
    slow->iconTexturePath = m_Server.Url("/icon.png");
    engine::Ref<AppIcon> second = AppIconFactory::CreateAppIcon(*slow);
    second->Init(slow);
    second->Init(other);
    // A later load of the same address waits for that download and decodes after it on the
    // phone's serial worker, so once it answers the first load has answered too.
    AppInfo later("Later", "com.example.later");
    later.SetAppType(APPType::Native);
    later.iconTexturePath = slow->iconTexturePath;
    bool answered = false;
    AppIconUtility::LoadIconTexture(later, [&](const SharedTexture& texture) { answered = static_cast<bool>(texture); });
    ASSERT_TRUE(Frames([&] { return answered; }));
    Settle(5);
    ASSERT_TRUE(second->CommonIconTexture());
    EXPECT_EQ(second->CommonIconTexture()->name(), "atlas_APP_ICON_DEFAULT_2");
    EXPECT_LT(second->CommonIconRect().width, 1.0f);
    EXPECT_EQ(second->AppLabel()->text(), "Maps");
}

TEST_F(AppIconTest, WebEntriesShowTheDefaultWebPictureAndBundlesNone) {
    StartAll();
    AppIconFactory::RegisterTemplates();
    auto web = std::make_shared<AppInfo>(APPType::WebView, "Site", "web.site", std::string());
    engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*web);
    icon->Init(web);
    ASSERT_TRUE(Frames([&] { return static_cast<bool>(icon->CommonIconTexture()); }));
    EXPECT_EQ(icon->CommonIconTexture()->width(), 64) << "DefaultIconTextures/web_view_icon";
    EXPECT_TRUE(web->m_CachedRecommendTexture);

    auto bundle = std::make_shared<AppInfo>(APPType::Bundle, "Bundle", "bundle.a", std::vector<std::string>{"a", "b"});
    engine::Ref<AppIcon> bundleIcon = AppIconFactory::CreateAppIcon(*bundle);
    bundleIcon->Init(bundle);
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
        const engine::Ref<engine::Texture2D> tile = shown.As<engine::Texture2D>();
        ASSERT_TRUE(tile);
        // A glyph of its own over a rounded square: clear corners, the tile's colour and the glyph's.
        EXPECT_TRUE(tiles.insert(tile.Get()).second) << "two entries share a tile";
        EXPECT_EQ(engine::Color32(tile->GetPixel(0, 0)).a, 0);
        std::set<std::uint32_t> colours;
        for (const engine::Color32& p : tile->GetPixels32())
            if (p.a == 255)
                colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
        EXPECT_GT(colours.size(), 2u);
    }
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
    engine::Object::DestroyImmediate(icon->GetComponent<engine::BoxCollider>());
    icon->SetInteractable(false);  // nothing to switch

    std::vector<std::string> asked;
    SharedTexture green = SharedTexture::Adopt(engine::Object::New<engine::Texture2D>(2, 2));
    IconTextureSource::Callback first = [&](const std::string& name) {
        asked.push_back("first " + name);
        return SharedTexture();
    };
    IconTextureSource::Callback second = [&](const std::string& name) {
        asked.push_back("second " + name);
        return green;
    };
    EXPECT_FALSE(icon->textureSource("x"));
    icon->textureSource += first;
    icon->textureSource += second;
    EXPECT_TRUE(icon->textureSource("com.a") == green) << "the last callback answers";
    EXPECT_EQ(asked, (std::vector<std::string>{"first com.a", "second com.a"}));
    icon->textureSource -= second;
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
        info.iconTexturePath = m_Server.Url("/icon.png");
        int calls = 0;
        AppIconUtility::LoadIconTexture(info, [&](const SharedTexture& texture) {
            ++calls;
            EXPECT_FALSE(texture);
        });
        EXPECT_EQ(calls, 1) << APPTypeName(kind);
    }

    // Applications and widgets from their icon address.
    for (APPType kind : {APPType::Native, APPType::MRStandalone, APPType::MRWidget}) {
        AppInfo info("Entry", "pkg");
        info.SetAppType(kind);
        info.iconTexturePath = m_Server.Url("/icon.png");
        SharedTexture received;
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
    ASSERT_TRUE(Frames([&] { return calls > 0; }));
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
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bare.iconTexturePath, "");
    ASSERT_TRUE(received);
    EXPECT_EQ(received->width(), 64);
}

// The browser's site icons with one entry, counting the lookups.
class OneSiteIcon : public IWebViewIconResourceProxy {
public:
    std::optional<WebViewIconResourceInfo> GetInfoByUrl(const std::string& url) override {
        asked.push_back(url);
        if (url.find("example.com") == std::string::npos) return std::nullopt;
        return WebViewIconResourceInfo{"sites/example", "example.com"};
    }
    std::vector<std::string> asked;
};

TEST_F(AppIconTest, WebPageOfABuiltInSiteTakesItsIconWithoutAFaviconAndOtherPagesStillTryTheirFavicon) {
    UseOwnAssets();
    StartAll();
    WriteAsset("WebView/Icons/sites/example.png", engine::testing::NoisePng(24, 5));
    WriteAsset("DefaultIconTextures/web_view_icon.png", engine::testing::NoisePng(64, 6));
    auto icons = std::make_shared<OneSiteIcon>();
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
    EXPECT_EQ(icons->asked, (std::vector<std::string>{"news.example.com/today", "127.0.0.1:1/other"}));

    // Without the browser's icons the favicon is tried, and the missing registration said once.
    mvc::Facade::RemoveCore("FrameModule");
    for (int i = 0; i < 2; ++i) {
        AppInfo web(APPType::WebView, "Site", "web.site", std::string("127.0.0.1:1/example.com"));
        int calls = 0;
        AppIconUtility::LoadIconTexture(web, [&](const SharedTexture&) { ++calls; });
        ASSERT_TRUE(Frames([&] { return calls > 0; }));
        EXPECT_EQ(web.iconTexturePath, "https://127.0.0.1/favicon.ico");
    }
    EXPECT_EQ(icons->asked.size(), 2u);
    EXPECT_LE(Log().CountContaining(LogType::Log, "no built-in site icons are registered"), 1);
}

}  // namespace
}  // namespace dirudu
