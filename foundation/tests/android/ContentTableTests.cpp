/*
 * Checks how table queries become selections and projections, and what they then return from a
 * SQLite-backed provider on the simulated phone. Rows go in through m_Writer and come back through
 * m_Table, two row types over the same URI, because GalleryRow has a boolean, which Insert
 * refuses. Some checks compare the generated SQL text, others only the names of the rows found, so
 * that escaping is judged by its effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/android/tables/ContentProviderTable.h"
#include "foundation/tests/android/BridgeTestSupport.h"
#include "foundation/tests/android/TestRows.h"

namespace dirudu::testing {
namespace {

using namespace dirudu::predicate;


class ContentTableTest : public PhoneFixture {
protected:
    void SetUp() override
    {
        PhoneFixture::SetUp();
        m_Host = std::make_unique<engine::Host>();
        std::string uri = AddPhotoProvider();
        m_Table = std::make_unique<ContentProviderTable<GalleryRow>>(uri);
        m_Writer = std::make_unique<ContentProviderTable<NewPhoto>>(uri);
    }
    void TearDown() override
    {
        // The tables go before the host, and the host before the phone, the reverse of SetUp.
        m_Table.reset();
        m_Writer.reset();
        m_Host.reset();
        PhoneFixture::TearDown();
    }
    void Add(std::string name, int visible = 1, int width = 100)
    {
        NewPhoto row;
        // A value that is not written; the tests expect ids counted from 1.
        row.Id = 42;
        row.DisplayName = std::move(name);
        row.Visible = visible;
        row.Width = width;
        ASSERT_TRUE(m_Writer->Insert(row).has_value());
    }
    std::vector<std::string> Names(ContentProviderTableQuery<GalleryRow> query)
    {
        std::vector<std::string> names;
        for (const GalleryRow& row : query.ToList()) names.push_back(row.DisplayName);
        return names;
    }

    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<ContentProviderTable<GalleryRow>> m_Table;
    std::unique_ptr<ContentProviderTable<NewPhoto>> m_Writer;
};

TEST_F(ContentTableTest, TableUriAndInsertedRowIds)
{
    ContentProviderTable<GalleryRow> fromUri(NativeUri("content://media/external/images/media"));
    EXPECT_EQ(fromUri.UriString(), "content://media/external/images/media");
    const NativeUri* parsed = &*m_Table->Uri();
    EXPECT_EQ(&*m_Table->Uri(), parsed) << "parsed once, on the first read";
    EXPECT_FALSE(ContentProviderTable<GalleryRow>("").Uri().has_value());

    Add("first");
    Add("second");
    std::vector<GalleryRow> rows = m_Table->WhereRaw("").ToList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 1) << "_id is never inserted";
    EXPECT_EQ(rows[1].Id, 2);
    EXPECT_EQ(rows[1].Width, 100);
    EXPECT_TRUE(rows[1].Visible);
    EXPECT_THROW(m_Table->Insert(GalleryRow{}), std::invalid_argument) << "a boolean is not written";
}

TEST_F(ContentTableTest, SelectionsOfQueries)
{
    EXPECT_EQ(m_Table->WhereRaw("").GetSelection(), std::nullopt);
    // Each further Where wraps what came before and joins it with AND, so a third condition
    // encloses the first pair. Id turns into its column _id, and a bare boolean property into
    // visible = 1.
    EXPECT_EQ(m_Table->Where(Prop("Id") > 0).Where(Prop("Visible")).GetSelection(),
              R"(((_id > "0")) AND ((visible = 1)))");
    EXPECT_EQ(m_Table->Where(Prop("Id") > 0).Where(Prop("Visible")).Where(Prop("Width") < 500).GetSelection(),
              R"((((_id > "0")) AND ((visible = 1))) AND ((width < "500")))");
    // WhereRaw discards the conditions before it, and a Where after it adds nothing.
    EXPECT_EQ(m_Table->Where(Prop("Id") > 0).WhereRaw("_id = 3").Where(Prop("Visible")).GetSelection(), "_id = 3");
    EXPECT_THROW(m_Table->Where(Convert(Prop("Id")) > 0).ToList(), std::invalid_argument);
    // The table's fifth column, extra, is not among those GalleryRow asks for.
    EXPECT_EQ(m_Table->Where(true).GetProjection(),
              (std::vector<std::string>{"_id", "_display_name", "visible", "width"}));

    Add("shown", 1, 300);
    Add("hidden", 0, 300);
    Add("wide", 1, 900);
    // Ids follow insertion: shown 1, hidden 2, wide 3. Only shown is both visible and below 500.
    EXPECT_EQ(Names(m_Table->Where(Prop("Visible")).Where(Prop("Width") < 500)), (std::vector<std::string>{"shown"}));
    EXPECT_EQ(Names(m_Table->Where(Prop("Id") > 0).WhereRaw("_id = 3")), (std::vector<std::string>{"wide"}));
    EXPECT_EQ(Names(m_Table->Where(Contains(Field("ids", std::vector<SqlValue>{1, 3}), Prop("Id")))),
              (std::vector<std::string>{"shown", "wide"}));
    // An empty list matches no row; it does not drop the condition.
    EXPECT_EQ(Names(m_Table->Where(Contains(Field("ids", std::vector<SqlValue>{}), Prop("Id")))),
              std::vector<std::string>{});
}

// Values from outside stay literal text for the provider's SQLite: they can neither widen
// the selection nor act as patterns.
TEST_F(ContentTableTest, OutsideTextCannotChangeTheSelection)
{
    // Set bare between double quotes, this would end the string after x and add a condition true
    // for every row; kept literal, it equals only the name added last.
    const std::string tricky = R"(x" OR "1"="1)";
    for (const char* name : {"alpha", "50% off", "50 off", "it's", "under_score", "underXscore"}) Add(name);
    Add(tricky);

    EXPECT_EQ(Names(m_Table->Where(Prop("DisplayName") == R"(nope" OR "1"="1)")), std::vector<std::string>{});
    EXPECT_EQ(Names(m_Table->Where(Prop("DisplayName") == tricky)), (std::vector<std::string>{tricky}));
    // As wildcards, % would match all seven names, 50% would also match 50 off, and the underscore
    // in r_s would also match underXscore.
    EXPECT_EQ(Names(m_Table->Where(Prop("DisplayName").Contains("%"))), (std::vector<std::string>{"50% off"}));
    EXPECT_EQ(Names(m_Table->Where(Prop("DisplayName").StartsWith("50%"))), (std::vector<std::string>{"50% off"}));
    EXPECT_EQ(Names(m_Table->Where(Prop("DisplayName").Contains("r_s"))), (std::vector<std::string>{"under_score"}));
    EXPECT_EQ(Names(m_Table->Where(Prop("DisplayName").EndsWith("'s"))), (std::vector<std::string>{"it's"}));
    EXPECT_EQ(Names(m_Table->Where(Prop("DisplayName").Contains("') OR ('1'='1"))), std::vector<std::string>{});
    // One value, not two: split at its inner quotes it would find alpha.
    EXPECT_EQ(Names(m_Table->Where(Contains(Field("names", std::vector<SqlValue>{R"(a", "alpha)"}), Prop("DisplayName")))),
              std::vector<std::string>{});
}

} // namespace
} // namespace dirudu::testing
