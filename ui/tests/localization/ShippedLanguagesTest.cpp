/*
 * Checks the language tables and fonts in the project's own assets folder rather than small test
 * tables. One test takes the English table as the reference and compares the keys of the others
 * with it; the other sets each language and looks at the font it gets. Both also require that no
 * error was logged, so a table or font that loads with a complaint fails too.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "ui/localization/LanguageData.h"
#include "ui/localization/LanguageKey.h"
#include "ui/localization/LanguageType.h"
#include "ui/localization/Localization.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

using engine::LogType;

// The tables and fonts the application ships.
class ShippedLanguagesTest : public ::testing::Test {
protected:
    static engine::HostOptions Options() {
        engine::HostOptions options;
        options.assetsFolder = std::string(DIRUDU_SOURCE_DIR) + "/assets";
        return options;
    }
    // The host member already exists at this point. The reset drops tables that an earlier test
    // may have cached from another assets folder.
    ShippedLanguagesTest() { Localization::Reset(); }
    ~ShippedLanguagesTest() override { Localization::Reset(); }

    engine::Host m_Host{Options()};
    engine::testing::LogCapture m_Log;
};

// The codes whose tables are compared. English is among them, so its own texts are checked for
// being empty as well.
const char* const s_Codes[] = {LanguageType::LANGUAGE_ENGLISH, LanguageType::LANGUAGE_CHINESE,
                               LanguageType::LANGUAGE_JAPANESE, LanguageType::LANGUAGE_KOREAN,
                               LanguageType::LANGUAGE_GERMAN,  LanguageType::LANGUAGE_SPAIN};

TEST_F(ShippedLanguagesTest, EveryTableHoldsEveryKeyOfEnglish) {
    const LanguageData* english = Localization::GetLanguageData("en");
    // An assertion rather than an expectation, because the pointer is dereferenced right below.
    ASSERT_NE(english, nullptr);
    std::set<std::string> keys;
    for (const auto& [key, text] : english->dataDict) keys.insert(key);
    // The reference itself is checked first: if English lacked a key that the code uses, the other
    // tables could match it and still be incomplete.
    for (const char* key : LanguageKey::All) EXPECT_TRUE(keys.count(key)) << key;
    for (const char* key : {"sdk_glasses_disconnect_error", "sdk_glasses_version_mismatch_error",
                            "tip_tracking_switching_mode", "sdk_glasses_unknow_error", "widget_search_hint",
                            "controller_snapshot", "controller_snapshot_Plover", "app_category_tools"})
        EXPECT_TRUE(keys.count(key)) << key;

    for (const char* code : s_Codes) {
        SCOPED_TRACE(code);
        const LanguageData* table = Localization::GetLanguageData(code);
        ASSERT_NE(table, nullptr);
        // The declared code must equal the requested one. Otherwise setting the same language
        // twice would count as a change and refresh the targets again.
        EXPECT_EQ(table->languageType, code);
        std::set<std::string> own;
        for (const auto& [key, text] : table->dataDict) {
            own.insert(key);
            EXPECT_FALSE(text.empty()) << key;
        }
        // Comparing whole sets catches a key that is missing from a table as well as one that
        // English doesn't have.
        EXPECT_EQ(own, keys);
    }
    // The key checks would also pass for a copy of the English table, so one text is compared with
    // its English wording.
    EXPECT_NE(Localization::GetLanguageData("zh")->dataDict.at("common_confirm"), "Confirm") << "Chinese is translated";
    EXPECT_EQ(m_Log.Count(LogType::Error), 0u);
}

// Five languages share one font and Korean has its own. Setting them in turn on one host also
// shows that the font follows each change.
TEST_F(ShippedLanguagesTest, EachLanguageGetsItsTextMeshFont) {
    struct Case {
        const char* code;
        const char* family;
    };
    const Case cases[] = {{"en", "DejaVuSans"}, {"zh", "DejaVuSans"}, {"ja", "DejaVuSans"},
                          {"de", "DejaVuSans"}, {"es", "DejaVuSans"}, {"ko", "WenQuanYiMicroHei"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Localization::SetLanguage(c.code);
        const engine::Ref<engine::Font> font = Localization::GetTextMeshFont();
        ASSERT_TRUE(font);
        EXPECT_EQ(font->name(), c.family);
    }
    // The Latin family draws Chinese and Japanese from the CJK fallback.
    EXPECT_TRUE(engine::Font::Load("Fonts/SDF/Inter-VariableFont_slnt_wght SDF")->FaceFor(U'你', engine::FontStyle::Normal)
                    ->HasCharacter(U'你'));
    // Covers the whole loop and the fallback lookup, so a font that was found only after a logged
    // error fails here.
    EXPECT_EQ(m_Log.Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace dirudu
