#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "../settings/SettingsTestSupport.h"
#include "AppListDoubles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/CallbackUtil.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

using engine::LogType;

class AppInfoTest : public testing::SettingsFixture {
protected:
    void TearDown() override {
        SharedSettings::_Language().clear();
        SettingsFixture::TearDown();
    }
    // An installed entry with the phone's package information.
    AppInfo Installed(const std::string& packageName) {
        AppInfo info(packageName, packageName);
        info.SetAppType(APPType::Native);
        info.packageInfo = testing::PhoneAndroid::Package(packageName);
        return info;
    }
};

TEST_F(AppInfoTest, SizeCompletionByKind) {
    AppSettings::DefaultAppResolutionX() = 1280;
    AppSettings::DefaultAppResolutionY() = 720;
    AppSettings::DefaultScreenDistance() = 2.5f;

    AppInfo native(APPType::Native, "Mail", "com.mail", std::vector<std::uint8_t>{}, "", 0, 0, "");
    native.CompleteAppSizeInfo();
    EXPECT_EQ(native.appWidth, 1280);
    EXPECT_EQ(native.appHeight, 720);
    EXPECT_FLOAT_EQ(native.screenHeight, 0.36f);
    EXPECT_FLOAT_EQ(native.screenDistance, 2.5f);

    AppInfo web(APPType::WebView, "Site", "web.site", std::string("https://example.org"));
    web.appWidth = 1920;
    web.appHeight = 1080;
    web.CompleteAppSizeInfo();
    EXPECT_EQ(web.appWidth, 1920);
    EXPECT_FLOAT_EQ(web.screenHeight, 0.54f);
    EXPECT_FLOAT_EQ(web.screenDistance, 2.5f);

    for (APPType untouched : {APPType::Unknown, APPType::MRStandalone, APPType::Bundle, APPType::SaveBundle}) {
        AppInfo info;
        info.SetAppType(untouched);
        info.CompleteAppSizeInfo();
        EXPECT_EQ(info.appWidth, 0);
        EXPECT_EQ(info.screenHeight, 0.0f);
        EXPECT_EQ(info.screenDistance, 0.0f);
    }
}

TEST_F(AppInfoTest, OptionsConvertAndStaticOnesWin) {
    Start(false);
    AppInfo info("Mail", "com.mail");
    const auto document = nlohmann::json::parse(R"({"a":"x","b":3,"c":{"d":[1,2]},"":"skipped","k":"j"})");
    info.SetJumpOptions(&document);
    ASSERT_TRUE(info.jumpOptions);
    EXPECT_EQ(*info.jumpOptions, (AppInfo::Options{{"a", "x"}, {"b", "3"}, {"c", R"({"d":[1,2]})"}, {"k", "j"}}));
    EXPECT_TRUE(info.HasJumpOptions());

    info.staticOptions = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"k":"s","n":true})"));
    EXPECT_EQ(info.GetStaticOptions(), (AppInfo::Options{{"k", "s"}, {"n", "true"}}));
    const auto full = info.GetFullOptions();
    EXPECT_EQ(full.at("k"), "s");
    EXPECT_EQ(full.at("a"), "x");
    EXPECT_EQ(full.size(), 5u);

    // A document that is no object is refused with the error and leaves the options empty.
    const auto list = nlohmann::json::parse("[1,2]");
    info.SetJumpOptions(&list);
    EXPECT_FALSE(info.HasJumpOptions());
    EXPECT_EQ(Log().Count(LogType::Error, "[AppInfoConfig] SetJumpOptions ... Error!"), 1);
    info.SetJumpOptions(nullptr);
    EXPECT_TRUE(info.jumpOptions);
    EXPECT_FALSE(info.HasJumpOptions());
}

TEST_F(AppInfoTest, CopiesKeepOnlyTheirFieldsAndMetaInfoSharesStaticOptions) {
    AppInfo source(APPType::Native, "Mail", "jump", "link", "com.mail", "mail://open", 800, 600);
    source.url = "u";
    source.iconTexturePath = "http://icon";
    source.staticOptions = std::make_shared<nlohmann::json>(nlohmann::json{{"k", "s"}});
    source.jumpOptions = AppInfo::Options{{"j", "1"}};
    source.packageInfo.emplace();
    source.packageInfo->packageName = "com.mail";
    source.packageInfo->applicationName = "Mail";

    AppInfo copy(source);
    EXPECT_EQ(copy.type, 1);
    EXPECT_EQ(copy.label, "Mail");
    EXPECT_EQ(copy.appWidth, 800);
    EXPECT_EQ(copy.iconTexturePath, "http://icon");
    EXPECT_EQ(copy.jumpSchemeUri, "");
    EXPECT_FALSE(copy.staticOptions);
    EXPECT_FALSE(copy.jumpOptions);
    EXPECT_FALSE(copy.packageInfo);
    EXPECT_FALSE(copy.IsPortrait());

    AppInfo target("Other", "com.other");
    target.jumpOptions = AppInfo::Options{{"mine", "1"}};
    AppInfo noJumps;
    target.CopyMetaInfo(noJumps);
    EXPECT_EQ(target.jumpOptions->count("mine"), 1u) << "a source without a map keeps the target's";
    target.CopyMetaInfo(source);
    EXPECT_EQ(target.jumpSchemeUri, "mail://open");
    EXPECT_EQ(target.jumpUnionLink, "link");
    EXPECT_EQ(target.staticOptions, source.staticOptions);
    EXPECT_EQ(*target.jumpOptions, (AppInfo::Options{{"j", "1"}}));
}

TEST_F(AppInfoTest, ToStringText) {
    AppInfo info(APPType::WebView, "Site", "jt", "jl", "web.site", "site://x", 1920, 1080);
    info.category = "news";
    EXPECT_EQ(info.ToString(),
              "AppInfo: type = 7, label = Site, packageName = web.site, jumpSchemeUri = site://x, appWidth = 1920, "
              "appHeight = 1080, category = news");
}

TEST_F(AppInfoTest, StartByPackageThenBySchemeClearsJumpOptions) {
    Start();
    AppInfo info("Mail", "com.android.settings");
    info.SetAppType(APPType::Native);
    info.staticOptions = std::make_shared<nlohmann::json>(nlohmann::json{{"k", "s"}});
    info.jumpOptions = AppInfo::Options{{"k", "j"}, {"once", "1"}};
    ASSERT_TRUE(AppInfo::StartApp(info));
    EXPECT_FALSE(info.HasJumpOptions());
    EXPECT_EQ(info.GetStaticOptions().at("k"), "s");
    ASSERT_EQ(Android().android->Starts().size(), 1u);
    const auto byPackage = Android().android->Starts()[0];
    EXPECT_EQ(byPackage.target, "com.android.settings");
    EXPECT_EQ(byPackage.display, 0);
    EXPECT_EQ(byPackage.extras, (LaunchExtras{{"k", "s"}, {"once", "1"}}));
    EXPECT_FALSE(byPackage.isExitThisApp);
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, "[AppInfoConfig] StartApp : AppInfo: type = 1"), 1);

    info.jumpSchemeUri = "mail://inbox";
    ASSERT_TRUE(AppInfo::StartApp(info));
    ASSERT_EQ(Android().android->Starts().size(), 2u);
    const auto byScheme = Android().android->Starts()[1];
    EXPECT_EQ(byScheme.target, "mail://inbox");
    EXPECT_EQ(byScheme.display, -1) << "started through the URI although it has a package";
    EXPECT_EQ(byScheme.extras, (LaunchExtras{{"k", "s"}}));
}

TEST_F(AppInfoTest, EmptyRecommendAddressAnswersOnceWithTheDefault) {
    Start(false);
    AppInfo web(APPType::WebView, "Site", "web.site", std::string("https://example.org"));
    int calls = 0;
    SharedTexture received;
    web.LoadRecommendTexture([&](const SharedTexture& texture) {
        ++calls;
        received = texture;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Log().Count(LogType::Error, "Icon texture url is null or empty !"), 1);
    EXPECT_EQ(static_cast<bool>(received), static_cast<bool>(web.GetDefaultIconTexture()));

    web.m_CachedRecommendTexture = received;
    if (received) {
        web.LoadRecommendTexture([&](const SharedTexture& texture) { EXPECT_TRUE(texture == received); ++calls; });
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(AppInfoTest, AndroidIconIsThePhonesIconScaledTo150WithAlpha) {
    Start();
    AppInfo music = Installed("com.example.music");
    SharedTexture icon = music.GetAndroidIconTexture();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 150);
    EXPECT_EQ(icon->height(), 150);
    EXPECT_EQ(icon->format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(icon->mipmapCount(), 1);
    // The phone's icon is a 96 px rounded tile in the package's pink, deeper towards its foot (the
    // texture's first rows), with its white note glyph in the middle, on clear.
    const engine::Color32 centre = icon->GetPixels32()[75 * 150 + 75];
    EXPECT_GT(centre.r, 230);
    EXPECT_GT(centre.g, 230);
    EXPECT_GT(centre.b, 230);
    EXPECT_EQ(centre.a, 255);
    const engine::Color32 band = icon->GetPixels32()[20 * 150 + 75];
    EXPECT_NEAR(band.r, 185, 12);
    EXPECT_NEAR(band.g, 40, 12);
    EXPECT_NEAR(band.b, 128, 12);
    EXPECT_EQ(band.a, 255);
    EXPECT_EQ(icon->GetPixels32()[0].a, 0) << "the clear corner keeps its alpha";
    EXPECT_TRUE(music.GetAndroidIconTexture() == icon) << "cached";

    AppInfo unknown("Mail", "com.example.mail");
    unknown.SetAppType(APPType::Native);
    EXPECT_FALSE(unknown.GetAndroidIconTexture()) << "no package information";
    AppInfo widget = Installed("com.example.music");
    widget.SetAppType(APPType::MRWidget);
    EXPECT_FALSE(widget.GetAndroidIconTexture()) << "widgets take their preset picture only";

    AppInfo::IconSprite sprite = music.GetAndroidIconSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.Get()->rect().width, 150.0f);
    EXPECT_EQ(sprite.Get()->pivot(), engine::Vector2(75.0f, 75.0f));
    EXPECT_TRUE(music.GetAndroidIconSprite() == sprite);

    // Without an Android icon the default one is taken and kept as the icon.
    AppInfo web(APPType::WebView, "Site", "web.site", std::string("https://example.org"));
    ASSERT_TRUE(web.GetAndroidIconSprite());
    EXPECT_EQ(web.m_IconTexture.width(), 64);
    AppInfo bundle(APPType::Bundle, "Bundle", "bundle.a", std::vector<std::string>{"a"});
    EXPECT_FALSE(bundle.GetAndroidIconSprite());
}

TEST_F(AppInfoTest, ShippedImagesAreOwnedPerEntryAndWidgetsKeepTheirPreset) {
    UseOwnAssets();
    const std::filesystem::path assets = m_HostOptions.assetsFolder;
    std::filesystem::create_directories(assets / "NativeIconTextures");
    std::filesystem::copy_file(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/phone/icons/com.example.music.png",
                               assets / "NativeIconTextures" / "appdetailwidgetcontent.png");
    std::filesystem::copy(std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets" / "DefaultIconTextures",
                          assets / "DefaultIconTextures");
    Start(false);

    AppInfo widget(APPType::MRWidget, "Details", "AppDetailWidgetContent", std::string());
    SharedTexture preset = widget.GetAndroidIconTexture();
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->width(), 96);
    EXPECT_TRUE(widget.GetAndroidIconTexture() == preset);
    bool fromGroup = false;
    EXPECT_EQ(widget.GetIconDefaultTexture2DPart(fromGroup).rect, engine::Rect(0, 0, 96.0f / 2048.0f, 96.0f / 2048.0f));
    EXPECT_TRUE(fromGroup);

    // One entry letting its default picture go leaves another's in place.
    AppInfo first(APPType::WebView, "A", "web.a", std::string());
    AppInfo second(APPType::WebView, "B", "web.b", std::string());
    SharedTexture kept = second.GetDefaultIconTexture();
    {
        SharedTexture dropped = first.GetDefaultIconTexture();
        ASSERT_TRUE(dropped);
        EXPECT_FALSE(dropped == kept);
    }
    Settle(2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width(), 64);
}

// The tutorial's simulated applications are on no phone: their icons are the shipped pictures
// under their package names, each its own.
TEST_F(AppInfoTest, ASimulatedApplicationsIconIsItsShippedPicture) {
    Start();
    // A pixel of each picture: the first's red corner, the second's centre.
    const struct {
        const char* packageName;
        int x, y;
        engine::Color32 colour;
    } cases[] = {{"simulate.widget_1", 10, 10, {220, 30, 30, 255}}, {"simulate.widget_2", 75, 75, {190, 80, 120, 255}}};
    for (const auto& [packageName, x, y, colour] : cases) {
        AppInfo simulated(APPType::SimulateNative, "App", packageName, std::vector<std::uint8_t>{},
                          std::string("NativeIconTextures/") + packageName, 0, 0, "");
        SharedTexture icon = simulated.GetAndroidIconTexture();
        ASSERT_TRUE(icon) << packageName;
        EXPECT_EQ(icon->width(), 150) << packageName;
        const engine::Color32 pixel = icon->GetPixels32()[static_cast<std::size_t>(y * 150 + x)];
        EXPECT_NEAR(pixel.r, colour.r, 3) << packageName;
        EXPECT_NEAR(pixel.g, colour.g, 3) << packageName;
        EXPECT_NEAR(pixel.b, colour.b, 3) << packageName;
        bool fromGroup = false;
        const Texture2DPart part = simulated.GetIconDefaultTexture2DPart(fromGroup);
        EXPECT_GT(part.rect.width, 0.0f) << packageName;
    }
}

TEST_F(AppInfoTest, IconPartsComeFromTheAtlasGroupsOrCoverTheWholeImage) {
    Start();
    AppInfo music = Installed("com.example.music");
    bool fromGroup = false;
    Texture2DPart part = music.GetIconDefaultTexture2DPart(fromGroup);
    EXPECT_TRUE(fromGroup);
    ASSERT_TRUE(part.texture);
    EXPECT_EQ(part.texture->name(), "atlas_APP_ICON_DEFAULT_2");
    EXPECT_EQ(part.rect, engine::Rect(0, 0, 150.0f / 2048.0f, 150.0f / 2048.0f));
    EXPECT_FALSE(music.m_IconTexture) << "the source image is released once packed";
    fromGroup = false;
    EXPECT_EQ(music.GetIconDefaultTexture2DPart(fromGroup).rect, part.rect);
    EXPECT_TRUE(fromGroup);
    EXPECT_FALSE(music.m_IconTexture) << "a packed icon is not fetched again";

    AppInfo maps = Installed("com.example.maps");
    EXPECT_EQ(maps.GetIconDefaultTexture2DPart(fromGroup).rect.x, 150.0f / 2048.0f) << "next to the first";

    // An image no atlas can take stays whole and cached.
    AppInfo wide = Installed("com.example.notes");
    wide.m_IconTexture = SharedTexture::Adopt(engine::Object::New<engine::Texture2D>(2048, 8));
    part = wide.GetIconDefaultTexture2DPart(fromGroup);
    EXPECT_FALSE(fromGroup);
    EXPECT_EQ(part.rect, engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(part.texture, wide.m_IconTexture.Get());
    EXPECT_TRUE(wide.m_IconTexture);

    AppInfo none("Mail", "com.example.mail");
    none.SetAppType(APPType::Native);
    fromGroup = true;
    part = none.GetIconDefaultTexture2DPart(fromGroup);
    EXPECT_FALSE(fromGroup);
    EXPECT_FALSE(part.texture);
    EXPECT_EQ(part.rect, engine::Rect(0, 0, 1, 1));

    // The shipped layered sample of the MR gallery, in its own group.
    AppInfo layered("MR Gallery", "com.example.mrgallery");
    part = layered.GetIconMultiLayersTexture2DPart();
    ASSERT_TRUE(part.texture);
    EXPECT_EQ(part.texture->name(), "atlas_APP_ICON_MULTI_LAYER_2");
    EXPECT_EQ(part.rect, engine::Rect(0, 0, 128.0f / 2048.0f, 32.0f / 2048.0f));
    part = none.GetIconMultiLayersTexture2DPart();
    EXPECT_FALSE(part.texture);
    EXPECT_EQ(part.rect, engine::Rect(0, 0, 1, 1));
}

TEST_F(AppInfoTest, WebAndRecommendSpritesShareOneCache) {
    Start(false);
    CallbackUtil::Init();
    testing::RegisteredIcons icons;
    AppInfo web(APPType::WebView, "Site", "web.site", std::string());
    AppInfo::IconSprite fromWeb;
    web.LoadWebViewSprite([&](const AppInfo::IconSprite& sprite) { fromWeb = sprite; });
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(fromWeb); }));
    EXPECT_EQ(fromWeb.texture().width(), 64);
    int calls = 0;
    web.LoadRecommendSprite([&](const AppInfo::IconSprite& sprite) {
        ++calls;
        EXPECT_TRUE(sprite == fromWeb);
    });
    EXPECT_EQ(calls, 1) << "at once";
    web.LoadRecommendTexture([&](const SharedTexture& texture) {
        ++calls;
        EXPECT_TRUE(texture == fromWeb.texture());
    });
    EXPECT_EQ(calls, 2);

    // The other way round: a recommendation sprite answers the web load at once.
    AppInfo recommended(APPType::WebView, "Other", "web.other", std::string());
    AppInfo::IconSprite fromRecommend;
    recommended.LoadRecommendSprite([&](const AppInfo::IconSprite& sprite) { fromRecommend = sprite; });
    ASSERT_TRUE(fromRecommend);
    recommended.LoadWebViewSprite([&](const AppInfo::IconSprite& sprite) {
        ++calls;
        EXPECT_TRUE(sprite == fromRecommend);
    });
    EXPECT_EQ(calls, 3);

    // A kind without any picture is never answered.
    AppInfo bundle(APPType::Bundle, "Bundle", "bundle.a", std::vector<std::string>{"a"});
    bundle.LoadWebViewSprite([&](const AppInfo::IconSprite&) { ++calls; });
    Settle();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(bundle.m_CachedRecommendSprite);
    EXPECT_EQ(icons.icons->loads, 2) << "the cached pictures are not loaded again";
}

TEST_F(AppInfoTest, LocalizationLabelTakesOnlyANonEmptyAnswer) {
    Start();
    struct Case {
        std::string language;
        std::string packageName;
        std::string expected;
    };
    const Case cases[] = {
        {"ja", "ai.zelvo.dirudu.space", "ディルドゥ スペース"},
        {"en", "ai.zelvo.dirudu.space", "Dirudu Space"},
        {"fr", "ai.zelvo.dirudu.space", "Dirudu Space"},  // none in French: the package manager's label
        {"fr", "com.example.music", "Music"},
        {"en", "no.such.package", "kept"},
        {"en", "", "kept"},
    };
    for (const Case& c : cases) {
        SharedSettings::_Language() = c.language;
        AppInfo info("kept", c.packageName);
        info.UpdateLocalizationLabel();
        EXPECT_EQ(info.label, c.expected) << c.language << " " << c.packageName;
    }

    // Off Android nothing is asked.
    m_Log.reset();
    m_Host.reset();
    m_Phone.reset();
    Start(false);
    AppInfo info("kept", "ai.zelvo.dirudu.space");
    info.UpdateLocalizationLabel();
    EXPECT_EQ(info.label, "kept");
}

}  // namespace
}  // namespace dirudu
