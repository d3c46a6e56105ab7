/*
 * Checks percent encoding against a table of inputs, extra kept bytes and results.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/PercentEncode.h"

namespace dirudu {
namespace {

TEST(PercentEncodeTest, KeepsTheUnreservedAndTheGivenBytesAndEscapesTheRestInUpperCaseHex) {
    struct Case {
        std::string value;
        std::string kept;
        std::string encoded;
    };
    // The row with raw bytes passes the length 5 explicitly, because a plain literal would end at
    // its zero byte, which must become %00.
    const Case cases[] = {
        {"AZaz09-_.~", "", "AZaz09-_.~"},
        {"+86 138/0000", "", "%2B86%20138%2F0000"},
        {"a=b&c", "", "a%3Db%26c"},
        {"photos/2027 01/a.jpg", "/", "photos/2027%2001/a.jpg"},
        {std::string("\xe4\xbd\xa0\x00\xff", 5), "", "%E4%BD%A0%00%FF"},
        {"", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.value, c.kept), c.encoded) << c.value;
}

}  // namespace
}  // namespace dirudu
