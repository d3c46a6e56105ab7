/*
 * Checks the history's JSON form without a host or files: text is parsed into a PushMessageHistory
 * and converted back, and wrongly typed text has to throw. Member order counts, so the comparison
 * is made on the dumped string with ordered_json, which keeps the order of insertion.
 */
#include "home/dialogs/messages/PushMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace dirudu {
namespace {

using Json = nlohmann::ordered_json;

// A history read back is written as it was: each member in its place, a jump link only where one
// was stored, options as they came (null too), missing members at their defaults.
TEST(PushMessageHistoryTest, AReadHistoryIsWrittenBackMemberForMember) {
    // m1 sets every member, m2 has explicit nulls and m3 only an id, so a full, a null and a
    // missing value each make the round trip.
    const std::string text = R"({"isNoReaded":true,"pushMessageList":[
        {"id":"m1","title":"Hi","messageStr":"Text","iconUrl":"u","createdTime":1,"publishedTime":2,
         "expiredTime":3,"requestOffset":4,"type":"APP","jumpLink":"app://open","unionLink":"l",
         "options":{"z":1,"a":[2]},"isRead":true},
        {"id":"m2","jumpLink":null,"options":null},
        {"id":"m3"}]})";
    const PushMessageHistory history = ParsePushMessageHistory(text);
    ASSERT_EQ(history.pushMessageList.size(), 3u);
    EXPECT_EQ(history.pushMessageList[0].jumpLink, "app://open");
    // A null link reads as no link; m3, which has none at all, is written with the same null.
    EXPECT_FALSE(history.pushMessageList[1].jumpLink);
    EXPECT_EQ(history.pushMessageList[0].requestOffset, 4);

    const Json written = history;
    EXPECT_EQ(written.dump(),
              R"({"isNoReaded":true,"pushMessageList":[)"
              R"({"id":"m1","title":"Hi","messageStr":"Text","iconUrl":"u","createdTime":1,"publishedTime":2,)"
              R"("expiredTime":3,"requestOffset":4,"type":"APP","jumpLink":"app://open","unionLink":"l",)"
              R"("options":{"z":1,"a":[2]},"isRead":true},)"
              R"({"id":"m2","title":"","messageStr":"","iconUrl":"","createdTime":0,"publishedTime":0,)"
              R"("expiredTime":0,"requestOffset":0,"type":"","jumpLink":null,"unionLink":"","options":null,)"
              R"("isRead":false},)"
              R"({"id":"m3","title":"","messageStr":"","iconUrl":"","createdTime":0,"publishedTime":0,)"
              R"("expiredTime":0,"requestOffset":0,"type":"","jumpLink":null,"unionLink":"","options":null,)"
              R"("isRead":false}]})");
}

TEST(PushMessageHistoryTest, AMessageOfTheWrongKindIsRefused) {
    // Each text is valid JSON with one value of the wrong kind: a number for a message, for an id
    // and for a link, an object for the list, and an array for the whole. Missing members take
    // defaults, but these must throw, so that a caller can tell a damaged history from a short
    // one.
    for (const char* text : {R"({"pushMessageList":[1]})", R"({"pushMessageList":[{"id":5}]})",
                             R"({"pushMessageList":[{"jumpLink":7}]})", R"({"pushMessageList":{}})", "[]"}) {
        EXPECT_THROW(ParsePushMessageHistory(text), nlohmann::json::exception) << text;
    }
}

}  // namespace
}  // namespace dirudu
