// Damaged files and hostile input in the phone's data: its databases, the companion seed, control lines.
#include <sqlite3.h>

#include <fstream>

#include "PhoneTestSupport.h"
#include "phone/ControlFile.h"
#include "phone/PhoneControl.h"
#include "phone/app/DeviceState.h"
#include "phone/content/CompanionSettings.h"

namespace phone::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A real SQLite database whose only table has the right name and the wrong columns.
void WriteForeignSchema(const fs::path& file, const std::string& table) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql = "CREATE TABLE " + table + " (foo TEXT); INSERT INTO " + table + " VALUES ('x');";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

class DamageTest : public PhoneTest {
 protected:
  std::int32_t GalleryCount() {
    return Resolver()
        .Call<JavaObject>("query", Uri("content://media/external/images/media"), nullptr, nullptr, nullptr, nullptr)
        .Call<std::int32_t>("getCount");
  }
  std::size_t LinesWith(const std::string& text) {
    std::size_t count = 0;
    for (const auto& line : phone().Log().Lines()) count += line.find(text) != std::string::npos;
    return count;
  }
};

TEST_F(DamageTest, ADamagedDatabaseIsMovedAsideAndTheSeedFillsAFreshOne) {
  const fs::path databases = m_Folder / "databases";
  // file -> its table, for a foreign schema
  const std::vector<std::pair<std::string, std::string>> files = {
      {"ai.zelvo.dirudu.universal.settings.db", "settings"}, {"external.db", "images"}};
  const std::vector<std::string> damages = {"truncated", "random bytes", "folder", "foreign schema"};
  for (const auto& [name, table] : files) {
    const fs::path file = databases / name;
    for (const std::string& damage : damages) {
      SCOPED_TRACE(name + ": " + damage);
      m_Phone.reset();
      std::string written;
      if (damage == "truncated") {
        const std::string whole = ReadAll(file);
        ASSERT_GT(whole.size(), 8192u);
        written = whole.substr(0, whole.size() / 2 + 100);
        WriteAll(file, written);
      } else if (damage == "random bytes") {
        std::mt19937 random(7);
        for (int i = 0; i < 16384; ++i) written += static_cast<char>(random());
        WriteAll(file, written);
      } else if (damage == "folder") {
        fs::remove(file);
        fs::create_directories(file / "inside");
      } else {
        fs::remove(file);
        WriteForeignSchema(file, table);
      }
      ASSERT_NO_THROW(Start());
      EXPECT_EQ(LinesWith("Corruption reported by sqlite on database: " + file.string()), 1u);
      EXPECT_TRUE(fs::exists(fs::path(file.string() + ".bad")));
      if (!written.empty()) {
        EXPECT_EQ(ReadAll(file.string() + ".bad"), written);
      }
      EXPECT_TRUE(fs::is_regular_file(file));
      EXPECT_EQ(phone().Companion().Get("Language"), "en");
      EXPECT_EQ(GalleryCount(), 9);
    }
    // Each damage kept its own copy, the newest three.
    EXPECT_TRUE(fs::is_regular_file(file.string() + ".bad"));
    EXPECT_TRUE(fs::is_directory(file.string() + ".bad.1"));
    EXPECT_TRUE(fs::is_regular_file(file.string() + ".bad.2"));
  }
  // A sound database is left alone.
  Restart();
  EXPECT_EQ(LinesWith("Corruption reported"), 0u);
}

class SeedTest : public PhoneTest {
 protected:
  void SetUp() override { m_Folder = FreshFolder(); }
  void Configure(PhoneOptions& options) override {
    options.assetsFolder = m_Folder / "assets";
    options.dataFolder = m_Folder / ("data" + std::to_string(m_Case));
  }
  void StartWithSeed(const std::string& seed) {
    m_Phone.reset();
    ++m_Case;
    fs::create_directories(m_Folder / "assets");
    WriteAll(m_Folder / "assets" / "companion_settings.json", seed);
    Start();
  }
  std::vector<std::string> LinesOf(const std::string& prefix) {
    std::vector<std::string> lines;
    for (const auto& line : phone().Log().Lines())
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
  }
  int m_Case = 0;
};

TEST_F(SeedTest, AMalformedSeedGivesTheDefaultsWithOneLine) {
  struct Case {
    std::string seed;
    std::string line;  // the one warning or error line, by its start and a fragment
    std::string fragment;
    std::map<std::string, std::string> rows;
  };
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::vector<Case> cases = {
      {"[1, 2]", "E/SettingsProvider: bad seed", "not a JSON object", {}},
      {R"("text")", "E/SettingsProvider: bad seed", "not a JSON object", {}},
      {"null", "E/SettingsProvider: bad seed", "not a JSON object", {}},
      {deep, "E/SettingsProvider: bad seed", "not a JSON object", {}},
      {R"({"authority": 5, "rows": [{"name": "Language", "value": null}, {"name": 3}, "x", {"value": "v"},
           {"name": "Theme", "value": "dark"}, {"name": "Count", "value": 7}]})",
       "W/SettingsProvider: seed", "\"authority\" is not a string", {{"Language", ""}, {"Theme", "dark"}, {"Count", ""}}},
      {R"({"authority": "ai.zelvo.dirudu.universal", "rows": {"name": "Language"}})", "W/SettingsProvider: seed",
       "\"rows\" is not a list", {}},
      {R"({"authority": "../..", "rows": [{"name": "Language", "value": "fr"}]})", "W/SettingsProvider: seed",
       "\"authority\" is not a plain name", {{"Language", "fr"}}},
      {R"({"authority": "a/b", "rows": []})", "W/SettingsProvider: seed", "\"authority\" is not a plain name", {}},
      {R"({"authority": "", "rows": []})", "W/SettingsProvider: seed", "\"authority\" is not a plain name", {}},
      {R"({"authority": ")" + std::string(300, 'a') + R"(", "rows": []})", "W/SettingsProvider: seed",
       "\"authority\" is too long for a file name", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed.substr(0, 80));
    ASSERT_NO_THROW(StartWithSeed(c.seed));
    EXPECT_EQ(phone().Companion().Authority(), "ai.zelvo.dirudu.universal");
    const auto lines = LinesOf(c.line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.fragment), std::string::npos) << lines[0];
    for (const auto& [name, value] : c.rows) EXPECT_EQ(phone().Companion().Get(name), value) << name;
    if (c.rows.empty()) {
      EXPECT_FALSE(phone().Companion().Get("Language"));
    }
    // Nothing is created outside the databases folder.
    for (const auto& entry : fs::recursive_directory_iterator(m_Folder)) {
      if (entry.path().extension() == ".db") {
        EXPECT_EQ(entry.path().parent_path().filename(), "databases") << entry.path();
      }
    }
  }
}

TEST_F(DamageTest, HostileControlLinesAreRefusedOrClamped) {
  auto& control = phone().Control();
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(control.Apply(deep));
  EXPECT_FALSE(control.Apply(R"({"event":"message","from":"1","body":)" + deep + "}"));
  EXPECT_EQ(LinesWith("nests deeper than 512"), 2u);

  // level -> the level the phone takes
  const std::vector<std::pair<std::string, int>> levels = {
      {"1e300", 100}, {"-1e300", 0}, {"18446744073709551615", 100}, {"-9223372036854775808", 0},
      {"150", 100},   {"42.9", 42},  {"0", 0},
  };
  for (const auto& [level, expected] : levels) {
    ASSERT_TRUE(control.Apply(R"({"event":"battery","level":)" + level + "}")) << level;
    EXPECT_EQ(phone().Device().BatteryLevel(), expected) << level;
  }
}

TEST_F(DamageTest, AnOverlongControlLineIsSkippedToItsNewline) {
  const fs::path file = m_Folder / "control.jsonl";
  ControlFile follower(file, phone().Control(), &phone().Log());
  auto append = [&](const std::string& text) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text;
  };
  // A line of exactly the cap is still read.
  const std::string head = R"({"event":"battery","level":30,"pad":")";
  const std::string tail = "\"}";
  append(head + std::string(ControlFile::kMaxLineBytes - head.size() - tail.size(), 'x') + tail + "\n");
  EXPECT_EQ(follower.ApplyNewLines(), 1);
  EXPECT_EQ(phone().Device().BatteryLevel(), 30);

  // One more byte, sent in pieces without a newline, and the line is dropped with one error line.
  append(head + std::string(ControlFile::kMaxLineBytes / 2, 'x'));
  EXPECT_EQ(follower.ApplyNewLines(), 0);
  append(std::string(ControlFile::kMaxLineBytes / 2, 'x'));
  EXPECT_EQ(follower.ApplyNewLines(), 0);
  append(std::string(ControlFile::kMaxLineBytes, 'x') + tail + "\n" + R"({"event":"battery","level":60})" + "\n");
  EXPECT_EQ(follower.ApplyNewLines(), 1);
  EXPECT_EQ(phone().Device().BatteryLevel(), 60);
  EXPECT_EQ(LinesWith("skipped a control line longer than 1048576 bytes"), 1u);
  EXPECT_EQ(LinesWith("skipped control line ("), 0u) << "the overlong line never reaches the parser";
}

}  // namespace
}  // namespace phone::test
