/*
 * Checks both encoders against tables of inputs and exact outputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "intake/TextCodes.h"

namespace intake {
namespace {

TEST(TextCodes, Base64PadsTheLastGroup) {
    // Lengths from 0 to 6 cover each remainder of a division by three, and with it no, two and one
    // "=". The last case has high bytes and a NUL, and reaches "/" in the alphabet.
    const struct {
        std::string bytes, encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {std::string("\xff\xfe\x00\x80", 4), "//4AgA=="}};
    for (const auto& c : cases) EXPECT_EQ(Base64(c.bytes), c.encoded) << c.encoded;
}

TEST(TextCodes, PercentEncodeKeepsOnlyUnreservedAndTheNamedCharacters) {
    // "/" survives only where `keep` names it. "%" is itself escaped, so encoding a text twice
    // changes it again, and a space becomes "%20", not "+".
    const struct {
        std::string text, keep, encoded;
    } cases[] = {{"AZaz09-_.~", "", "AZaz09-_.~"},
                 {"a b&c=d/e", "", "a%20b%26c%3Dd%2Fe"},
                 {"reports/2027/a b.png", "/", "reports/2027/a%20b.png"},
                 {"%+", "", "%25%2B"},
                 {std::string("\xc3\xa9\x00", 3), "", "%C3%A9%00"},
                 {"+86 138/0000", "", "%2B86%20138%2F0000"},
                 {"\xff", "", "%FF"},
                 {"", "", ""}};
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.text, c.keep), c.encoded) << c.text;
}

}  // namespace
}  // namespace intake
