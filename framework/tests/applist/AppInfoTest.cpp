#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../settings/SettingsTestSupport.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"

namespace dirudu {
namespace {

using engine::LogType;

class AppInfoTest : public testing::SettingsFixture {};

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
    source.packageInfo = PackageInfo{"com.mail", "Mail", false, {}, {}};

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
    EXPECT_TRUE(Phone().Log().Contains("START u0 {pkg=com.android.settings display=0 extras: k=s launch_mr_zvsdk=1 once=1}"));
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, "[AppInfoConfig] StartApp : AppInfo: type = 1"), 1);

    info.jumpSchemeUri = "mail://inbox";
    ASSERT_TRUE(AppInfo::StartApp(info));
    EXPECT_TRUE(Phone().Log().Contains("START u0 {act=android.intent.action.VIEW dat=mail://inbox extras: k=s launch_mr_zvsdk=1}"));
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

}  // namespace
}  // namespace dirudu
