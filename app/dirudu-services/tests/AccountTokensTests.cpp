/*
 * Checks that ParseAccountTokens splits its text into ordered pairs and yields nothing when one
 * entry is malformed.
 */
#include <gtest/gtest.h>

#include "app/dirudu-services/AccountTokens.h"

namespace dirudu {
namespace {

TEST(AccountTokensTest, ListsOfUserIdAndTokenPairsParseAndSlipsAreRefusedWhole) {
    const auto accounts = ParseAccountTokens("zv-10002=b-token;zv-10003=c-token");
    ASSERT_TRUE(accounts);
    ASSERT_EQ(accounts->size(), 2u);
    EXPECT_EQ((*accounts)[0].UserId, "zv-10002");
    EXPECT_EQ((*accounts)[0].Token, "b-token");
    EXPECT_EQ((*accounts)[1].UserId, "zv-10003");
    EXPECT_EQ((*accounts)[1].Token, "c-token");
    EXPECT_TRUE(ParseAccountTokens("zv-10002=b-token;")) << "a closing separator";
    // In order: empty text, no equals sign, no user id, no token, an empty entry between
    // separators, two equals signs.
    for (const char* slip : {"", "zv-10002", "=b-token", "zv-10002=", "zv-10002=b;;zv-10003=c", "a=b=c"})
        EXPECT_FALSE(ParseAccountTokens(slip)) << "'" << slip << "'";
}

}  // namespace
}  // namespace dirudu
