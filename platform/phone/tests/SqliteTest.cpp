/*
 * Tests the phone's Java SQLite classes through the open helper that the app uses. Helper names a
 * database and a version, and asking it for the database makes the phone call the listener:
 * onCreate for a new file, onUpgrade or onDowngrade when the stored version differs. The listener
 * built here creates the notes table that Values fills. Helpers within one test share notes.db, so
 * the order in which versions are opened matters, while the fresh folder per test means that each
 * test starts without it.
 */
#include "PhoneTestSupport.h"

namespace phone::test {
namespace {

class SqliteTest : public PhoneTest {
 protected:
  // An open listener that creates a table on create and adds a column on upgrade.
  std::shared_ptr<RecordingProxy> Listener() {
    auto listener = std::make_shared<RecordingProxy>("ai.zelvo.android.toolkitsproxy.SQLiteOpenListener");
    // Runs inside Invoke before the call is recorded, with the database as the first argument.
    // Methods other than these two, such as onDowngrade, are recorded but change nothing.
    listener->OnCall([](const std::string& method, const JavaArgs& args) {
      JavaObject db(args[0].AsRef());
      if (method == "onCreate") db.Call("execSQL", "CREATE TABLE notes (_id INTEGER PRIMARY KEY, title TEXT, size INTEGER)");
      if (method == "onUpgrade") db.Call("execSQL", "ALTER TABLE notes ADD COLUMN done INTEGER DEFAULT 0");
    });
    return listener;
  }
  // Constructing the helper does not run the listener; that happens when a database is asked of
  // it.
  JavaObject Helper(int version, const std::shared_ptr<RecordingProxy>& listener) {
    return JavaObject::New("ai.zelvo.android.toolkitsproxy.SQLiteOpenHelperW", Activity(), "notes.db", version, listener);
  }
  JavaObject Values(const std::string& title, int size) {
    JavaClass helper("ai.zelvo.android.toolkitsproxy.ContentValuesHelper");
    JavaObject values = helper.CallStatic<JavaObject>("newContentValues");
    values.Call("put", "title", title);
    // The text goes in through the object's own put, the integer through the helper class's static
    // putInt, which takes the values object as its first argument.
    helper.CallStatic("putInt", values, "size", size);
    return values;
  }
};

TEST_F(SqliteTest, CreatesOnAPhoneThreadThenReadsAndWrites) {
  auto listener = Listener();
  JavaObject helper = Helper(1, listener);
  JavaObject db = helper.Call<JavaObject>("getWritableDatabase");
  // Read without WaitFor: getWritableDatabase returns only after onCreate has finished, although
  // that ran on another thread.
  auto calls = listener->Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "onCreate");
  EXPECT_TRUE(calls[0].onPhoneThread);
  EXPECT_NE(calls[0].thread, std::this_thread::get_id());

  // insert answers the new row's id, which counts up from 1 in an empty table; update and delete
  // below answer the number of rows they touched.
  EXPECT_EQ(db.Call<std::int64_t>("insert", "notes", nullptr, Values("a", 1)), 1);
  EXPECT_EQ(db.Call<std::int64_t>("insert", "notes", nullptr, Values("b", 2)), 2);
  EXPECT_EQ(db.Call<std::int32_t>("update", "notes", Values("b2", 20), "_id = ?", std::vector<std::string>{"2"}), 1);
  // The rows now have sizes 1 and 20, so size > 5 leaves b2. The bound "5" is text, but SQLite
  // compares it as a number because the column is INTEGER. Null for the columns means all of them
  // in table order, which makes title index 1 and size index 2.
  JavaObject cursor = db.Call<JavaObject>("query", "notes", nullptr, "size > ?", std::vector<std::string>{"5"}, nullptr,
                                          nullptr, "_id DESC", "1");
  ASSERT_TRUE(cursor.Call<bool>("moveToNext"));
  EXPECT_EQ(cursor.Call<std::string>("getString", 1), "b2");
  EXPECT_EQ(cursor.Call<std::int64_t>("getLong", 2), 20);
  EXPECT_FALSE(cursor.Call<bool>("moveToNext"));
  EXPECT_EQ(db.Call<std::int32_t>("delete", "notes", "_id = ?", std::vector<std::string>{"1"}), 1);
  // One of the two rows was deleted just before, so an unfiltered query counts 1.
  EXPECT_EQ(db.Call<JavaObject>("query", "notes", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
                .Call<std::int32_t>("getCount"),
            1);
  // The same helper answers the same database without calling the listener again.
  EXPECT_EQ(helper.Call<JavaObject>("getReadableDatabase"), db);
  EXPECT_EQ(listener->Calls().size(), 1u);
}

TEST_F(SqliteTest, UpgradesAndDowngradesByVersion) {
  auto first = Listener();
  // Leaves notes.db at version 1 with one row, the starting point for both later openings.
  Helper(1, first).Call<JavaObject>("getWritableDatabase").Call<std::int64_t>("insert", "notes", nullptr, Values("kept", 3));
  auto second = Listener();
  JavaObject db = Helper(3, second).Call<JavaObject>("getWritableDatabase");
  ASSERT_EQ(second->Calls().size(), 1u);
  EXPECT_EQ(second->Calls()[0].method, "onUpgrade");
  // Argument 0 is the database, then come the old and the new version. Going from 1 to 3 is one
  // onUpgrade call, not one per step.
  EXPECT_EQ(second->Calls()[0].args[1].AsInt(), 1);
  EXPECT_EQ(second->Calls()[0].args[2].AsInt(), 3);
  EXPECT_EQ(db.Call<std::int32_t>("getVersion"), 3);
  // Naming the done column makes the query depend on the ALTER TABLE having run, and the row found
  // shows that the upgrade kept the data.
  JavaObject cursor = db.Call<JavaObject>("query", "notes", std::vector<std::string>{"title", "done"}, nullptr, nullptr,
                                          nullptr, nullptr, nullptr);
  ASSERT_TRUE(cursor.Call<bool>("moveToNext"));
  EXPECT_EQ(cursor.Call<std::string>("getString", 0), "kept");

  auto third = Listener();
  // Version 2 is below the 3 stored by the step before, so this opening is a downgrade.
  Helper(2, third).Call<JavaObject>("getWritableDatabase");
  ASSERT_EQ(third->Calls().size(), 1u);
  EXPECT_EQ(third->Calls()[0].method, "onDowngrade");
}

TEST_F(SqliteTest, FailuresRaiseAndLeaveTheDatabaseWhole) {
  auto listener = Listener();
  JavaObject db = Helper(1, listener).Call<JavaObject>("getWritableDatabase");
  // This one row is the baseline: the count after the failures must still be 1.
  db.Call<std::int64_t>("insert", "notes", nullptr, Values("a", 1));
  EXPECT_EQ(JavaError([&] { db.Call("execSQL", "INSERT INTO nowhere VALUES (1)"); }),
            "android.database.sqlite.SQLiteException: no such table: nowhere (code 1 SQLITE_ERROR): , while compiling: "
            "INSERT INTO nowhere VALUES (1)");
  EXPECT_EQ(db.Call<std::int64_t>("insert", "nowhere", nullptr, Values("a", 1)), -1);  // logged, as Android does
  EXPECT_TRUE(phone().Log().Contains("Error inserting"));
  // The same failed insert as above, but insertOrThrow raises the error where insert logs it and
  // answers -1.
  EXPECT_THAT(JavaError([&] { db.Call<std::int64_t>("insertOrThrow", "nowhere", nullptr, Values("a", 1)); }),
              ::testing::HasSubstr("no such table: nowhere"));
  // The limit arrives as text and is refused before any of it runs as SQL; the count further down
  // confirms that the table is still there.
  EXPECT_EQ(JavaError([&] { db.Call<JavaObject>("query", "notes", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "1; DROP TABLE notes"); }),
            "java.lang.IllegalArgumentException: invalid LIMIT clauses:1; DROP TABLE notes");
  // Raised by the constructor itself, before a database is asked for.
  EXPECT_EQ(JavaError([&] { JavaObject::New("ai.zelvo.android.toolkitsproxy.SQLiteOpenHelperW", Activity(), "../x.db", 1, listener); }),
            "java.lang.IllegalArgumentException: File ../x.db contains a path separator");
  EXPECT_EQ(db.Call<JavaObject>("query", "notes", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
                .Call<std::int32_t>("getCount"),
            1);

  // A listener that fails while creating leaves no half-made database: the next open creates it again.
  auto failing = std::make_shared<RecordingProxy>("ai.zelvo.android.toolkitsproxy.SQLiteOpenListener");
  // The table is created first and the exception thrown after it, so the failure comes with work
  // already done. It leaves Invoke before the call is recorded, and it reaches the caller of
  // getWritableDatabase with its text unchanged.
  failing->OnCall([](const std::string&, const JavaArgs& args) {
    JavaObject(args[0].AsRef()).Call("execSQL", "CREATE TABLE t (a)");
    throw JavaException::IllegalState("cannot create");
  });
  JavaObject broken = JavaObject::New("ai.zelvo.android.toolkitsproxy.SQLiteOpenHelperW", Activity(), "broken.db", 1, failing);
  EXPECT_EQ(JavaError([&] { broken.Call<JavaObject>("getWritableDatabase"); }),
            "java.lang.IllegalStateException: cannot create");
  auto good = Listener();
  JavaObject::New("ai.zelvo.android.toolkitsproxy.SQLiteOpenHelperW", Activity(), "broken.db", 1, good)
      .Call<JavaObject>("getWritableDatabase");
  // onCreate on the second opening shows that the failed one was not taken for a finished database
  // at version 1; in that case the listener would not be called at all.
  ASSERT_EQ(good->Calls().size(), 1u);
  EXPECT_EQ(good->Calls()[0].method, "onCreate");
}

}  // namespace
}  // namespace phone::test
