#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/android/tables/TableDefinitionProvider.h"
#include "foundation/android/tables/WhereBuilder.h"
#include "foundation/tests/android/TestRows.h"

namespace dirudu::testing {
namespace {

using namespace dirudu::predicate;

std::string Translate(const RowExpression& predicate)
{
    TableDefinitionProvider provider;
    WhereBuilder builder(provider);
    return builder.ToSql<PhotoRow>(predicate);
}

std::string ErrorOf(const RowExpression& predicate)
{
    try {
        Translate(predicate);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "(no error)";
}

struct Translation {
    const char* Name;
    RowExpression Predicate;
    const char* Sql;
};

TEST(WhereBuilderTest, WorkedTranslations)
{
    const Translation cases[] = {
        {"greater", Prop("Id") > 0, R"((_id > "0"))"},
        {"equal text", Prop("DisplayName") == "Language", R"((_display_name = "Language"))"},
        {"bool property", Prop("Visible"), "(visible = 1)"},
        {"not", !Prop("Visible"), "(NOT (visible = 1))"},
        {"and-also", Prop("Visible") && Prop("Id") > 0, R"((visible AND (_id > "0")))"},
        {"true", true, "(1=1)"},
        {"false", false, "(1=0)"},
        {"contains", Prop("DisplayName").Contains("Lang"), "(_display_name LIKE '%Lang%')"},
        {"starts", Prop("DisplayName").StartsWith("Lang"), "(_display_name LIKE 'Lang%')"},
        {"ends", Prop("DisplayName").EndsWith("Lang"), "(_display_name LIKE '%Lang')"},
        {"list", Contains(Field("ids", std::vector<SqlValue>{1, 2}), Prop("Id")), R"((_id IN ("1", "2")))"},
        {"list method", Field("ids", std::vector<SqlValue>{3}).Call("Contains", {Prop("Id")}), R"((_id IN ("3")))"},
        {"empty list", Contains(Field("ids", std::vector<SqlValue>{}), Prop("Id")), "(1=0)"},
        {"not equal", Prop("Id") != 3, R"((_id <> "3"))"},
        {"is null", Prop("DisplayName") == nullptr, "(_display_name IS NULL)"},
        {"is not null", Prop("DisplayName") != nullptr, "(_display_name IS NOT NULL)"},
        {"or-else", Prop("Id") < 2 || Prop("Id") >= 9, R"(((_id < "2") OR (_id >= "9")))"},
        {"captured text bare in pattern", Prop("DisplayName").Contains(Field("word", "Lang")),
         "(_display_name LIKE '%Lang%')"},
        {"arithmetic", Prop("Id") % 2 == 1, R"(((_id % "2") = "1"))"},
        {"bool compared", Prop("Visible") == true, "(visible = 1)"},
    };
    for (const Translation& c : cases) EXPECT_EQ(Translate(c.Predicate), c.Sql) << c.Name;
}

TEST(WhereBuilderTest, ErrorTexts)
{
    EXPECT_EQ(ErrorOf(Convert(Prop("Id")) == 1), "Unsupported node type: Convert");
    EXPECT_EQ(ErrorOf((Prop("Id") << 1) == 2), "Unsupported node type: LeftShift");
    EXPECT_EQ(ErrorOf(Prop("DisplayName").Call("ToUpper", {}) == "A"), "Unsupported method call: ToUpper");
    EXPECT_EQ(ErrorOf(StaticCall("Contains", {Prop("Id")})), "Unsupported method call: Contains");
    EXPECT_EQ(ErrorOf(Item() == nullptr), "Unsupported expression: ParameterExpression");
    EXPECT_EQ(ErrorOf(Condition(Prop("Visible"), true, false)), "Unsupported expression: ConditionalExpression");
    EXPECT_EQ(ErrorOf(MethodGroup(Prop("DisplayName"), "Trim") == "x"),
              "Expression does not refer to a property or field: item.DisplayName.Trim");
    EXPECT_THROW(Translate(Contains(Field("one", 1), Prop("Id"))), std::invalid_argument);
    EXPECT_THROW(Translate(Prop("Unknown") == 1), std::out_of_range);
}

// Whatever a value holds, it stays one literal: the selection keeps its shape.
TEST(WhereBuilderTest, ValuesCannotChangeTheSelection)
{
    EXPECT_EQ(Translate(Prop("DisplayName") == R"(x" OR "1"="1)"), R"((_display_name = "x"" OR ""1""=""1"))");
    EXPECT_EQ(Translate(Prop("DisplayName").Contains("it's")), "(_display_name LIKE '%it''s%')");
    EXPECT_EQ(Translate(Prop("DisplayName").StartsWith("50%_off")),
              R"((_display_name LIKE '50\%\_off%' ESCAPE '\'))");
    EXPECT_EQ(Translate(Prop("DisplayName").EndsWith(R"(a\')) OR 1=1 --)")),
              R"((_display_name LIKE '%a\\'')) OR 1=1 --' ESCAPE '\'))");
    EXPECT_EQ(Translate(Contains(Field("names", std::vector<SqlValue>{R"(a", "b)"}), Prop("DisplayName"))),
              R"((_display_name IN ("a"", ""b")))");
}

} // namespace
} // namespace dirudu::testing
