#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/android/natives/ContentValues.h"
#include "foundation/android/sqlite/ISQLiteDatabase.h"
#include "foundation/android/sqlite/SQLiteOpenHelper.h"
#include "foundation/tests/android/BridgeTestSupport.h"

namespace dirudu::testing {
namespace {

struct NoteRow {
    static constexpr const char* RowClassName = "NoteRow";
    int32_t Id = 0;
    std::string Title;
    int64_t Stamp = 0;
    double Ratio = 0;
    float Scale = 0;
    bool Done = false;
    std::string Secret; // unmarked: never read, though the table has the column

    static void DescribeRow(RowBuilder<NoteRow>& row)
    {
        row.Property("Id", &NoteRow::Id, DataTablePropertyAttribute("_id"))
            .Property("Title", &NoteRow::Title, DataTablePropertyAttribute(""))
            .Property("Stamp", &NoteRow::Stamp, DataTablePropertyAttribute("stamp"))
            .Property("Ratio", &NoteRow::Ratio, DataTablePropertyAttribute("ratio"))
            .Property("Scale", &NoteRow::Scale, DataTablePropertyAttribute("scale"))
            .Property("Done", &NoteRow::Done, DataTablePropertyAttribute("done"))
            .Property("Secret", &NoteRow::Secret);
    }
};

struct TaggedNote {
    static constexpr const char* RowClassName = "TaggedNote";
    std::vector<int> Tags;

    static void DescribeRow(RowBuilder<TaggedNote>& row)
    {
        row.Property("Tags", &TaggedNote::Tags, DataTablePropertyAttribute("title"));
    }
};

class NotesDatabase : public SQLiteOpenHelper {
public:
    explicit NotesDatabase(int version) : SQLiteOpenHelper("notes.db", version) {}

    void onCreate(ISQLiteDatabase& db) override
    {
        ++Created;
        db.ExecSQL("CREATE TABLE notes (_id INTEGER PRIMARY KEY, title TEXT, stamp INTEGER, ratio REAL, "
                   "scale REAL, done INTEGER, Secret TEXT)");
    }
    void onUpgrade(ISQLiteDatabase& db, int oldVersion, int newVersion) override
    {
        Upgrades.emplace_back(oldVersion, newVersion);
        db.ExecSQL("ALTER TABLE notes ADD COLUMN color TEXT");
    }

    std::atomic<int> Created{0};
    std::vector<std::pair<int, int>> Upgrades;
};

class SQLiteTest : public PhoneFixture {};

TEST_F(SQLiteTest, TypedRowsOverARealDatabase)
{
    NotesDatabase definition(1);
    auto db = definition.GetWritableDatabase();
    EXPECT_EQ(definition.Created, 1);

    const int64_t bigStamp = 5'000'000'123LL;
    std::vector<int64_t> ids;
    for (int i = 0; i < 3; ++i) {
        ContentValues values;
        values.Put("title", "note " + std::to_string(i));
        values.Put("done", i == 1 ? 2 : 0);
        values.Put("Secret", "hidden");
        ids.push_back(db->Insert("notes", values));
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 3}));
    db->ExecSQL("UPDATE notes SET stamp = " + std::to_string(bigStamp) + ", ratio = 0.25, scale = 1.5 WHERE _id = 2");

    std::vector<NoteRow> done = db->Query<NoteRow>("notes", std::nullopt, std::string("done <> ?"),
                                                   std::vector<std::string>{"0"}, std::nullopt, std::nullopt,
                                                   std::nullopt);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].Id, 2);
    EXPECT_EQ(done[0].Title, "note 1");
    EXPECT_EQ(done[0].Stamp, bigStamp);
    EXPECT_DOUBLE_EQ(done[0].Ratio, 0.25);
    EXPECT_FLOAT_EQ(done[0].Scale, 1.5f);
    EXPECT_TRUE(done[0].Done);
    EXPECT_EQ(done[0].Secret, "") << "unmarked properties are not mapped";

    std::vector<NoteRow> firstTwo = db->Query<NoteRow>("notes", std::nullopt, std::nullopt, std::nullopt,
                                                       std::nullopt, std::nullopt, std::string("_id DESC"),
                                                       std::string("2"));
    ASSERT_EQ(firstTwo.size(), 2u);
    EXPECT_EQ(firstTwo[0].Id, 3);
    EXPECT_FALSE(firstTwo[0].Done);

    ContentValues renamed;
    renamed.Put("title", "renamed");
    EXPECT_EQ(db->Update("notes", renamed, std::string("_id >= ?"), std::vector<std::string>{"2"}), 2);
    EXPECT_EQ(db->Delete("notes", std::string("_id = 1"), std::nullopt), 1);

    try {
        db->Query<TaggedNote>("notes", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt);
        FAIL() << "a vector property was read";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()).rfind("unsupported property type std::vector<int", 0), 0u) << error.what();
    }
}

TEST_F(SQLiteTest, VersionChangesReachTheDefinition)
{
    {
        NotesDatabase first(1);
        first.GetWritableDatabase();
        first.Close();
    }
    NotesDatabase second(2);
    auto db = second.GetReadableDatabase();
    EXPECT_EQ(second.Created, 0);
    EXPECT_EQ(second.Upgrades, (std::vector<std::pair<int, int>>{{1, 2}}));
    ContentValues values;
    values.Put("color", "red");
    EXPECT_EQ(db->Insert("notes", values), 1);
}

} // namespace
} // namespace dirudu::testing
