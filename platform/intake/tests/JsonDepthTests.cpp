/*
 * Exercises the depth scan alone, then the readers built on it, then the typed lookup ValueOr. The
 * tables pair a text with its expected answer, and the readers are held to the same limits and the
 * same reasons whether they throw or return a discarded value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intake/JsonDepth.h"

namespace intake {
namespace {

// Nested(2) gives "[[]]". With braces the result, "{{}}", is not valid JSON, which does not matter
// to the depth scan.
std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

// {"a":{"b":[]}} reaches depth 3 and fails. An escaped quote keeps its string open, while an
// escaped backslash lets the next quote close it. "]]]][[" passes because the count stays at 0
// until the first "[".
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
    // Writing is recursive, so this shows that the deepest permitted document can be parsed,
    // written and destroyed.
    EXPECT_NO_THROW(ParseJson(Nested(kMaxJsonDepth)).dump());
}

TEST(JsonDepthTest, ParsingRefusesDeepAndMalformedTextAlike) {
    const std::string deep = Nested(100000, '{', '}');
    EXPECT_THROW(ParseJson(Nested(100000)), std::invalid_argument);
    // Shallow but unfinished text passes the checks, so this exception comes from the parser.
    EXPECT_THROW(ParseJson("[1,"), nlohmann::json::parse_error);
    EXPECT_TRUE(TryParseJson(Nested(100000)).is_discarded());
    EXPECT_TRUE(TryParseJson("[1,").is_discarded());
    EXPECT_EQ(TryParseJson(R"({"a":[1,2]})")["a"][1], 2);
    EXPECT_EQ(ParseJson(R"({"a":"[[["})")["a"], "[[[");
}

TEST(JsonDepthTest, EveryReaderRefusesTooLargeAndTooDeepTextWithItsReason) {
    // The two quotes take the text just over the limit. It is otherwise valid JSON without
    // nesting, so only the size check can refuse it.
    const std::string large = "\"" + std::string(kMaxJsonBytes, 'x') + "\"";
    const std::string deep = Nested(kMaxJsonDepth + 1, '{', '}');
    // text -> the reason's words
    const std::vector<std::pair<std::string, std::string>> cases = {
        {large, "larger than"}, {deep, "deeper than"}, {"{\"a\":", "parse error"}};
    for (const auto& [text, reason] : cases) {
        std::string error, orderedError;
        EXPECT_TRUE(TryParseJson(text, &error).is_discarded());
        EXPECT_TRUE(TryParseOrderedJson(text, &orderedError).is_discarded());
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(orderedError, error);
        // The exception types differ by case: invalid_argument for size and depth, parse_error for
        // the unfinished object.
        EXPECT_ANY_THROW(ParseJson(text));
        EXPECT_ANY_THROW(ParseOrderedJson(text));
    }
    EXPECT_EQ(JsonRefusal(Nested(kMaxJsonDepth)), "");
    // A marker that a successful parse must leave untouched.
    std::string error = "left";
    // The ordered document keeps the order of the text; the plain one sorts its keys and would
    // give "a".
    EXPECT_EQ(TryParseOrderedJson(R"({"b":1,"a":2})", &error).begin().key(), "b");
    EXPECT_EQ(error, "left");
}

TEST(JsonDepthTest, ValueOrReadsTheRightTypeAndFallsBackOnEveryOther) {
    const nlohmann::json object = ParseJson(R"({"id":12345,"name":"frame","on":true,"list":[1],"none":null})");
    // The member exists but is a number, so reading it as a string throws inside ValueOr and the
    // fallback is returned.
    EXPECT_EQ(ValueOr(object, "id", std::string("none")), "none");
    EXPECT_EQ(ValueOr(object, "id", 0), 12345);
    EXPECT_EQ(ValueOr(object, "name", std::string()), "frame");
    EXPECT_EQ(ValueOr(object, "name", 7), 7);
    EXPECT_EQ(ValueOr(object, "on", std::string("x")), "x");
    EXPECT_EQ(ValueOr(object, "list", false), false);
    EXPECT_EQ(ValueOr(object, "none", std::string("d")), "d");
    EXPECT_EQ(ValueOr(object, "missing", 3), 3);
    // An array has no members to look up, so the fallback comes before any search.
    EXPECT_EQ(ValueOr(nlohmann::json::array({1}), "id", 4), 4);
    EXPECT_EQ(ValueOr(nlohmann::ordered_json{{"id", "x"}}, "id", std::string()), "x");
}

}  // namespace
}  // namespace intake
