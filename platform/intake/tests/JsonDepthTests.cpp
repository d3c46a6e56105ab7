#include <gtest/gtest.h>

#include <string>

#include "intake/JsonDepth.h"

namespace intake {
namespace {

std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonDepthTest, CountsOnlyBracketsOutsideStrings) {
    // text -> within a limit of 2
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"1", true},
        {"[[]]", true},
        {"[[[]]]", false},
        {R"({"a":{"b":[]}})", false},
        {R"({"a":{"b":1}})", true},
        {R"(["[[[[", "{{{{"])", true},
        {R"(["\"[[[", "\\", [[]]])", false},
        {R"(["\\"], [[1]])", true},
        {"]]]][[", true},
        {"[[[", false},
    };
    for (const auto& [text, within] : cases) EXPECT_EQ(JsonDepthWithin(text, 2), within) << text;
}

TEST(JsonDepthTest, TheLimitIsInclusiveAndAHundredThousandLevelsAreRefused) {
    EXPECT_TRUE(JsonDepthWithin(Nested(kMaxJsonDepth)));
    EXPECT_FALSE(JsonDepthWithin(Nested(kMaxJsonDepth + 1)));
    EXPECT_FALSE(JsonDepthWithin(Nested(100000)));
    EXPECT_NO_THROW(ParseJson(Nested(kMaxJsonDepth)).dump());
}

TEST(JsonDepthTest, ParsingRefusesDeepAndMalformedTextAlike) {
    const std::string deep = Nested(100000, '{', '}');
    EXPECT_THROW(ParseJson(Nested(100000)), std::invalid_argument);
    EXPECT_THROW(ParseJson("[1,"), nlohmann::json::parse_error);
    EXPECT_TRUE(TryParseJson(Nested(100000)).is_discarded());
    EXPECT_TRUE(TryParseJson("[1,").is_discarded());
    EXPECT_EQ(TryParseJson(R"({"a":[1,2]})")["a"][1], 2);
    EXPECT_EQ(ParseJson(R"({"a":"[[["})")["a"], "[[[");
}

}  // namespace
}  // namespace intake
