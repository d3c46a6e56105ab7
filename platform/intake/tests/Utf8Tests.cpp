#include <gtest/gtest.h>

#include <string>

#include "intake/Utf8.h"

namespace intake {
namespace {

TEST(Utf8Test, OnlyWellFormedSequencesPass) {
    // bytes -> valid
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9", true},              // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", true},  // 日本
        {"\xF0\x9F\x98\x80", true},      // an emoji
        {"\xF4\x8F\xBF\xBF", true},      // U+10FFFF
        {"\xFF", false},
        {"\x80", false},                 // a lone continuation byte
        {"\xC3", false},                 // cut short
        {"\xC0\xAF", false},             // overlong '/'
        {"\xE0\x80\xAF", false},         // overlong '/'
        {"\xED\xA0\x80", false},         // a surrogate
        {"\xF4\x90\x80\x80", false},     // above U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"ok\xE6\x97", false},
        {std::string("nul\0inside", 10), true},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << ::testing::PrintToString(text);
}

}  // namespace
}  // namespace intake
