#include <gtest/gtest.h>

#include <string>

#include "engine/host/Host.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/TextGenerator.h"

namespace engine {
namespace {

struct TextGeneratorTest : ::testing::Test {
    Host host;
    Ref<Font> font = Font::Load("Arial");
    TextGenerator gen;

    TextGenerationSettings Settings(float width = 0.0f, float height = 0.0f, int size = 20)
    {
        TextGenerationSettings s;
        s.font = font;
        s.fontSize = size;
        s.generationExtents = Vector2(width, height);
        s.pivot = Vector2(0.0f, 1.0f);
        return s;
    }
    float Width(const std::string& text, int size = 20)
    {
        TextGenerator g;
        return g.GetPreferredWidth(text, Settings(0, 0, size));
    }
    std::vector<int> LineStarts(const std::string& text, float width, float height = 1000.0f)
    {
        gen.Populate(text, Settings(width, height));
        std::vector<int> starts;
        for (const auto& l : gen.Lines())
            starts.push_back(l.startCharIdx);
        return starts;
    }
};

TEST_F(TextGeneratorTest, FontsAreFoundByNameAndAlias)
{
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name(), "DejaVuSans");
    EXPECT_TRUE(Font::Load("DejaVuSans") == font);
    EXPECT_TRUE(Font::Load("WenQuanYi Micro Hei"));
    EXPECT_FALSE(Font::Load("No Such Font"));
}

TEST_F(TextGeneratorTest, MeasurementIsStableAndScalesWithSize)
{
    const std::string label = "Settings & Privacy";
    const float w = Width(label);
    EXPECT_GT(w, 0.0f);
    EXPECT_EQ(Width(label), w);
    EXPECT_NEAR(Width(label, 40), 2.0f * w, 1e-3f);
    // A fresh host opens the fonts again and measures the same.
    Host::Current()->RunFrames(1);
    EXPECT_EQ(Width(label), w);
    // Trailing spaces hang outside the measured line.
    EXPECT_EQ(Width("Settings "), Width("Settings"));
    // CJK glyphs of the fallback font are square: four of them at size 20 are 80 wide.
    EXPECT_NEAR(Width("你好世界"), 80.0f, 1e-3f);
}

TEST_F(TextGeneratorTest, LatinWrapsAtWordsAndBreaksWordsLongerThanALine)
{
    const float fits = Width("alpha beta") + 0.5f;
    EXPECT_EQ(LineStarts("alpha beta gamma", fits), (std::vector<int>{0, 11}));
    // The space that would overflow hangs at the end of its line.
    EXPECT_EQ(LineStarts("alpha beta gamma", Width("alpha beta") + 0.1f), (std::vector<int>{0, 11}));
    // A word wider than the line is cut between characters.
    const float three = Width("abc") + 0.1f;
    EXPECT_EQ(LineStarts("abcdefgh", three), (std::vector<int>{0, 3, 6}));
    // Newlines always break.
    EXPECT_EQ(LineStarts("one\ntwo", 1000), (std::vector<int>{0, 4}));
    // A no-break space joins its neighbours into one word.
    EXPECT_EQ(LineStarts("ab cd", Width("ab c") + 0.1f), (std::vector<int>{0, 3}));
    EXPECT_EQ(LineStarts("ab\u00a0cd", Width("ab\u00a0c") + 0.1f), (std::vector<int>{0, 4}));
}

TEST_F(TextGeneratorTest, CJKWrapsBetweenCharactersButKeepsPunctuationAttached)
{
    const float three = 60.5f;
    EXPECT_EQ(LineStarts("你好世界你好世界", three), (std::vector<int>{0, 3, 6}));
    // "。" never starts a line: it takes the character before it along.
    EXPECT_EQ(LineStarts("你好。世界", 40.5f), (std::vector<int>{0, 1, 3}));
    // Latin words in a CJK line stay whole.
    EXPECT_EQ(LineStarts("中文abc", Width("中文ab") + 0.1f), (std::vector<int>{0, 2}));
}

TEST_F(TextGeneratorTest, TruncationCountsTheCharactersThatFit)
{
    const float lineHeight = gen.GetPreferredHeight("x", Settings(1000, 0));
    gen.Populate("one two three", Settings(Width("one") + 0.1f, lineHeight * 2.0f + 0.01f));
    EXPECT_EQ(gen.LineCount(), 2);
    EXPECT_EQ(gen.CharacterCount(), 13);
    EXPECT_EQ(gen.CharacterCountVisible(), 8);
    // Nothing fits a box lower than one line.
    gen.Populate("one", Settings(1000, lineHeight * 0.5f));
    EXPECT_EQ(gen.CharacterCountVisible(), 0);
    // Eleven characters whose sixth is a no-break space, in a box six characters wide.
    // The CJK fallback font has taller lines than the Latin one.
    const std::string text = "一二三四五\u00a0六七八九十";
    const float cjkLine = gen.GetPreferredHeight(text, Settings(0, 0));
    EXPECT_GT(cjkLine, lineHeight);
    gen.Populate(text, Settings(Width("一二三四五\u00a0") + 0.1f, cjkLine + 0.01f));
    EXPECT_EQ(gen.CharacterCountVisible(), 6);
}

TEST_F(TextGeneratorTest, PreferredHeightFollowsLinesAndSpacing)
{
    const float one = gen.GetPreferredHeight("x", Settings(1000, 0));
    EXPECT_GT(one, 20.0f);
    EXPECT_NEAR(gen.GetPreferredHeight("x\ny", Settings(1000, 0)), 2.0f * one, 1e-3f);
    auto spaced = Settings(1000, 0);
    spaced.lineSpacing = 1.5f;
    EXPECT_NEAR(gen.GetPreferredHeight("x\ny\nz", spaced), one * 1.5f * 2.0f + one, 1e-3f);
    // Wrapping to the width adds lines.
    EXPECT_NEAR(gen.GetPreferredHeight("alpha beta", Settings(Width("alpha") + 1.0f, 0)), 2.0f * one, 1e-3f);
}

TEST_F(TextGeneratorTest, RichTextTagsStyleWithoutTakingSpace)
{
    EXPECT_EQ(Width("<color=#ff0000>red</color> plain"), Width("red plain"));
    EXPECT_GT(Width("<b>bold</b>"), Width("bold"));
    EXPECT_EQ(Width("<size=40>A</size>"), Width("A", 40));
    // A tag without its closing partner is plain text.
    EXPECT_GT(Width("<b>bold"), Width("<b>") - 0.001f + Width("bold") - Width("<b>"));
    EXPECT_EQ(Width("<b>bold"), Width("<b>") + Width("bold"));

    gen.Populate("<color=#ff000080>ab</color>c", Settings(1000, 1000));
    ASSERT_EQ(gen.Glyphs().size(), 3u);
    EXPECT_NEAR(gen.Glyphs()[0].color.r, 1.0f, 1e-6f);
    EXPECT_NEAR(gen.Glyphs()[0].color.g, 0.0f, 1e-6f);
    EXPECT_NEAR(gen.Glyphs()[0].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(gen.Glyphs()[2].color, Color(1, 1, 1, 1));
    EXPECT_EQ(gen.Glyphs()[0].charIndex, 17) << "indices count the tag's code points";

    // The colour's forms: with or without '#', quoted or not, by name; other values stay text.
    const struct {
        const char* text;
        bool styled;
        Color color;
    } colours[] = {
        {"<color=#A7A7A7>x</color>", true, Color(167 / 255.0f, 167 / 255.0f, 167 / 255.0f, 1)},
        {"<color=\"A7A7A7\">x</color>", true, Color(167 / 255.0f, 167 / 255.0f, 167 / 255.0f, 1)},
        {"<color=a7a7a780>x</color>", true, Color(167 / 255.0f, 167 / 255.0f, 167 / 255.0f, 128 / 255.0f)},
        {"<color=\"red\">x</color>", true, Color(1, 0, 0, 1)},
        {"<color=\"A7A7\">x</color>", false, Color(1, 1, 1, 1)},
        {"<color=\"A7A7AG\">x</color>", false, Color(1, 1, 1, 1)},
    };
    for (const auto& c : colours) {
        SCOPED_TRACE(c.text);
        gen.Populate(c.text, Settings(1000, 1000));
        if (c.styled) {
            ASSERT_EQ(gen.Glyphs().size(), 1u);
            const Color got = gen.Glyphs()[0].color;
            EXPECT_NEAR(got.r, c.color.r, 1e-6f);
            EXPECT_NEAR(got.g, c.color.g, 1e-6f);
            EXPECT_NEAR(got.b, c.color.b, 1e-6f);
            EXPECT_NEAR(got.a, c.color.a, 1e-6f);
        } else {
            EXPECT_GT(gen.Glyphs().size(), 1u) << "the tag shows as text";
        }
    }

    auto plain = Settings();
    plain.richText = false;
    TextGenerator g;
    EXPECT_GT(g.GetPreferredWidth("<b>x</b>", plain), Width("x"));
}

TEST_F(TextGeneratorTest, MissingCharactersComeFromTheFallbackFont)
{
    gen.Populate("A你", Settings(1000, 1000));
    ASSERT_EQ(gen.Glyphs().size(), 2u);
    EXPECT_NE(gen.Glyphs()[0].face, gen.Glyphs()[1].face);
    EXPECT_EQ(gen.Glyphs()[0].face->FamilyName(), "DejaVu Sans");
    EXPECT_NE(gen.Glyphs()[1].glyphIndex, 0u);
}

TEST_F(TextGeneratorTest, AlignmentPlacesLinesInTheBox)
{
    auto s = Settings(200, 100);
    s.textAnchor = TextAnchor::MiddleCenter;
    gen.Populate("ab", s);
    const float w = Width("ab");
    ASSERT_EQ(gen.LineCount(), 1);
    // Pivot at the top-left corner: the box spans x 0..200 and y -100..0.
    EXPECT_NEAR(gen.Characters()[0].cursorPos.x, (200 - w) * 0.5f, 1e-3f);
    EXPECT_NEAR(gen.RectExtents().Center().y, -50.0f, 1e-3f);
    s.textAnchor = TextAnchor::LowerRight;
    gen.Populate("ab", s);
    EXPECT_NEAR(gen.Characters()[2].cursorPos.x, 200.0f, 1e-3f);
    EXPECT_NEAR(gen.RectExtents().YMin(), -100.0f, 1e-3f);
}

} // namespace
} // namespace engine
