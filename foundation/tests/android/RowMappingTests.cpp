#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/android/natives/StringExtensions.h"
#include "foundation/android/natives/TableDefinition.h"
#include "foundation/tests/android/TestRows.h"

namespace dirudu::testing {
namespace {

TEST(StringExtensionsTest, ChangesOnlyTheFirstCharacter)
{
    EXPECT_EQ(StringExtensions::FirstCharToLower("Name"), "name");
    EXPECT_EQ(StringExtensions::FirstCharToLower("x"), "x");
    EXPECT_EQ(StringExtensions::FirstCharToLower("BucketID"), "bucketID");
    EXPECT_EQ(StringExtensions::FirstCharToUpper("name"), "Name");
    try {
        StringExtensions::FirstCharToLower("");
        FAIL() << "empty input accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "input cannot be empty");
    }
    EXPECT_THROW(StringExtensions::FirstCharToUpper(""), std::invalid_argument);
}

struct MixedRow {
    static constexpr const char* RowClassName = "MixedRow";
    int32_t Id = 0;
    int32_t BucketId = 0;
    int32_t Width = 0;
    int32_t Alias = 0;

    static void DescribeRow(RowBuilder<MixedRow>& row)
    {
        row.Property("Id", &MixedRow::Id, DataTablePropertyAttribute("_id"))
            .Property("BucketId", &MixedRow::BucketId)
            .Property("Width", &MixedRow::Width, DataTablePropertyAttribute("width"))
            .Property("Alias", &MixedRow::Alias, DataTablePropertyAttribute("width"));
    }
};

TEST(TableDefinitionTest, MapsPropertiesAndColumnsBothWays)
{
    TableDefinition definition = TableDefinition::Of<MixedRow>();
    EXPECT_EQ(definition.GetTableName(), "mixedRow");
    EXPECT_EQ(definition.GetColumnNames(), (std::vector<std::string>{"_id", "bucketId", "width", "width"}));
    EXPECT_EQ(definition.GetPropertyNameFor("_id"), "Id");
    EXPECT_EQ(definition.GetPropertyNameFor("bucketId"), "BucketId");
    // Two properties on one column: the later one wins.
    EXPECT_EQ(definition.GetPropertyNameFor("width"), "Alias");
    EXPECT_EQ(definition.GetPropertyNameFor("other"), std::nullopt);
    EXPECT_EQ(definition.GetColumnNameFor("Width"), "width");
    EXPECT_THROW(definition.GetColumnNameFor("Other"), std::out_of_range);
}

TEST(TableDefinitionTest, RegistrationRecordsTypesAndNames)
{
    const RowDescriptor& wide = RowDescriptorOf<WideRow>();
    ASSERT_EQ(wide.Properties().size(), 6u);
    EXPECT_EQ(wide.FindProperty("BucketId")->Type, RowPropertyType::Int64);
    EXPECT_EQ(wide.FindProperty("BucketId")->TypeName, "int64_t");
    EXPECT_EQ(wide.FindProperty("Hidden")->Type, RowPropertyType::Bool);
    EXPECT_EQ(wide.FindProperty("Missing"), nullptr);

    const RowProperty* tags = RowDescriptorOf<TaggedRow>().FindProperty("Tags");
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags->Type, RowPropertyType::Unsupported);
    EXPECT_NE(tags->TypeName.find("std::vector<int"), std::string::npos) << tags->TypeName;
    EXPECT_FALSE(tags->Get);

    WideRow row;
    wide.FindProperty("Ratio")->Set(&row, RowFieldValue(2.5f));
    wide.FindProperty("Name")->Set(&row, RowFieldValue(std::string("n")));
    EXPECT_EQ(row.Ratio, 2.5f);
    EXPECT_EQ(std::get<std::string>(wide.FindProperty("Name")->Get(&row)), "n");
}

} // namespace
} // namespace dirudu::testing
