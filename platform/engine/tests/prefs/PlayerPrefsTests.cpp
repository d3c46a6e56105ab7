/*
 * Exercises the preference store end to end through real files. The fixture gives a test its own
 * temporary folder, a Host is built with that folder as persistent storage, and the static
 * PlayerPrefs calls then act on it. The file is read on first use and written by Save or when the
 * Host is destroyed, so the inner scopes that end a Host are part of the checks. Tests that plant
 * a file do so before their first PlayerPrefs call, and files written back are also parsed
 * directly with nlohmann::json.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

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
        // mkdtemp replaces the X characters in place and returns a pointer into the same buffer,
        // so the pattern has to be a named, writable string that lives until folder has copied the
        // result.
        std::string pattern = (fs::temp_directory_path() / "dirudu-prefs-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    // Runs after the test body has returned, so a Host local to the test has already done its
    // final write when the folder goes.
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
        // A float without a fraction could come back from the file as an int, and ints are not
        // read as floats, so the check after reopening would then fail.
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
    // Deleting takes effect in memory at once: the check below passes without a Save in between.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideNotLost) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store looks for it.
    std::ofstream(folder / PlayerPrefs::kFileName) << "{ broken";
    Host host(Options());
    // Has to exist before the first PlayerPrefs call, because the damage is reported while loading
    // and not when the Host is built.
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("any", 5), 5);  // the store loads on first use
    EXPECT_TRUE(capture.Contains(LogType::Error, "damaged"));
    EXPECT_TRUE(fs::exists(folder / "PlayerPrefs.json.bad"));
    // With the damaged file moved away the store starts empty, and Save can write a sound file
    // under the usual name.
    PlayerPrefs::SetInt("fresh", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    std::ifstream saved(folder / PlayerPrefs::kFileName);
    nlohmann::json json = nlohmann::json::parse(saved);
    EXPECT_EQ(json["fresh"], 1);
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsStoredRepairedAndLaterWritesStillLand) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string stored;
    };
    // Each malformed sequence becomes one replacement character whatever its length: the three
    // bytes ED A0 80 give a single U+FFFD. The last row is valid UTF-8 and must come through
    // unchanged.
    const Case cases[] = {
        {"\xff", replacement},
        {"ok\x80ok", "ok" + replacement + "ok"},
        {"cut \xC3", "cut " + replacement},
        {"\xC0\xAF overlong", replacement + " overlong"},
        {"\xED\xA0\x80 surrogate", replacement + " surrogate"},
        {"caf\xC3\xA9 stays", "caf\xC3\xA9 stays"},
    };
    {
        Host host(Options());
        LogCapture capture;
        int later = 0;
        for (const Case& c : cases) {
            PlayerPrefs::SetString("title", c.text);
            EXPECT_EQ(PlayerPrefs::GetString("title"), c.stored);
            // The counter differs in each round, so a file left over from the round before cannot
            // satisfy the checks on the parsed copy.
            PlayerPrefs::SetInt("later", ++later);
            ASSERT_TRUE(PlayerPrefs::Save()) << "the write after the bad text landed";
            std::ifstream saved(folder / PlayerPrefs::kFileName);
            const nlohmann::json json = nlohmann::json::parse(saved);
            EXPECT_EQ(json["later"], later);
            EXPECT_EQ(json["title"], c.stored);
        }
        std::size_t warnings = 0;
        for (const auto& entry : capture.entries())
            warnings += entry.type == LogType::Warning && entry.message.find("is not valid UTF-8") != std::string::npos;
        // Six cases less the valid one: five repairs, one warning each.
        EXPECT_EQ(warnings, 5u);

        // A bad key is refused with an error, unlike a bad value, which is repaired and kept.
        PlayerPrefs::SetInt("key \xff", 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("key \xff"));
        EXPECT_TRUE(capture.Contains(LogType::Error, "PlayerPrefs: the key 'key " + replacement + "' is not valid UTF-8"));
        // No Save follows, so only the end of the Host at the close of this scope can bring this
        // value to disk.
        PlayerPrefs::SetString("last", "at the end");
    }
    EXPECT_FALSE(fs::exists(folder / "PlayerPrefs.json.tmp"));
    Host host(Options());
    EXPECT_EQ(PlayerPrefs::GetString("title"), cases[std::size(cases) - 1].stored);
    EXPECT_EQ(PlayerPrefs::GetInt("later"), static_cast<int>(std::size(cases)));
    EXPECT_EQ(PlayerPrefs::GetString("last"), "at the end") << "written when the host ended";
}

TEST_F(PrefsTest, StoredNumbersOutsideTheAskedRangeReadAsTheDefault) {
    // The limits are tried from both sides: 2147483647 is the largest int and still reads,
    // 2147483648 is one more and gives the default. For floats the limit is about 3.4e38, so
    // 3.0e38 reads and 1e300 does not.
    std::ofstream(folder / PlayerPrefs::kFileName) << R"({"big": 99999999999, "low": -99999999999,
        "max": 2147483647, "min": -2147483648, "over": 2147483648, "huge": 18446744073709551615,
        "far": 1e300, "near": 3.0e38, "tiny": -1e300})";
    Host host(Options());
    // key -> int read with default -1
    const std::vector<std::pair<std::string, int>> ints = {
        {"big", -1}, {"low", -1}, {"max", 2147483647}, {"min", -2147483647 - 1}, {"over", -1}, {"huge", -1},
    };
    for (const auto& [key, value] : ints) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("far", -1.0f), -1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("tiny", -1.0f), -1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("near", -1.0f), 3.0e38f);
}

TEST_F(PrefsTest, DeepSpecialOrRepeatedDamageIsSetAsideEachTime) {
    const fs::path file = folder / PlayerPrefs::kFileName;
    // The brackets balance, so this is well-formed JSON; its nesting of 100,000 arrays is what
    // makes it count as damaged.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // how the file is damaged, in order; the copies set aside pile up, newest first
    const std::vector<std::string> damages = {"deep", "fifo", "folder", "text"};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        // The round before saved a good file under this name, and mkfifo fails on a path that
        // exists.
        fs::remove_all(file);
        if (damage == "deep") std::ofstream(file) << deep;
        if (damage == "fifo") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        }
        if (damage == "folder") fs::create_directories(file / "inner");
        if (damage == "text") std::ofstream(file) << "{ broken";
        Host host(Options());
        LogCapture capture;
        PlayerPrefs::SetInt("fresh", 1);  // the store loads on first use; a FIFO would block it here
        EXPECT_TRUE(capture.Contains(LogType::Error, "damaged"));
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    }
    // Each new copy takes the plain .bad name and pushes the older ones up. After four rounds text
    // is .bad, folder is .bad.1 and fifo is .bad.2; deep, the oldest, would be .bad.3 and has been
    // dropped, so three copies are kept.
    EXPECT_TRUE(fs::is_regular_file(folder / "PlayerPrefs.json.bad"));
    EXPECT_TRUE(fs::is_directory(folder / "PlayerPrefs.json.bad.1"));
    EXPECT_EQ(fs::status(folder / "PlayerPrefs.json.bad.2").type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(folder / "PlayerPrefs.json.bad.3"));
    std::ifstream saved(file);
    EXPECT_EQ(nlohmann::json::parse(saved)["fresh"], 1);
}

}  // namespace
}  // namespace engine
