/*
 * Checks how Localization picks, loads and caches language tables, looks up texts and refreshes
 * its registered targets. SetLanguage loads a table and, if the language changed, calls the
 * targets in turn; GetText reads from the current table and loads a fallback if there is none. The
 * state is static and is reset by the fixture around each test. RecordingTarget objects live on
 * the stack and are registered by address, so the tests remove them before they go out of scope.
 */
#include "ui/localization/Localization.h"

#include <gtest/gtest.h>

#include "ui/localization/LanguageData.h"
#include "ui/tests/localization/LocalizationTestSupport.h"

namespace dirudu {
namespace {

using engine::LogType;
class LocalizationTest : public testing::LocalizationFixture {};
using testing::RecordingTarget;

// An empty code is reported as an error but still ends with a usable language, unlike an unknown
// code, which changes nothing.
TEST_F(LocalizationTest, AnEmptyCodeLoadsEnglishWithTheError) {
    Localization::SetLanguage("");
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "Language type is null or empty, will use default"));
    EXPECT_EQ(Localization::CurrentLanguageType(), "en");
    EXPECT_EQ(Localization::GetText("hello"), "Hello");
}

// The fallback here is "zh", whereas an empty code passed to SetLanguage gives "en". The two
// defaults are separate.
TEST_F(LocalizationTest, TextBeforeAnyLanguageLoadsTheFallbackAfterTheWarning) {
    EXPECT_FALSE(Localization::IsInited());
    EXPECT_EQ(Localization::GetText("hello"), "你好");
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "Localization is not inited, please set language first!"));
    EXPECT_TRUE(Localization::IsInited());
    EXPECT_EQ(Localization::CurrentLanguageType(), "zh");
}

// A failed load must leave the current table, the current code and the targets as they were. The
// cases are a file that is absent, one that is empty, one with cut-off JSON, and a code that leads
// out of the tables' folder.
TEST_F(LocalizationTest, ACodeWithoutAReadableTableChangesNothing) {
    struct Case {
        const char* code;
        const char* reason;
    };
    const Case cases[] = {
        {"fr", "No language data file exist at path:LocalizationFiles/fr"},
        {"empty", "Language data is null at path:LocalizationFiles/empty"},
        {"broken", "Language data process failed, error: "},
        {"../en", "No language data file exist at path:LocalizationFiles/../en"},
    };
    Localization::SetLanguage("en");
    std::vector<std::string> refreshed;
    RecordingTarget target("target", refreshed);
    // Added after "en" is set, so the list stays empty unless one of the failing codes triggers a
    // refresh.
    Localization::AddTarget(&target);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Cleared for each case, so a message from the previous code cannot satisfy the checks.
        m_Log.Clear();
        Localization::SetLanguage(c.code);
        EXPECT_TRUE(m_Log.Contains(LogType::Error, c.reason));
        EXPECT_TRUE(m_Log.Contains(LogType::Error, std::string("Get language data failed, language type = ") + c.code));
        EXPECT_EQ(Localization::CurrentLanguageType(), "en");
        EXPECT_EQ(Localization::GetText("hello"), "Hello");
    }
    EXPECT_TRUE(refreshed.empty());
    Localization::RemoveTarget(&target);
}

TEST_F(LocalizationTest, TargetsRefreshInRegistrationOrderOnlyWhenTheLanguageChanges) {
    std::vector<std::string> refreshed;
    RecordingTarget a("a", refreshed), b("b", refreshed), c("c", refreshed);
    // a is passed twice and a null follows. The expected a, b, c shows that neither adds an entry,
    // and that a keeps its first place.
    for (RecordingTarget* target : {&a, &b, &c, &a}) Localization::AddTarget(target);
    Localization::AddTarget(nullptr);

    Localization::SetLanguage("en");
    EXPECT_EQ(refreshed, (std::vector<std::string>{"a", "b", "c"}));
    refreshed.clear();
    Localization::SetLanguage("en");
    EXPECT_TRUE(refreshed.empty()) << "the current code refreshes nothing";

    Localization::RemoveTarget(&b);
    // Removing a target that is no longer registered has no effect.
    Localization::RemoveTarget(&b);
    Localization::SetLanguage("de");
    EXPECT_EQ(refreshed, (std::vector<std::string>{"a", "c"}));
    Localization::RemoveTarget(&a);
    Localization::RemoveTarget(&c);
}

TEST_F(LocalizationTest, ATargetMayRemoveAndAddTargetsWhileItIsRefreshed) {
    std::vector<std::string> refreshed;
    RecordingTarget a("a", refreshed), b("b", refreshed), late("late", refreshed);
    // Runs inside the refresh of a. b is dropped before its turn and must not be called, while
    // late joins the end and is still reached in the same pass.
    a.m_During = [&] {
        Localization::RemoveTarget(&b);
        Localization::AddTarget(&late);
    };
    Localization::AddTarget(&a);
    Localization::AddTarget(&b);
    Localization::SetLanguage("en");
    EXPECT_EQ(refreshed, (std::vector<std::string>{"a", "late"}));
    refreshed.clear();
    // Without the hook the second pass leaves the list alone, so it shows what the first one left
    // registered.
    a.m_During = nullptr;
    Localization::SetLanguage("zh");
    EXPECT_EQ(refreshed, (std::vector<std::string>{"a", "late"}));
    Localization::RemoveTarget(&a);
    Localization::RemoveTarget(&late);
}

// Removing the running entry moves b into its place. A loop that simply stepped to the next index
// would then skip b, and the list would hold only "a".
TEST_F(LocalizationTest, ATargetThatRemovesItselfWhileRefreshedLeavesTheNextOneRefreshed) {
    std::vector<std::string> refreshed;
    RecordingTarget a("a", refreshed), b("b", refreshed);
    a.m_During = [&] { Localization::RemoveTarget(&a); };
    Localization::AddTarget(&a);
    Localization::AddTarget(&b);
    Localization::SetLanguage("en");
    EXPECT_EQ(refreshed, (std::vector<std::string>{"a", "b"}));
    refreshed.clear();
    Localization::SetLanguage("de");
    EXPECT_EQ(refreshed, std::vector<std::string>{"b"}) << "a is gone";
    Localization::RemoveTarget(&b);
}

// The cache goes by the requested name, "alias", while the current language is the code declared
// in the table, "ja". Asking for "alias" again compares it with "ja", finds a difference and
// refreshes the targets a second time.
TEST_F(LocalizationTest, TablesAreCachedByTheCodeAskedForAndReportTheirDeclaredCode) {
    Table("alias", "ja", R"({"hello": "こんにちは"})");
    std::vector<std::string> refreshed;
    RecordingTarget target("target", refreshed);
    Localization::AddTarget(&target);

    Localization::SetLanguage("alias");
    EXPECT_EQ(Localization::CurrentLanguageType(), "ja");
    Table("alias", "ja", R"({"hello": "rewritten"})");
    Localization::SetLanguage("alias");
    EXPECT_EQ(refreshed.size(), 2u) << "the declared code differs from the name, so it switches again";
    EXPECT_EQ(Localization::GetText("hello"), "こんにちは") << "from the cache, not the file";
    EXPECT_EQ(Localization::GetLanguageData("alias"), Localization::GetLanguageData("alias"));
    Localization::RemoveTarget(&target);
}

TEST_F(LocalizationTest, MissingTextsAreEmptyWithAWarningAndAnEmptyKeyIsSilent) {
    Localization::SetLanguage("en");
    // Drops what loading may have logged, so the empty-log check below covers only the lookup of
    // the empty key.
    m_Log.Clear();
    EXPECT_EQ(Localization::GetText(""), "");
    EXPECT_TRUE(m_Log.entries().empty());
    EXPECT_EQ(Localization::GetText("nope"), "");
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "Get localization text failed, language key = nope"));
    EXPECT_EQ(Localization::GetText("_empty"), "") << "an empty text is a text";

    Localization::SetLanguage("nodict");
    EXPECT_EQ(Localization::CurrentLanguageType(), "nodict");
    EXPECT_EQ(Localization::GetText("hello"), "") << "a table without texts misses every key";
}

// With no language set, GetText tries "zh" and fails. It must return an empty text and leave the
// localization uninitialised.
TEST_F(LocalizationTest, AFallbackLanguageThatCannotLoadLeavesEveryTextEmpty) {
    // Works because the fixture has reset the cache and nothing has read the table since.
    std::filesystem::remove(m_Assets.path / "LocalizationFiles/zh.json");
    EXPECT_EQ(Localization::GetText("hello"), "");
    EXPECT_FALSE(Localization::IsInited());
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "Get localization text failed, language key = hello"));
}

}  // namespace
}  // namespace dirudu
