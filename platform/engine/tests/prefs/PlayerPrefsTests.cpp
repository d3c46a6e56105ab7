#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;

struct PrefsTest : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dirudu-prefs-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }
    HostOptions Options() const {
        HostOptions options;
        options.persistentFolder = folder.string();
        return options;
    }
};

TEST_F(PrefsTest, ValuesKeepTheirKindAndSurviveTheHost) {
    {
        Host host(Options());
        EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
        PlayerPrefs::SetInt("count", 3);
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetFloat("whole", 2.0f);
        PlayerPrefs::SetString("name", "Dirudu");
        EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("count", -1.0f), -1.0f) << "an int is not read as a float";
        EXPECT_EQ(PlayerPrefs::GetString("count", "x"), "x");
        EXPECT_TRUE(PlayerPrefs::HasKey("name"));
        PlayerPrefs::SetString("count", "three");
        EXPECT_EQ(PlayerPrefs::GetInt("count", -1), -1) << "setting another kind replaces the value";
        EXPECT_FALSE(fs::exists(folder / PlayerPrefs::kFileName)) << "nothing is written before Save or the end";
    }
    ASSERT_TRUE(fs::exists(folder / PlayerPrefs::kFileName));
    EXPECT_FALSE(fs::exists(folder / "PlayerPrefs.json.tmp"));
    Host host(Options());
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Dirudu");
    EXPECT_EQ(PlayerPrefs::GetString("count"), "three");
    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideNotLost) {
    std::ofstream(folder / PlayerPrefs::kFileName) << "{ broken";
    Host host(Options());
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("any", 5), 5);  // the store loads on first use
    EXPECT_TRUE(capture.Contains(LogType::Error, "damaged"));
    EXPECT_TRUE(fs::exists(folder / "PlayerPrefs.json.bad"));
    PlayerPrefs::SetInt("fresh", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    std::ifstream saved(folder / PlayerPrefs::kFileName);
    nlohmann::json json = nlohmann::json::parse(saved);
    EXPECT_EQ(json["fresh"], 1);
}

}  // namespace
}  // namespace engine
