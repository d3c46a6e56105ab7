/*
 * Checks the upper-case MD5 text made by CryptoUtility and the way TextUtility cuts a title to a
 * given width. The title tests share one text component, whose own preferredWidth supplies the
 * limits, so they don't depend on the metrics of a certain font. They measure some prefixes first,
 * derive a limit from those widths and then read back the text that was set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/net/EncryptionUtility.h"
#include "framework/utilities/CryptoUtility.h"
#include "framework/utilities/TextUtility.h"

namespace dirudu {
namespace {

TEST(CryptoUtilityTest, DigestsAreUpperCaseHexOfTheAsciiBytes) {
    EXPECT_EQ(CryptoUtility::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(CryptoUtility::CreateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    // Characters outside ASCII count as "?", one per UTF-16 unit; a stray byte as one.
    const std::vector<std::pair<std::string, std::string>> asAscii = {
        {"caf\xC3\xA9", "caf?"}, {"\xE4\xB8\x96", "?"}, {"a\xF0\x9F\x98\x80", "a??"}, {"\xFF" "b", "?b"}};
    for (const auto& [input, ascii] : asAscii) {
        // The expected digest comes from a second hasher fed the ASCII form; raising its letters
        // leaves the digits alone to be compared.
        std::string expected = EncryptionUtility::GetMd5(ascii);
        for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(CryptoUtility::CreateMD5(input), expected) << ascii;
    }
}

class TextUtilityTest : public ::testing::Test {
protected:
    TextUtilityTest() {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Title");
        object->AddComponent<engine::RectTransform>();
        m_Text = object->AddComponent<engine::Text>();
        m_Text->SetFontSize(20);
    }

    // Measuring leaves its text in m_Text, so measure before the call whose result is read back.
    float Width(const std::string& text) {
        m_Text->SetText(text);
        return m_Text->preferredWidth();
    }

    engine::Host m_Host;
    engine::Ref<engine::Text> m_Text;
};

TEST_F(TextUtilityTest, TheLongestFittingPrefixIsShownWithTwoDots) {
    const std::string title = "abcdefghij";
    const float five = Width("abcde");
    const float six = Width("abcdef");
    ASSERT_LT(five, six);
    struct Case {
        float maxWidth;
        std::string shown;
    };
    // A limit equal to the width of six letters still shows five, so a prefix has to be narrower
    // than the limit. At 0 nothing fits, yet the first letter stays, without dots.
    for (const Case& c : {Case{Width(title) + 1.0f, title}, Case{(five + six) / 2.0f, "abcde.."},
                          Case{0.0f, "a"}, Case{six, "abcde.."}}) {
        TextUtility::AdjustDisplayText(m_Text, title, c.maxWidth);
        EXPECT_EQ(m_Text->text(), c.shown) << c.maxWidth;
    }
    TextUtility::AdjustDisplayText(m_Text, "", 100.0f);
    EXPECT_EQ(m_Text->text(), "");
}

TEST_F(TextUtilityTest, PrefixesNeverSplitACharacter) {
    const std::string title = "\xE4\xB8\x96\xE7\x95\x8C\xF0\x9F\x98\x80" "ab";  // two CJK, an emoji, "ab"
    const float cjk = Width("\xE4\xB8\x96\xE7\x95\x8C");
    const float withEmoji = Width("\xE4\xB8\x96\xE7\x95\x8C\xF0\x9F\x98\x80");
    ASSERT_LT(cjk, withEmoji);
    // Two characters, six bytes, fit here; a cut counted in bytes could land inside the four bytes
    // of the emoji.
    TextUtility::AdjustDisplayText(m_Text, title, (cjk + withEmoji) / 2.0f);
    EXPECT_EQ(m_Text->text(), "\xE4\xB8\x96\xE7\x95\x8C..");
}

TEST_F(TextUtilityTest, SeveralRowsFitAgainstRowsTimesWidthLessTen) {
    const std::string title = "a long window title that needs cutting";
    const float tenCharacters = Width("a long win");
    // Twice this width less ten is tenCharacters + 0.5, so ten letters fit and the eleventh
    // doesn't.
    const float maxWidth = (tenCharacters + 10.5f) / 2.0f;
    TextUtility::AdjustDisplayTextMulRows(m_Text, title, maxWidth, 2);
    EXPECT_EQ(m_Text->text(), "a long win..");
    // With one row the same limit leaves about half the room, so the cut must come sooner.
    TextUtility::AdjustDisplayText(m_Text, title, maxWidth);
    EXPECT_LT(m_Text->text().size(), std::string("a long win..").size());
}

}  // namespace
}  // namespace dirudu
