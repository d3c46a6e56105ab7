/*
 * Writes small settings files to a temporary folder and checks which passwords the static settings
 * loader accepts, what it holds after a refusal and what reaches the log.
 */
#include "sdk/core/config/ZVSdkSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/tests/support/TempFolder.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

TEST(ZVSdkSettingsTest, OnlyAPasswordInTheGuidFormIsTakenAndItIsNeverLogged) {
    engine::Host host;
    engine::testing::TempFolder folder;
    dirudu::testing::LogCapture logs;
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before Load reads it. Opening it again truncates, so each text replaces the one before.
    const auto load = [&](const std::string& text) {
        std::ofstream(folder.path / "settings.json") << text;
        return ZVSdkSettings::Load(folder.path / "settings.json");
    };
    const std::string good = "0a1b2c3d-4e5f-6789-abcd-ef0123456789";
    EXPECT_TRUE(load(R"({"trackingImageArchivePassword": ")" + good + "\"}"));
    EXPECT_EQ(ZVSdkSettings::TrackingImageArchivePassword(), good);
    // In order: upper-case digits, no hyphens, a last character outside the hex digits, a number
    // for a string, no key, and text that does not parse.
    const std::vector<std::string> refused{
        R"({"trackingImageArchivePassword": "0A1B2C3D-4E5F-6789-ABCD-EF0123456789"})",
        R"({"trackingImageArchivePassword": "0a1b2c3d4e5f6789abcdef0123456789"})",
        R"({"trackingImageArchivePassword": "0a1b2c3d-4e5f-6789-abcd-ef012345678g"})",
        R"({"trackingImageArchivePassword": 7})",
        R"({})",
        "not json",
    };
    for (const std::string& text : refused) {
        EXPECT_FALSE(load(text)) << text;
        // A refused text also discards what the earlier good load stored.
        EXPECT_EQ(ZVSdkSettings::TrackingImageArchivePassword(), "") << text;
    }
    EXPECT_FALSE(ZVSdkSettings::Load(folder.path / "missing.json"));
    EXPECT_EQ(logs.CountContaining(engine::LogType::Error, "0A1B2C3D"), 0);
    EXPECT_EQ(logs.CountContaining(engine::LogType::Log, good), 0);
}

}  // namespace
}  // namespace dirudu
