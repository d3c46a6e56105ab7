/*
 * Pins down how FileSettingsProvider reads a JSON document: where the text comes from, how a
 * dotted key path is walked, which JSON type each getter accepts and which failures are logged at
 * which verbosity. A provider gets a path and a flag that marks a packed resource, Init loads the
 * document, and the TryGet calls then answer from it. A failed getter returns false and resets its
 * out value. The log is captured throughout, so tests tell a silent "no" from a reported one by
 * counting lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/settings/FileSettingsProvider.h"

namespace dirudu {
namespace {

using engine::LogType;
using Verbose = FileSettingsProvider::VerboseLevel;

class FileSettingsProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // A random suffix keeps test runs that share the temporary directory out of each other's
        // files.
        m_Folder = std::filesystem::temp_directory_path() / ("file-settings-" + std::to_string(random()));
        std::filesystem::create_directories(m_Folder / "assets" / "Configs");
        engine::HostOptions options;
        options.assetsFolder = (m_Folder / "assets").string();
        m_Host = std::make_unique<engine::Host>(options);
        m_Log = std::make_unique<testing::LogCapture>();
    }
    // Undone in the reverse order of SetUp: the folder goes last, once the host that uses it for
    // its assets is gone.
    void TearDown() override {
        m_Log.reset();
        m_Host.reset();
        std::filesystem::remove_all(m_Folder);
    }

    std::string Write(const std::string& name, const std::string& text) {
        const auto file = m_Folder / name;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode writes the text byte for byte. The unnamed stream is closed at the end of
        // the statement, so the file is complete before its path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    FileSettingsProvider Load(const std::string& json, Verbose verbose = Verbose::Error) {
        FileSettingsProvider provider(Write("Config.json", json), false);
        // Set before Init so that the chosen level also covers anything logged while loading.
        provider.verbose = verbose;
        provider.Init();
        return provider;
    }
    // Counts every captured line whatever its type, so an expected 0 means complete silence and
    // not merely the absence of errors.
    int Errors() const { return static_cast<int>(m_Log->Lines().size()); }

    std::filesystem::path m_Folder;
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<testing::LogCapture> m_Log;
};

TEST_F(FileSettingsProviderTest, JsonTypesAreStrict) {
    FileSettingsProvider provider = Load(R"({"i": 2, "f": 2.0, "n": 3000000000, "neg": -3000000000, "b": true,
                                            "s": "text", "list": ["WebView", "Photo"], "mixed": ["WebView", 5]})");
    // The out variables start at values other than the reset ones; otherwise a getter that left
    // them untouched on failure would go unnoticed.
    std::int32_t i = -1;
    std::int64_t l = -1;
    float f = -1;
    double d = -1;
    bool b = true;
    std::string s = "x";
    std::vector<std::string> list{"x"};

    EXPECT_TRUE(provider.TryGetInt("i", i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(provider.TryGetFloat("i", f)) << "30 is not 30.0";
    EXPECT_EQ(f, 0.0f) << "the out value is reset";
    EXPECT_FALSE(provider.TryGetDouble("i", d));
    EXPECT_TRUE(provider.TryGetFloat("f", f));
    EXPECT_EQ(f, 2.0f);
    EXPECT_TRUE(provider.TryGetDouble("f", d));
    // Conversion goes one way only: 2.0 is refused as an integer of either width, while the
    // integer 2 is accepted as a long just below.
    EXPECT_FALSE(provider.TryGetInt("f", i));
    EXPECT_FALSE(provider.TryGetLong("f", l));
    EXPECT_TRUE(provider.TryGetLong("i", l));
    EXPECT_EQ(l, 2);
    // 3000000000 is above the 32-bit maximum of 2147483647 but fits in 64 bits. The same key is
    // asked for as an int further down and fails there.
    EXPECT_TRUE(provider.TryGetLong("n", l));
    EXPECT_EQ(l, 3000000000LL);
    EXPECT_FALSE(provider.TryGetBool("s", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(provider.TryGetString("i", s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(provider.TryGetString("s", s));
    EXPECT_EQ(s, "text");
    EXPECT_TRUE(provider.TryGetBool("b", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(provider.TryGetArrayString("list", list));
    EXPECT_EQ(list, (std::vector<std::string>{"WebView", "Photo"}));
    EXPECT_FALSE(provider.TryGetArrayString("s", list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Errors(), 0) << "a value of another JSON type answers no without a line";

    // Present but unusable: logged at the default verbosity.
    EXPECT_FALSE(provider.TryGetInt("n", i));
    // The JSON type is right but the number lies below the 32-bit minimum of -2147483648. That
    // counts as unusable and is logged, whereas a value of another type was refused silently
    // above.
    EXPECT_FALSE(provider.TryGetInt("neg", i));
    // A single element that is not a string fails the whole call; the caller is not told that a
    // partial list is good.
    EXPECT_FALSE(provider.TryGetArrayString("mixed", list));
    EXPECT_EQ(m_Log->CountStartingWith(LogType::Error, "[FileSettingsProvider] fetch `n` in "), 1);
    EXPECT_EQ(m_Log->CountStartingWith(LogType::Error, "[FileSettingsProvider] fetch `neg` in "), 1);
    EXPECT_EQ(m_Log->CountStartingWith(LogType::Error, "[FileSettingsProvider] fetch `mixed` in "), 1);
    EXPECT_EQ(Errors(), 3);
}

TEST_F(FileSettingsProviderTest, KeyPathsWalkObjectsAndArrays) {
    struct Case {
        const char* keyPath;
        bool found;
        int value;
        int errorLines;  // at the default verbosity
    };
    // Each part of a path is a member name inside an object and an index inside an array: "a.b.1"
    // goes to a, then to its array b, then to element 1, which is 20. Whether a failure is logged
    // depends on where the walk stops: at a bad index or a null it is an error, at an absent
    // member or below a number it is just a missing key.
    const Case cases[] = {
        {"a.b.1", true, 20, 0}, {"a.b.0", true, 10, 0}, {"a.b.2", false, 0, 1},  // index out of range
        {"a.b.x", false, 0, 1},                                                  // not an index
        {"a.x", false, 0, 0},                                                    // missing member: Debug only
        {"a.b.1.c", false, 0, 0},                                                // below a number
        {"z.q", false, 0, 1},                                                    // null on the way
        {"a..b", false, 0, 0},                                                   // empty part kept
    };
    FileSettingsProvider provider = Load(R"({"a": {"b": [10, 20]}, "z": null})");
    for (const Case& c : cases) {
        // Cleared in each round so that the count belongs to this path alone.
        m_Log->Clear();
        // Starting from -1 makes the reset to 0 visible in the cases that fail.
        int value = -1;
        EXPECT_EQ(provider.TryGetInt(c.keyPath, value), c.found) << c.keyPath;
        EXPECT_EQ(value, c.value) << c.keyPath;
        EXPECT_EQ(Errors(), c.errorLines) << c.keyPath;
    }
    m_Log->Clear();
    int value = 0;
    EXPECT_FALSE(provider.TryGetInt("a.b.2", value));
    ASSERT_EQ(Errors(), 1);
    EXPECT_EQ(m_Log->Lines()[0].Message,
              "[FileSettingsProvider] fetch `a.b.2` in " + provider.settingsPath() +
                  " error Index was out of range. Must be non-negative and less than the size of the collection.");
}

TEST_F(FileSettingsProviderTest, VerbosityChoosesWhatIsLogged) {
    const char* json = R"({"a": {"b": [10, 20]}, "flag": null})";
    int value = 0;
    bool flag = true;

    // The levels do not build on each other. Of the three failed reads below, the bad index
    // "a.b.2" leaves no line at Debug, although it does at Error.
    FileSettingsProvider debug = Load(json, Verbose::Debug);
    EXPECT_FALSE(debug.TryGetInt("a.x", value));
    EXPECT_FALSE(debug.TryGetInt("a.b.2", value));
    EXPECT_FALSE(debug.TryGetInt("a.b.1.c", value));
    ASSERT_EQ(Errors(), 2) << "Debug reports missing keys only";
    // The two missing-key messages differ: "a.x" stops inside an object and names the absent part,
    // while "a.b.1.c" stops at the number 20 and gives no reason.
    EXPECT_EQ(m_Log->Lines()[0].Message, "[FileSettingsProvider] ket `a.x` not found in " + debug.settingsPath() +
                                             " error The given key 'x' was not present in the dictionary.");
    EXPECT_EQ(m_Log->Lines()[1].Message, "[FileSettingsProvider] key `a.b.1.c` not found in " + debug.settingsPath());

    m_Log->Clear();
    FileSettingsProvider error = Load(json, Verbose::Error);
    // The key exists but holds null, which is treated as a failed fetch and not as a missing key,
    // so Error reports it.
    EXPECT_FALSE(error.TryGetBool("flag", flag));
    EXPECT_FALSE(flag);
    ASSERT_EQ(Errors(), 1);
    EXPECT_EQ(m_Log->Lines()[0].Message, "[FileSettingsProvider] fetch `flag` in " + error.settingsPath() +
                                             " error Object reference not set to an instance of an object.");

    m_Log->Clear();
    // Repeats reads that log at one of the other two levels, to show that None silences both
    // kinds.
    FileSettingsProvider none = Load(json, Verbose::None);
    EXPECT_FALSE(none.TryGetBool("flag", flag));
    EXPECT_FALSE(none.TryGetInt("a.b.2", value));
    EXPECT_FALSE(none.TryGetInt("a.x", value));
    EXPECT_EQ(Errors(), 0);

    // With no document to walk, a third message form is used. Loading adds no line even at Debug:
    // the only one comes from the read.
    FileSettingsProvider absent("nowhere/Config.json", false);
    absent.verbose = Verbose::Debug;
    absent.Init();
    EXPECT_FALSE(absent.TryGetInt("a", value));
    ASSERT_EQ(Errors(), 1);
    EXPECT_EQ(m_Log->Lines()[0].Message, "[FileSettingsProvider] ket `a` not found in nowhere/Config.json with jsonData null");
}

TEST_F(FileSettingsProviderTest, MissingEmptyAndBrokenDocumentsAnswerNothing) {
    int value = 0;
    // Three routes to having no document: an absent file, a file of zero length and an absent
    // resource.
    FileSettingsProvider missing((m_Folder / "absent.json").string(), false);
    missing.Init();
    FileSettingsProvider empty(Write("empty.json", ""), false);
    empty.Init();
    FileSettingsProvider resource("Configs/Absent.json", true);
    resource.Init();
    EXPECT_FALSE(missing.hasDocument());
    EXPECT_FALSE(empty.hasDocument());
    EXPECT_FALSE(resource.hasDocument());
    EXPECT_FALSE(empty.TryGetInt("a", value));
    EXPECT_EQ(Errors(), 0) << "a missing or empty document is silent";

    // The text breaks off after a complete member, yet "a" is not salvaged: a parse error leaves
    // no document at all. It is logged once, by Init, and the read that follows adds nothing.
    FileSettingsProvider broken(Write("broken.json", R"({"a": 1,)"), false);
    broken.Init();
    EXPECT_FALSE(broken.hasDocument());
    EXPECT_FALSE(broken.TryGetInt("a", value));
    EXPECT_EQ(m_Log->CountContaining(LogType::Error, "parse error"), 1);
    EXPECT_EQ(Errors(), 1);
}

TEST_F(FileSettingsProviderTest, ResourcesPackedAssetsAndBackslashPaths) {
    Write("assets/Configs/VD.json", R"({"logLevel": "Debug"})");
    // The flag makes the path relative to the host's assets folder. Backslashes are already turned
    // into slashes by the constructor, as settingsPath shows before Init has run.
    FileSettingsProvider resource("Configs\\VD.json", true);
    EXPECT_EQ(resource.settingsPath(), "Configs/VD.json");
    resource.Init();
    std::string text;
    EXPECT_TRUE(resource.TryGetString("logLevel", text));
    EXPECT_EQ(text, "Debug");

    // The same conversion has to hold for plain files, where the rewritten path must match the one
    // on disk exactly.
    const std::string file = Write("dir/sub/Config.json", R"({"n": 7})");
    std::string backslashed = file;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    FileSettingsProvider plain(backslashed, false);
    EXPECT_EQ(plain.settingsPath(), file);
    plain.Init();
    int value = 0;
    EXPECT_TRUE(plain.TryGetInt("n", value));
    EXPECT_EQ(value, 7);

    Write("assets/StreamingAssets/Packed.json", R"({"n": 9})");
    // The flag is false here, so a packed path is recognised by its form. The part after
    // "!/assets/" names the file, which is found under StreamingAssets in the assets folder.
    FileSettingsProvider packed("jar:file:///data/app/base.apk!/assets/Packed.json", false);
    packed.Init();
    // The variable still holds 7 from the plain file, so reading 9 shows that the packed file was
    // really used.
    EXPECT_TRUE(packed.TryGetInt("n", value));
    EXPECT_EQ(value, 9);
}

TEST_F(FileSettingsProviderTest, EnumsMatchMemberNamesExactly) {
    enum class Mode { None, Fast, Slow };
    // The caller supplies the table of names, so a member left out of it could not be matched.
    const std::vector<std::pair<std::string, Mode>> members{{"None", Mode::None}, {"Fast", Mode::Fast}, {"Slow", Mode::Slow}};
    FileSettingsProvider provider = Load(R"({"a": "Slow", "b": "slow", "c": 2})");
    Mode mode = Mode::Fast;
    EXPECT_TRUE(provider.TryGetEnum("a", members, mode));
    EXPECT_EQ(mode, Mode::Slow);
    // A text that matches no name is logged and resets the value to None, replacing the Slow left
    // by the read before.
    EXPECT_FALSE(provider.TryGetEnum("b", members, mode));
    EXPECT_EQ(mode, Mode::None);
    EXPECT_EQ(Errors(), 1);
    // 2 is the numeric value of Slow, but numbers are not accepted for enums. As a wrong JSON type
    // it fails silently, so the count stays at 1.
    EXPECT_FALSE(provider.TryGetEnum("c", members, mode));
    EXPECT_EQ(Errors(), 1);
}

}  // namespace
}  // namespace dirudu
