/*
 * Covers the member list of an icon group and the text and ids derived from it. Members are
 * strings kept in order: the tests fill the list through Add or by direct assignment, then read it
 * back to see what was accepted and where it landed. A refused Add leaves the list unchanged, and
 * one on a full group also logs an error.
 */
#include <gtest/gtest.h>

#include <set>

#include "../settings/SettingsTestSupport.h"
#include "framework/applist/groups/AppInfoGroup.h"

namespace dirudu {
namespace {

using engine::LogType;

class AppInfoGroupTest : public testing::SettingsFixture {};

TEST_F(AppInfoGroupTest, TwelveMembersAtMost) {
    Start(false);
    AppInfoGroup group;
    // Names p0 to p10 make eleven members, so the group is full only with p11; p12 is the one
    // refused and accounts for the single error.
    for (int i = 0; i < 11; ++i) group.Add("p" + std::to_string(i));
    EXPECT_FALSE(group.IsFull());
    group.Add("p11");
    EXPECT_TRUE(group.IsFull());
    group.Add("p12");
    EXPECT_EQ(group.appPackageNameList.size(), 12u);
    EXPECT_EQ(Log().Count(LogType::Error, "[AppInfoGroup]>>>Group size is already max!"), 1);
}

TEST_F(AppInfoGroupTest, AddPlacesByIndexAndRefusesDuplicatesAndEmptyNames) {
    struct Case {
        int index;
        std::vector<std::string> expected;
    };
    // Indexes 0 to 2 insert before that position, 2 being the end of the two-member list. An index
    // past the end (5) or below zero (-1) appends instead of failing.
    for (const Case& c : {Case{0, {"new", "a", "b"}}, Case{1, {"a", "new", "b"}}, Case{2, {"a", "b", "new"}},
                          Case{5, {"a", "b", "new"}}, Case{-1, {"a", "b", "new"}}}) {
        AppInfoGroup group;
        group.appPackageNameList = {"a", "b"};
        group.Add("new", c.index);
        EXPECT_EQ(group.appPackageNameList, c.expected) << "index " << c.index;
        group.Add("a", 0);
        group.Add("", 0);
        EXPECT_EQ(group.appPackageNameList, c.expected);
    }
    AppInfoGroup empty;
    empty.Add("only", 3);
    EXPECT_EQ(empty.appPackageNameList, (std::vector<std::string>{"only"}));
    // Removing a name that is not a member does nothing, so "only" is still there for the next
    // call to remove.
    empty.Remove("missing");
    empty.Remove("only");
    EXPECT_TRUE(empty.appPackageNameList.empty());
    EXPECT_FALSE(empty.HasPackageName(""));
}

TEST_F(AppInfoGroupTest, TextAndIdentifiers) {
    AppInfoGroup group;
    EXPECT_TRUE(group.IsRawName());
    group.groupName = "Tools";
    group.appPackageNameList = {"x", "y"};
    // Each member is followed by a space, the last one too, which is why one stands before the
    // closing bracket.
    EXPECT_EQ(group.ToString(), "[groupName:Tools list:[x y ]]");
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        std::string id = AppInfoGroup::GuidTo16String();
        EXPECT_FALSE(id.empty());
        EXPECT_LE(id.size(), 16u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
        ids.insert(id);
    }
    // The ids need not all differ: up to four repeats among the 50 still pass.
    EXPECT_GT(ids.size(), 45u);
    EXPECT_NE(AppInfoGroup().GroupID(), AppInfoGroup().GroupID());
}

}  // namespace
}  // namespace dirudu
