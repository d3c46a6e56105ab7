/*
 * Loads theme configs through the theme manager and through the config parser, and checks both the
 * typed theme objects that come out and the errors that are logged. The fixture writes an image
 * and a JSON resource into a temporary assets folder, starts a load and steps the host until the
 * manager says it is inited; the themes are then read back. The last test goes round the manager
 * and holds the project's own config against the entry names of the theme type.
 */
#include "ui/themes/ThemesConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/NoiseImage.h"
#include "engine/tests/support/TempFolder.h"
#include "ui/themes/DiruduThemeData.h"
#include "ui/themes/ThemeManager.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

using engine::Color;
using engine::LogType;

engine::HostOptions On(const std::string& assets) {
    engine::HostOptions options;
    options.assetsFolder = assets;
    return options;
}

class ThemesConfigTest : public ::testing::Test {
protected:
    // The manager is one shared instance, so it is reset on both sides of a test; otherwise themes
    // loaded by one test would still be there in the next.
    ThemesConfigTest() { ThemeManager::Instance().Reset(); }
    ~ThemesConfigTest() override { ThemeManager::Instance().Reset(); }

    // The order of these members matters: m_Host takes its assets path from m_Assets, so the
    // folder has to be built first, and it is destroyed after the host.
    engine::testing::TempFolder m_Assets;
    engine::Host m_Host{On(m_Assets.path.string())};
    engine::testing::LogCapture m_Log;
};

TEST_F(ThemesConfigTest, TheManagerLoadsTheConfigResourceInOrderAndLeavesOutWhatItCannotRead) {
    m_Assets.Write("Themes/icon.png", engine::testing::NoisePng(8, 1));
    // Dark mixes readable entries with a colour given as a word and with a name the theme type
    // lacks. Odd has an unknown kind and stands between two good themes, so the keys Dark, Light
    // show that a refused theme does not stop those after it.
    m_Assets.Write("ThemesConfig.json", R"({"themeList": [
        {"name": "Dark", "kind": "DiruduThemeData", "entries": {
            "Common_Main_Color": {"color": "#FF000080"},
            "StatusBar_Icon": {"sourceImage": "Themes/icon", "transition": "ColorTint",
                               "colors": {"normalColor": "#00FF00"}},
            "Dialog_Button": {"sourceImage": {"path": "Themes/icon", "border": [1, 1, 1, 1]}},
            "Controller_Cursor_Image_Normal": {"sourceImage": "Themes/icon"},
            "Dialog_Panel_Outline_Active": true,
            "Common_Main_Dark_Color": {"color": "red"},
            "Wheel_Cursor_Color": {"color": "#0000FF"},
            "No_Such_Entry": {"color": "#000000"}}},
        {"name": "Odd", "kind": "NoSuchKind"},
        {"name": "Light", "kind": "DiruduThemeData"}]})");
    ThemeManager::Instance().Load();
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [] { return ThemeManager::Instance().isInited(); }));
    EXPECT_TRUE(m_Log.Contains(LogType::Log, "[ThemeManager] Init."));
    ASSERT_EQ(ThemeManager::Instance().Keys(), (std::vector<std::string>{"Dark", "Light"}));

    const auto dark = std::dynamic_pointer_cast<DiruduThemeData>(ThemeManager::Instance().ThemeList()[0]);
    ASSERT_TRUE(dark);
    // The last hex pair is the alpha: 0x80 is 128, hence 128 / 255, about 0.502.
    EXPECT_NEAR(dark->Common_Main_Color.color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(dark->Common_Main_Color.color.r, 1.0f);
    EXPECT_EQ(dark->Wheel_Cursor_Color.color, Color::blue);
    EXPECT_EQ(dark->StatusBar_Icon.transition, engine::Selectable::Transition::ColorTint);
    EXPECT_EQ(dark->StatusBar_Icon.colors.normalColor, Color::green);
    // The JSON names normalColor alone, so the other colours of the block must still be the
    // defaults.
    EXPECT_EQ(dark->StatusBar_Icon.colors.pressedColor, engine::ColorBlock::defaultColorBlock.pressedColor);
    ASSERT_TRUE(dark->StatusBar_Icon.sourceImage);
    EXPECT_EQ(dark->StatusBar_Icon.sourceImage->rect().width, 8.0f);
    EXPECT_EQ(dark->StatusBar_Icon.sourceImage, dark->Controller_Cursor_Image_Normal.sourceImage) << "one sprite a path";
    EXPECT_EQ(dark->Dialog_Button.sourceImage->border().x, 1.0f);
    EXPECT_TRUE(dark->Dialog_Panel_Outline_Active);
    EXPECT_EQ(dark->Common_Main_Dark_Color.color, Color::white) << "a bad entry keeps its value";

    EXPECT_TRUE(m_Log.Contains(LogType::Error, "The entry Common_Main_Dark_Color of the theme Dark"));
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "The entry No_Such_Entry of the theme Dark"));
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "of an unknown kind is left out"));
}

TEST_F(ThemesConfigTest, AMissingConfigLeavesTheManagerUnloaded) {
    ThemeManager::Instance().Load();
    // No config was written to the folder, so these frames only give the load time to fail.
    m_Host.RunFrames(3);
    EXPECT_FALSE(ThemeManager::Instance().isInited());
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "[ThemeManager] The themes could not be loaded from ThemesConfig."));
}

// The shipped themes: every entry of the home's theme kind is set, and nothing is refused.
TEST(ShippedThemesTest, EveryThemeSetsEveryEntry) {
    engine::Host host(On(std::string(DIRUDU_SOURCE_DIR) + "/assets"));
    engine::testing::LogCapture log;
    std::ifstream in(std::string(DIRUDU_SOURCE_DIR) + "/assets/ThemesConfig.json");
    const nlohmann::json document = nlohmann::json::parse(in);
    const engine::Ref<ThemesConfig> config = ThemesConfig::FromJson(document);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    // A theme of an unknown kind is dropped while parsing, so equal sizes prove that each one was
    // accepted.
    ASSERT_EQ(config->themeList.size(), document["themeList"].size());
    for (const nlohmann::json& theme : document["themeList"]) {
        SCOPED_TRACE(theme["name"].get<std::string>());
        // The raw JSON is searched, because in a parsed theme an entry left out looks the same as
        // one set to its default value.
        for (const std::string& entry : DiruduThemeData().EntryNames()) EXPECT_TRUE(theme["entries"].contains(entry)) << entry;
    }
}

}  // namespace
}  // namespace dirudu
