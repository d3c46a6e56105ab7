/*
 * Checks the key and value store through its static interface and through the JSON file behind it.
 * A value set in memory is written out at once as a whole document, and a replaced persistence
 * makes the next use load that document again, which is how the tests imitate a restart. Because
 * the store is static, the fixtures drop it when a test ends. The tests compare exact file text
 * where the form matters, and read values back both before and after a reload where their kind
 * matters.
 */
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/paths/PathUtility.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::LogType;

// A small record for the round trips; the defaulted comparison covers each field, so a lost name
// or a changed order shows.
struct Layout {
    std::string name;
    std::vector<int> order;
    bool operator==(const Layout&) const = default;
};
// This generates the JSON conversions from the fields named here. A field added to the struct must
// be added here too, or it is not stored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Layout, name, order)

class DataPersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = engine::Application::persistentDataPath();
        m_File = fs::path(m_Folder) / "data_persistence_file.json";
        Reopen();
    }
    // The store is static and would otherwise carry this test's values and folder into the next
    // one.
    void TearDown() override { DataPersistence::SetPersistence(nullptr); }

    // A new run: the store loads the file again at its next use.
    void Reopen() { DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>(m_Folder)); }

    // Reads the raw bytes, so that the tests can compare the file's exact form and not just its
    // parsed content.
    std::string FileText() const {
        std::ifstream in(m_File, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFileText(const std::string& text) const { std::ofstream(m_File, std::ios::binary) << text; }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    std::string m_Folder;
    fs::path m_File;
};

TEST_F(DataPersistenceTest, FirstSetCreatesTheFileInItsExactForm) {
    EXPECT_TRUE(DataPersistence::Get<bool>("isFirstStart", true));
    // Reading a missing key gives the default and does not create the file; only a write does.
    EXPECT_FALSE(fs::exists(m_File));
    EXPECT_EQ(LocalFilePersistence::LocalFilePath(), m_File.string());

    DataPersistence::Set("isFirstStart", false);
    EXPECT_EQ(FileText(), R"({"isFirstStart":false})");
    DataPersistence::Set("HasKnown0DofStableSetting", true);
    DataPersistence::Set("isFirstStart", true);
    // Members keep the order in which they were first set. Setting isFirstStart again changes its
    // value but leaves it in front.
    EXPECT_EQ(FileText(), R"({"isFirstStart":true,"HasKnown0DofStableSetting":true})");

    Reopen();
    EXPECT_TRUE(DataPersistence::Get<bool>("HasKnown0DofStableSetting", false));
    // One load at the first read and one after the reopening; the writes between them do not load
    // again.
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Log, "[DataPersistence] Init:"), 2);
}

TEST_F(DataPersistenceTest, ReadsAreStrictlyTypedBeforeAndAfterARestart) {
    DataPersistence::Set("int", 1);
    DataPersistence::Set("long", std::int64_t{5'000'000'000});
    DataPersistence::Set("double", 2.0);
    DataPersistence::Set("text", std::string("hi"));
    DataPersistence::Set("chars", "there");
    DataPersistence::Set("flag", true);

    // The first pass reads the values as they were set. The reopening at its end makes the second
    // pass read them from the file.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "in memory" : "after reload");
        EXPECT_EQ(DataPersistence::Get<int>("int", 0), 1);
        // The file cannot say an integer was an int, so after a reload it reads as a 64-bit one too.
        EXPECT_EQ(DataPersistence::Get<std::int64_t>("int", 7), run == 0 ? 7 : 1);
        // Numbers are not converted between kinds: the stored 1 is not read as 1.0, and the
        // default comes back.
        EXPECT_EQ(DataPersistence::Get<double>("int", 0.5), 0.5);
        EXPECT_EQ(DataPersistence::Get<std::int64_t>("long", 7), 5'000'000'000);
        // In memory the value is of the 64-bit kind. After a reload its size decides, and
        // 5000000000 is above the int limit of 2147483647, so the default 3 comes back in both
        // passes.
        EXPECT_EQ(DataPersistence::Get<int>("long", 3), 3);
        EXPECT_EQ(DataPersistence::Get<double>("double", 0.0), 2.0);
        EXPECT_EQ(DataPersistence::Get<int>("double", 9), 9);
        // Even a stored double of 2.0, which a float could hold exactly, is not read as a float.
        EXPECT_EQ(DataPersistence::Get<float>("double", 1.5f), 1.5f);
        EXPECT_EQ(DataPersistence::Get<std::string>("text", ""), "hi");
        EXPECT_EQ(DataPersistence::Get<std::string>("chars", ""), "there");
        EXPECT_EQ(DataPersistence::Get<bool>("text", false), false);
        EXPECT_EQ(DataPersistence::Get<bool>("flag", false), true);
        EXPECT_EQ(DataPersistence::Get<std::string>("flag", "no"), "no");
        Reopen();
    }
}

TEST_F(DataPersistenceTest, RefusedValuesLeaveTheFileUnchanged) {
    DataPersistence::Set("isFirstStart", false);
    const std::string before = FileText();
    // Float and short are not kinds the store accepts. The refusal throws, logs the key and value,
    // and happens before memory or file changes, so the key does not exist afterwards.
    EXPECT_THROW(DataPersistence::Set("f", 1.5f), std::invalid_argument);
    EXPECT_THROW(DataPersistence::Set("s", short{2}), std::invalid_argument);
    EXPECT_THROW(DataPersistence::Set("p", static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(FileText(), before);
    EXPECT_FALSE(DataPersistence::Haskey("f"));
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "key :f value :1.5 exception: "), 1);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "key :s value :2 exception: "), 1);
}

TEST_F(DataPersistenceTest, NullMembersCountAsAbsentAndDeleteTouchesOnlyPresentKeys) {
    WriteFileText(R"({"gone":null,"here":3})");
    Reopen();
    EXPECT_FALSE(DataPersistence::Haskey("gone"));
    EXPECT_EQ(DataPersistence::Get<int>("gone", 4), 4);
    // A null member counts as absent, so deleting it does nothing and its text stays in the file.
    // It also survives the later write that removes "here".
    DataPersistence::Delete("gone");
    DataPersistence::Delete("never");
    EXPECT_EQ(FileText(), R"({"gone":null,"here":3})");

    DataPersistence::Delete("here");
    EXPECT_EQ(FileText(), R"({"gone":null})");
    EXPECT_FALSE(DataPersistence::Haskey("here"));
}

TEST_F(DataPersistenceTest, RecordsAreStoredAsJsonTextInsideAString) {
    const Layout layout{"Home", {3, 1, 2}};
    DataPersistence::Set("ICON_GROUPS_DATA_KEY", layout);
    DataPersistence::Set("BUNDLE_DATA_KEY", std::vector<Layout>{layout, {"Games", {}}});
    const auto document = nlohmann::json::parse(FileText());
    ASSERT_TRUE(document["ICON_GROUPS_DATA_KEY"].is_string());
    EXPECT_EQ(nlohmann::json::parse(document["ICON_GROUPS_DATA_KEY"].get<std::string>()),
              nlohmann::json::parse(R"({"name":"Home","order":[3,1,2]})"));
    // Position 1 is right after the opening brace. The value begins with a quote followed by an
    // escaped quote, so the record is stored as a string and not as a nested object.
    EXPECT_EQ(FileText().find(R"("ICON_GROUPS_DATA_KEY":"{\")"), 1u);

    Reopen();
    EXPECT_EQ(DataPersistence::Get<Layout>("ICON_GROUPS_DATA_KEY", {}), layout);
    EXPECT_EQ(DataPersistence::Get<std::vector<Layout>>("BUNDLE_DATA_KEY", {}).size(), 2u);
    EXPECT_EQ(DataPersistence::Get<Layout>("missing", Layout{"default", {}}).name, "default");
    DataPersistence::Set("notALayout", std::string("[1,2"));
    // A missing key gives the default, but a present text that cannot be parsed as the record
    // throws instead.
    EXPECT_ANY_THROW(DataPersistence::Get<Layout>("notALayout", {}));
}

TEST_F(DataPersistenceTest, AFailedWriteKeepsThePreviousFile) {
    DataPersistence::Set("isFirstStart", false);
    const std::string before = FileText();
    // The temporary file cannot be created where a folder of its name stands.
    fs::create_directories(m_File.string() + ".tmp");
    // The failed write does not throw; it is logged, and the file keeps its old content while
    // memory already holds the new value.
    DataPersistence::Set("isFirstStart", true);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "[DataPersistence] Upload failed: "), 1);
    EXPECT_TRUE(DataPersistence::Get<bool>("isFirstStart", false)) << "the value is kept for the next write";

    fs::remove_all(m_File.string() + ".tmp");
    DataPersistence::Set("other", 1);
    // Each write puts out the whole document, so setting "other" also brings the value from the
    // failed write into the file.
    EXPECT_EQ(FileText(), R"({"isFirstStart":true,"other":1})");
}

TEST_F(DataPersistenceTest, AnUnreadableStoreIsKeptAsideAndTheStoreStartsEmpty) {
    // The last two are valid JSON but not objects, and a store's root must be an object, so they
    // are treated like the cut text.
    for (const char* broken : {R"({"isFirstStart":fal)", "[1,2]", "\"text\""}) {
        SCOPED_TRACE(broken);
        // The copy from the previous pass is removed so that this pass's copy is the one found
        // under the plain ".bad" name.
        fs::remove(m_File.string() + ".bad");
        WriteFileText(broken);
        Reopen();
        m_Log.Clear();
        EXPECT_TRUE(DataPersistence::Get<bool>("isFirstStart", true));
        EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "[DataPersistence] Init failed"), 1);
        EXPECT_FALSE(fs::exists(m_File));
        std::ifstream aside(m_File.string() + ".bad");
        std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, broken);

        DataPersistence::Set("isFirstStart", false);
        EXPECT_EQ(FileText(), R"({"isFirstStart":false})");
    }
}

TEST_F(DataPersistenceTest, TextThatIsNotUtf8IsStoredRepairedAndLaterWritesStillLand) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string stored;
    };
    // Each broken sequence here becomes one replacement character, not one per byte: the two bytes
    // C0 AF give one, and so do the three bytes ED A0 80. Valid text such as the last case stays
    // as it is.
    const Case cases[] = {
        {"\xff", replacement},
        {"ok\x80ok", "ok" + replacement + "ok"},
        {"cut \xC3", "cut " + replacement},
        {"\xC0\xAF overlong", replacement + " overlong"},
        {"\xED\xA0\x80 surrogate", replacement + " surrogate"},
        {"caf\xC3\xA9 stays", "caf\xC3\xA9 stays"},
    };
    int later = 0;
    for (const Case& c : cases) {
        DataPersistence::Set("title", c.text);
        EXPECT_EQ(DataPersistence::Get<std::string>("title", ""), c.stored);
        // A second value is written after each text, since a bad byte left in the document could
        // spoil the later writes as well.
        DataPersistence::Set("later", ++later);
        const auto document = nlohmann::json::parse(FileText());
        EXPECT_EQ(document["later"], later) << "the write after the bad text landed";
        EXPECT_EQ(document["title"], c.stored);
    }
    // Six texts were set and the last is valid, which leaves five warnings.
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Warning, "[DataPersistence] Set title: the text is not valid UTF-8"), 5);

    DataPersistence::Set("layout", Layout{"bad \xff name", {1}});
    EXPECT_EQ(DataPersistence::Get<Layout>("layout", {}).name, "bad " + replacement + " name");
    // A bad key is refused rather than repaired as a value would be. Only the log message shows it
    // with the replacement character.
    EXPECT_THROW(DataPersistence::Set(std::string("key \xff"), 1), std::invalid_argument);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "key :key " + replacement + " value : exception: "), 1);
    DataPersistence::Set("after", true);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "[DataPersistence] Upload failed"), 0);

    Reopen();
    EXPECT_EQ(DataPersistence::Get<std::string>("title", ""), cases[std::size(cases) - 1].stored);
    EXPECT_EQ(DataPersistence::Get<int>("later", 0), later);
    EXPECT_TRUE(DataPersistence::Get<bool>("after", false));
}

// Each run is a new host on the same persistent folder with the store loaded afresh, as after a
// restart of the application.
class DataPersistenceRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "store-restart-XXXXXX").string();
        m_Folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        DataPersistence::SetPersistence(nullptr);
        fs::remove_all(m_Folder);
    }
    // The old store is dropped once the new host exists, so the body's first use creates and loads
    // a store for that host's folder. The host lives until the body returns.
    template <class Body>
    void Run(Body&& body) {
        engine::HostOptions options;
        options.persistentFolder = m_Folder.string();
        engine::Host host(options);
        DataPersistence::SetPersistence(nullptr);
        body();
    }
    fs::path m_Folder;
};

TEST_F(DataPersistenceRestartTest, IntegersKeepTheirKindInARunAndReadAsLongAfterARestart) {
    // This value doubles as the default passed to the reads, so no case may store -1 itself.
    constexpr std::int64_t kUnset = -1;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr int kIntMax = std::numeric_limits<int>::max();
    struct Case {
        const char* key;
        std::int64_t asInt;  // kUnset: reads as the default
        std::int64_t asLong;
    };
    // Reads each key as both kinds, so a case states where the value shows up and where the
    // default does.
    const auto check = [](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(DataPersistence::Get<int>(c.key, -1), c.asInt) << c.key << " as int";
            EXPECT_EQ(DataPersistence::Get<std::int64_t>(c.key, kUnset), c.asLong) << c.key << " as long";
        }
    };
    Run([&] {
        DataPersistence::Set("int", 5);
        DataPersistence::Set("intMax", kIntMax);
        // The same 5 is stored once as an int and once as a 64-bit value. In this run each reads
        // only as its own kind; after the restart both read as either kind, since the file holds
        // just the number and it fits an int.
        DataPersistence::Set("small", std::int64_t{5});
        DataPersistence::Set("negative", std::int64_t{-5});
        DataPersistence::Set("big", std::int64_t{5'000'000'000});
        DataPersistence::Set("min", kMin);
        SCOPED_TRACE("in the run that set them");
        check({{"int", 5, kUnset},
               {"intMax", kIntMax, kUnset},
               {"small", kUnset, 5},
               {"negative", kUnset, -5},
               {"big", kUnset, 5'000'000'000},
               {"min", kUnset, kMin}});
    });
    Run([&] {
        SCOPED_TRACE("after a restart");
        check({{"int", 5, 5},
               {"intMax", kIntMax, kIntMax},
               {"small", 5, 5},
               {"negative", -5, -5},
               {"big", kUnset, 5'000'000'000},
               {"min", kUnset, kMin}});
        // Set again, a member has its kind again.
        DataPersistence::Set("int", 6);
        DataPersistence::Set("small", std::int64_t{6});
        // Setting 6 replaces what the file gave, so from here the int no longer reads as 64-bit,
        // nor the 64-bit value as an int.
        check({{"int", 6, kUnset}, {"small", kUnset, 6}});
    });
}

// The store follows the application's path utility, which in an editor keeps the data beside the
// project rather than in the engine's own persistent folder.
TEST(LocalFilePersistenceTest, TheDefaultFileSitsInTheApplicationsPersistentFolder) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folders.
    const fs::path root = fs::temp_directory_path() / ("store-path-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "Project" / "Assets");
    {
        engine::HostOptions options;
        // The platform is set to an editor, so the data folder ends up next to Assets, inside
        // Project.
        options.platform = engine::RuntimePlatform::OSXEditor;
        options.dataFolder = (root / "Project" / "Assets").string();
        engine::Host host(options);
        LocalFilePersistence store;
        EXPECT_EQ(LocalFilePersistence::LocalFilePath(),
                  (fs::path(PathUtility::PersistentDataPath()) / "data_persistence_file.json").string());
        store.Upload(R"({"isFirstStart":false})");
        EXPECT_TRUE(fs::exists(root / "Project" / "ZVPersistentData" / "data_persistence_file.json"));
        EXPECT_EQ(store.DownLoad(), R"({"isFirstStart":false})");
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace dirudu
