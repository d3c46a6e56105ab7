/*
 * Exercises the phone's content resolver from the Java side: queries, inserts, updates and deletes
 * go through the calls an Android app would make, and the tests check rows, change notifications
 * and error texts. The fixture's helpers build values, read a cursor into a map and register an
 * observer whose calls a recording listener keeps. Notifications and query handler results arrive
 * on other threads, so a test waits for a number of calls, or syncs the phone, before it reads
 * what was recorded. Two tests restart the phone to show that rows come back from storage without
 * being added twice.
 */
#include "PhoneTestSupport.h"
#include "phone/PhoneControl.h"

namespace phone::test {
namespace {

// Names the whole table; a single row is addressed as this URI followed by a slash and the row's
// id.
constexpr const char* kSettings = "content://ai.zelvo.dirudu.universal/settings";
const std::vector<std::string> kNoArgs;

// Adds content helpers to the phone fixture. Observe stores its adapter in m_Adapters, and tests
// that unregister take it from the back of that list.
class ContentTest : public PhoneTest {
 protected:
  // Only the keys given end up in the values, so an update built from just "value" leaves the
  // row's name as it was.
  JavaObject Values(std::map<std::string, std::string> strings, std::map<std::string, int> ints = {}) {
    JavaClass helper("ai.zelvo.android.toolkitsproxy.ContentValuesHelper");
    JavaObject values = helper.CallStatic<JavaObject>("newContentValues");
    for (const auto& [k, v] : strings) values.Call("put", k, v);
    for (const auto& [k, v] : ints) helper.CallStatic("putInt", values, k, v);
    return values;
  }
  // The null projection asks for all columns and the null sort order leaves the order open. A null
  // selection takes all rows the URI covers; args fill the question marks of the selection in
  // order.
  JavaObject Query(const std::string& uri, JavaValue selection = nullptr, JavaValue args = nullptr) {
    return Resolver().Call<JavaObject>("query", Uri(uri), nullptr, selection, args, nullptr);
  }
  // name → value of every row the cursor holds.
  static std::map<std::string, std::string> Rows(JavaObject cursor) {
    // Keyed by name, so two rows of the same name would collapse into one; the settings table
    // prevents that with its UNIQUE constraint on name.
    std::map<std::string, std::string> rows;
    int name = cursor.Call<std::int32_t>("getColumnIndexOrThrow", "name");
    int value = cursor.Call<std::int32_t>("getColumnIndexOrThrow", "value");
    // A fresh cursor stands before its first row, so the first moveToNext lands on row 0. A cursor
    // that was already advanced would lose the rows it has passed.
    while (cursor.Call<bool>("moveToNext"))
      rows[cursor.Call<std::string>("getString", name)] = cursor.Call<std::string>("getString", value);
    // The cursor is spent after this: check its count or position before handing it to Rows.
    cursor.Call("close");
    return rows;
  }
  // Wires listener, adapter and resolver together, in that order, so the adapter already has its
  // listener when the first change can arrive. The caller gets the listener to inspect; the
  // adapter stays in m_Adapters.
  std::shared_ptr<RecordingProxy> Observe(const std::string& uri, bool descendants) {
    auto listener = std::make_shared<RecordingProxy>("ai.zelvo.android.toolkitsproxy.ContentObserverListener");
    JavaObject adapter = JavaObject::New("ai.zelvo.android.toolkitsproxy.ContentObserverAdapter",
                                         JavaObject::New("android.os.Handler"));
    adapter.Call("setContentObserverListener", Activity(), listener);
    Resolver().Call("registerContentObserver", Uri(uri), descendants, adapter);
    m_Adapters.push_back(adapter);
    return listener;
  }
  // In order of registration, so back() belongs to the latest Observe call.
  std::vector<JavaObject> m_Adapters;
};

TEST_F(ContentTest, CompanionSettingsComeFromTheSeed) {
  auto rows = Rows(Query(kSettings));
  EXPECT_EQ(rows.at("Language"), "en");
  EXPECT_EQ(rows.at("FollowMode"), "0");
  EXPECT_GT(rows.size(), 20u);
}

// Takes one row through insert, update and delete while two observers watch the same table, one
// with descendants and one without.
TEST_F(ContentTest, ProviderRoundTripNotifiesObserversWithDescendants) {
  auto withDescendants = Observe(kSettings, true);
  auto exactOnly = Observe(kSettings, false);

  // Insert answers with the new row's URI, which the later steps use to read and delete exactly
  // this row.
  JavaObject row = Resolver().Call<JavaObject>("insert", Uri(kSettings), Values({{"name", "Theme"}, {"value", "dark"}}));
  std::string rowUri = row.Call<std::string>("toString");
  EXPECT_THAT(rowUri, ::testing::StartsWith(std::string(kSettings) + "/"));

  JavaObject cursor = Query(kSettings, "name = ?", std::vector<std::string>{"Theme"});
  EXPECT_EQ(cursor.Call<std::int32_t>("getCount"), 1);
  EXPECT_EQ(cursor.Call<std::int32_t>("getPosition"), -1);  // before the first row
  EXPECT_EQ(Rows(cursor), (std::map<std::string, std::string>{{"Theme", "dark"}}));

  EXPECT_EQ(Resolver().Call<std::int32_t>("update", Uri(kSettings), Values({{"value", "light"}}), "name = ?",
                                          std::vector<std::string>{"Theme"}),
            1);
  // The row URI selects by id without a selection, and the name is still "Theme" because the
  // update carried only the value.
  EXPECT_EQ(Rows(Query(rowUri)).at("Theme"), "light");
  EXPECT_EQ(Resolver().Call<std::int32_t>("delete", Uri(rowUri), nullptr, nullptr), 1);
  EXPECT_EQ(Query(kSettings, "name = 'Theme'").Call<std::int32_t>("getCount"), 0);

  // Each change notified the row's URI; only the observer with descendants hears of rows.
  ASSERT_TRUE(withDescendants->WaitFor(3));
  // WaitFor returns once three calls exist; the sync lets a surplus one arrive too, so the exact
  // count and the other observer's silence mean something.
  ASSERT_TRUE(phone().Sync());
  auto calls = withDescendants->Calls();
  ASSERT_EQ(calls.size(), 3u);
  for (const auto& call : calls) {
    EXPECT_EQ(call.method, "onChange");
    ASSERT_EQ(call.args.size(), 2u);
    // The first argument is Android's selfChange flag, the second the URI that changed. The update
    // named the table and a where clause, yet it too reports the row's URI.
    EXPECT_FALSE(call.args[0].AsBool());
    EXPECT_EQ(JavaObject(call.args[1].AsRef()).Call<std::string>("toString"), rowUri);
    EXPECT_TRUE(call.onPhoneThread);
  }
  EXPECT_TRUE(exactOnly->Calls().empty());

  // A change of the table itself reaches both.
  Resolver().Call("notifyChange", Uri(kSettings), nullptr);
  ASSERT_TRUE(exactOnly->WaitFor(1));
  ASSERT_TRUE(withDescendants->WaitFor(4));
}

TEST_F(ContentTest, AnObserverHearsItsUriItsDescendantsWhenAskedAndItsAncestors) {
  const std::string table = kSettings;
  const std::string authority = "content://ai.zelvo.dirudu.universal";
  // One registration, one notified URI and whether the two should meet.
  struct Case {
    std::string observed;
    bool descendants;
    std::string changed;
    bool notified;
  };
  // An equal URI matches, and so does a change above the observed one, whatever the flag. A change
  // below it matches only with descendants. Paths compare by whole segments: "settingss" starts
  // with "settings" as text but is a different table, so it must not match.
  const Case cases[] = {
      {table, false, table, true},
      {table, true, table, true},
      {table, false, table + "/5", false},
      {table, true, table + "/5", true},
      {table, true, table + "/5/name", true},
      {table + "/5", false, table, true},  // a change of the whole table reaches its rows
      {table + "/5", false, table + "/6", false},
      {table + "/5", true, table + "/6", false},
      {table, true, table + "s", false},  // another table whose name begins the same
      {table, true, authority + "/other", false},
      {table, true, "content://ai.zelvo.other/settings", false},
      {authority, true, table + "/5", true},
      {authority, false, table, false},
  };
  for (const Case& c : cases) {
    auto listener = Observe(c.observed, c.descendants);
    Resolver().Call("notifyChange", Uri(c.changed), nullptr);
    // Cases that expect silence have no call to wait for, so the sync marks the point after which
    // the count is final.
    ASSERT_TRUE(phone().Sync());
    EXPECT_EQ(listener->Calls().size(), c.notified ? 1u : 0u)
        << c.observed << (c.descendants ? " and below" : "") << " told of " << c.changed;
    // Removes this round's observer, so that the next round notifies with only its own registered.
    Resolver().Call("unregisterContentObserver", m_Adapters.back());
  }
}

TEST_F(ContentTest, UnregisteredObserversHearNothing) {
  auto listener = Observe(kSettings, true);
  // The setting is then changed through the phone's control, and the query at the end shows that
  // the change did happen, so the listener's silence is not down to a change that never took
  // place.
  Resolver().Call("unregisterContentObserver", m_Adapters.back());
  phone().Control().SetCompanionSetting("Language", "ja");
  ASSERT_TRUE(phone().Sync());
  EXPECT_TRUE(listener->Calls().empty());
  EXPECT_EQ(Rows(Query(kSettings, "name = 'Language'")).at("Language"), "ja");
}

TEST_F(ContentTest, SqlErrorsBecomeAndroidFailuresAndCommittedRowsStay) {
  // The duplicate name case below needs this row to collide with.
  Resolver().Call<JavaObject>("insert", Uri(kSettings), Values({{"name", "Kept"}, {"value", "1"}}));
  // Each call is wrapped in a function so that it runs inside JavaError, which turns the Java
  // exception into text. The texts are compared whole, class name included. The one for the bad
  // update quotes a SELECT of _id: the matching rows are looked up first, so a broken where clause
  // fails there.
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string error;
  } cases[] = {
      {"bad selection", [&] { Query(kSettings, "nosuchcolumn = 1"); },
       "android.database.sqlite.SQLiteException: no such column: nosuchcolumn (code 1 SQLITE_ERROR): , while "
       "compiling: SELECT * FROM \"settings\" WHERE nosuchcolumn = 1"},
      {"duplicate name",
       [&] { Resolver().Call<JavaObject>("insert", Uri(kSettings), Values({{"name", "Kept"}, {"value", "2"}})); },
       "android.database.sqlite.SQLiteConstraintException: UNIQUE constraint failed: settings.name (code 2067 "
       "SQLITE_CONSTRAINT)"},
      {"unknown column", [&] { Resolver().Call<JavaObject>("insert", Uri(kSettings), Values({{"colour", "red"}})); },
       "java.lang.IllegalArgumentException: Invalid column colour"},
      {"unknown table", [&] { Query("content://ai.zelvo.dirudu.universal/secrets"); },
       "java.lang.IllegalArgumentException: Unknown URI content://ai.zelvo.dirudu.universal/secrets"},
      {"update with a bad where",
       [&] { Resolver().Call<std::int32_t>("update", Uri(kSettings), Values({{"value", "x"}}), "name = ", nullptr); },
       "android.database.sqlite.SQLiteException: incomplete input (code 1 SQLITE_ERROR): , while compiling: SELECT "
       "_id FROM \"settings\" WHERE name = "},
      {"unknown provider",
       [&] { Resolver().Call<JavaObject>("insert", Uri("content://com.example.none/x"), Values({})); },
       "java.lang.IllegalArgumentException: Unknown URL content://com.example.none/x"},
  };
  for (const auto& c : cases) EXPECT_EQ(JavaError(c.call), c.error) << c.what;

  // A query of an authority nobody provides answers null, as Android does.
  EXPECT_TRUE(Query("content://com.example.none/x").IsNull());
  // Still "1": the refused insert of "2" did not replace the stored value, and the restart shows
  // that the row was kept on disk.
  EXPECT_EQ(Rows(Query(kSettings, "name = 'Kept'")).at("Kept"), "1");
  Restart();
  EXPECT_EQ(Rows(Query(kSettings, "name = 'Kept'")).at("Kept"), "1");
}

// Starts four operations without waiting in between and expects their completions in the order
// they were started, which the indexes into calls rely on.
TEST_F(ContentTest, QueryHandlerEchoesTokensAndCompletesOnAPhoneThread) {
  auto listener = std::make_shared<RecordingProxy>("ai.zelvo.android.toolkitsproxy.ContentQueryListener");
  JavaObject handler = JavaObject::New("ai.zelvo.android.toolkitsproxy.ContentQueryHandler", Resolver());
  handler.Call("setContentQueryListener", Activity(), listener);

  handler.Call("startQuery", 7, nullptr, Uri(kSettings), nullptr, "name = ?", std::vector<std::string>{"Language"}, nullptr);
  handler.Call("startInsert", 8, "cookie", Uri(kSettings), Values({{"name", "Extra"}, {"value", "x"}}));
  // Targets the row that the insert just before it creates, so its count of 1 below also shows
  // that the operations ran in order.
  handler.Call("startUpdate", 9, nullptr, Uri(kSettings), Values({{"value", "y"}}), "name = ?",
               std::vector<std::string>{"Extra"});
  handler.Call("startQuery", 10, nullptr, Uri(kSettings), nullptr, "broken ==", nullptr, nullptr);
  ASSERT_TRUE(listener->WaitFor(4));
  auto calls = listener->Calls();

  EXPECT_EQ(calls[0].method, "onQueryComplete");
  EXPECT_EQ(calls[0].args[0].AsInt(), 7);
  EXPECT_NE(calls[0].thread, std::this_thread::get_id());
  // Positions differ by callback: the query has its cursor at index 1, while the insert has its
  // cookie there and its row URI at index 2, where the update has its count.
  JavaObject cursor(calls[0].args[1].AsRef());
  EXPECT_EQ(Rows(cursor), (std::map<std::string, std::string>{{"Language", "en"}}));

  EXPECT_EQ(calls[1].method, "onInsertComplete");
  EXPECT_EQ(calls[1].args[0].AsInt(), 8);
  EXPECT_EQ(calls[1].args[1].AsString(), "cookie");
  EXPECT_THAT(JavaObject(calls[1].args[2].AsRef()).Call<std::string>("toString"), ::testing::StartsWith(kSettings));

  EXPECT_EQ(calls[2].method, "onUpdateComplete");
  EXPECT_EQ(calls[2].args[0].AsInt(), 9);
  EXPECT_EQ(calls[2].args[2].AsInt(), 1);

  // A failing query completes with no cursor; the failure is logged.
  EXPECT_EQ(calls[3].args[0].AsInt(), 10);
  EXPECT_TRUE(calls[3].args[1].IsNull());
  EXPECT_TRUE(phone().Log().Contains("Exception thrown during handling EVENT_ARG_QUERY"));
}

TEST_F(ContentTest, CursorReadsTypedValues) {
  Resolver().Call<JavaObject>("insert", Uri(kSettings), Values({{"name", "Number"}, {"value", "12.5"}}));
  JavaObject cursor = Query(kSettings, "name = 'Number'");
  // The cursor has a row but still stands at -1, so reading before moveToNext fails.
  EXPECT_EQ(JavaError([&] { cursor.Call<std::string>("getString", 1); }),
            "android.database.CursorIndexOutOfBoundsException: Index -1 requested, with a size of 1");
  ASSERT_TRUE(cursor.Call<bool>("moveToNext"));
  int value = cursor.Call<std::int32_t>("getColumnIndex", "value");
  EXPECT_EQ(cursor.Call<std::string>("getColumnName", value), "value");
  // The value was stored as the text "12.5" and is converted on reading; getInt drops the fraction
  // and gives 12. Since 12.5 is exact in binary, the float and double can be compared for
  // equality.
  EXPECT_EQ(cursor.Call<double>("getDouble", value), 12.5);
  EXPECT_EQ(cursor.Call<float>("getFloat", value), 12.5f);
  EXPECT_EQ(cursor.Call<std::int32_t>("getInt", value), 12);
  EXPECT_GT(cursor.Call<std::int32_t>("getInt", 0), 0);
  EXPECT_EQ(cursor.Call<std::vector<std::string>>("getColumnNames"), (std::vector<std::string>{"_id", "name", "value"}));
  // For an absent column getColumnIndex answers -1, where getColumnIndexOrThrow fails and lists
  // the columns there are.
  EXPECT_EQ(cursor.Call<std::int32_t>("getColumnIndex", "other"), -1);
  EXPECT_EQ(JavaError([&] { cursor.Call<std::int32_t>("getColumnIndexOrThrow", "other"); }),
            "java.lang.IllegalArgumentException: column 'other' does not exist. Available columns: [_id, name, value]");
  EXPECT_FALSE(cursor.Call<bool>("moveToNext"));
  cursor.Call("close");
  EXPECT_EQ(JavaError([&] { cursor.Call<std::int32_t>("getCount"); }),
            "android.database.StaleDataException: Attempting to access a closed CursorWindow.");
}

TEST_F(ContentTest, MediaStoreListsTheGalleryAndOpensItsFiles) {
  JavaObject uri = JavaClass("android.provider.MediaStore$Images$Media").GetStatic<JavaObject>("EXTERNAL_CONTENT_URI");
  EXPECT_EQ(uri.Call<std::string>("toString"), "content://media/external/images/media");
  // Sorted by _id, so the first row read below is a fixed one, the image with the lowest id.
  JavaObject cursor = Resolver().Call<JavaObject>("query", uri, nullptr, "_id > ?", std::vector<std::string>{"0"}, "_id");
  ASSERT_EQ(cursor.Call<std::int32_t>("getCount"), 9);
  ASSERT_TRUE(cursor.Call<bool>("moveToNext"));
  std::int32_t id = cursor.Call<std::int32_t>("getInt", cursor.Call<std::int32_t>("getColumnIndex", "_id"));
  std::string data = cursor.Call<std::string>("getString", cursor.Call<std::int32_t>("getColumnIndex", "_data"));
  EXPECT_THAT(data, ::testing::EndsWith("gallery/Camera/IMG_20260101_090000.jpg"));
  EXPECT_EQ(cursor.Call<std::string>("getString", cursor.Call<std::int32_t>("getColumnIndex", "mime_type")), "image/jpeg");

  // The collection URI plus the id opens the image; the bytes available must equal the size of the
  // file that the row's _data column points to.
  JavaObject stream = Resolver().Call<JavaObject>("openInputStream", Uri(uri.Call<std::string>("toString") + "/" + std::to_string(id)));
  EXPECT_EQ(stream.Call<std::int32_t>("available"), static_cast<std::int32_t>(std::filesystem::file_size(data)));
  EXPECT_THAT(JavaError([&] { Resolver().Call<JavaObject>("openInputStream", Uri("content://media/external/images/media/999")); }),
              ::testing::StartsWith("java.io.FileNotFoundException"));

  // A second start finds the same rows: the scan adds only what is new.
  Restart();
  EXPECT_EQ(Resolver().Call<JavaObject>("query", Uri("content://media/external/images/media"), nullptr, nullptr, nullptr,
                                        nullptr).Call<std::int32_t>("getCount"),
            9);
}

}  // namespace
}  // namespace phone::test
