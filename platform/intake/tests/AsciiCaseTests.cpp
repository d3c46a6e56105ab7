/*
 * Pins down that folding and comparing touch the letters A to Z and leave every other byte alone,
 * using tables of texts with their expected results.
 */
#include <gtest/gtest.h>

#include <string>

#include "intake/AsciiCase.h"

namespace intake {
namespace {

TEST(AsciiCase, OnlyTheAsciiCapitalsBecomeSmall) {
    // The fields are std::string so that a case can hold a NUL byte. "@" and "`", like "[" and
    // "{", differ by 0x20 just as a capital and its small letter do, so a careless range check
    // would show here.
    const struct {
        std::string text, lower;
    } cases[] = {{"", ""},
                 {"AZaz09", "azaz09"},
                 {"Content-Length", "content-length"},
                 {"@[`{", "@[`{"},  // the neighbours of the letter ranges
                 {"\xc3\x84PFEL", "\xc3\x84pfel"},  // UTF-8 bytes stay
                 {std::string("A\0B", 3), std::string("a\0b", 3)}};
    for (const auto& c : cases) EXPECT_EQ(ToLowerAscii(c.text), c.lower) << c.text;
    EXPECT_EQ(ToLowerAscii('Q'), 'q');
    // In Latin-1 this byte is a capital letter, which a locale-aware conversion could change.
    EXPECT_EQ(ToLowerAscii('\xc4'), '\xc4');
}

TEST(AsciiCase, EqualsAndStartsWithIgnoreOnlyTheCase) {
    // `starts` asks whether `a` begins with `b`, so the shorter "http" does not start with
    // "HTTP/". The bytes 0xA4 and 0x84 differ by 0x20 as well, yet must not count as equal.
    const struct {
        std::string a, b;
        bool equal, starts;
    } cases[] = {{"", "", true, true},
                 {"Bearer", "bearer", true, true},
                 {"HTTP/1.1 200", "http/", false, true},
                 {"http", "HTTP/", false, false},
                 {"Transfer-Encoding", "Transfer_Encoding", false, false},
                 {"\xc3\xa4", "\xc3\x84", false, false},
                 {"abc", "abd", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsIgnoreCaseAscii(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(StartsWithIgnoreCaseAscii(c.a, c.b), c.starts) << c.a << " / " << c.b;
    }
}

}  // namespace
}  // namespace intake
