#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/android/natives/ContentValues.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeContentResolver.h"
#include "foundation/android/natives/NativeContentValues.h"
#include "foundation/android/natives/NativeCursor.h"
#include "foundation/android/natives/NativeIntent.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/tests/android/BridgeTestSupport.h"
#include "foundation/tests/android/TestRows.h"
#include "phone/JavaException.h"

namespace dirudu::testing {
namespace {


// A 64-bit width, which the content-provider reader does not know.
struct LongWidthRow {
    static constexpr const char* RowClassName = "LongWidthRow";
    int64_t Width = 0;

    static void DescribeRow(RowBuilder<LongWidthRow>& row) { row.Property("Width", &LongWidthRow::Width); }
};

std::string ErrorText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

class NativeWrapperTest : public PhoneFixture {
protected:
    void InsertPhoto(const std::string& uri, const std::string& name, int visible, int width)
    {
        ContentValues values;
        values.Put("_display_name", name);
        values.Put("visible", visible);
        values.Put("width", width);
        values.Put("extra", "not mapped");
        ASSERT_FALSE(NativeActivity::GetContentResolver().Insert(uri, values).IsNull());
    }
};

TEST_F(NativeWrapperTest, UriActivityAndIntent)
{
    EXPECT_FALSE(NativeUri::Create(phone::JavaObject()).has_value());
    NativeUri uri("content://media/external/images/media/7");
    EXPECT_EQ(uri.ToString(), "content://media/external/images/media/7");
    EXPECT_EQ(uri.GetScheme(), "content");
    EXPECT_EQ(uri.GetLastPathSegment(), "7");
    ASSERT_TRUE(NativeUri::Create(uri.NativeObject()).has_value());

    EXPECT_EQ(NativeActivity::GetPackageName(), "ai.zelvo.dirudu.space");
    NativeIntent intent = NativeActivity::GetIntent();
    EXPECT_EQ(intent.GetStringExtra("trigger"), "launcher");
    EXPECT_EQ(intent.GetStringExtra("absent"), std::nullopt);
    EXPECT_EQ(intent.GetIntExtra("absent"), 0);

    // The activity is fetched once per running phone.
    phone::JavaObject first = NativeActivity::CurrentActivity();
    EXPECT_EQ(NativeActivity::CurrentActivity(), first);
    StartPhone();
    phone::JavaObject second = NativeActivity::CurrentActivity();
    EXPECT_NE(second, first);
    EXPECT_EQ(NativeActivity::GetPackageName(), "ai.zelvo.dirudu.space");
}

TEST_F(NativeWrapperTest, ContentValuesFromRows)
{
    SettingRow setting{7, "Language", "en"};
    NativeContentValues values =
        NativeContentValues::Create(setting, TableDefinition::Of<SettingRow>(), std::vector<std::string>{"_id"});
    EXPECT_EQ(values.Size(), 2);
    EXPECT_FALSE(values.NativeObject().Call<bool>("containsKey", "_id"));
    EXPECT_EQ(values.NativeObject().Call<std::string>("getAsString", "name"), "Language");

    NativeContentValues all = NativeContentValues::Create(setting, TableDefinition::Of<SettingRow>());
    EXPECT_EQ(all.NativeObject().Call<std::string>("getAsString", "_id"), "7");

    // Only 32-bit integers and texts are written.
    EXPECT_EQ(ErrorText([] { NativeContentValues::Create(WideRow{}, TableDefinition::Of<WideRow>()); }),
              "not supported property type int64_t");
    EXPECT_EQ(ErrorText([] { NativeContentValues::Create(PhotoRow{}, TableDefinition::Of<PhotoRow>()); }),
              "not supported property type bool");

    // A definition of another class: its properties are missing on the item and skipped.
    NativeContentValues foreign = NativeContentValues::Create(setting, TableDefinition::Of<PhotoRow>());
    EXPECT_EQ(foreign.Size(), 0);
}

TEST_F(NativeWrapperTest, CursorRowsBecomeRecords)
{
    std::string uri = AddPhotoProvider();
    InsertPhoto(uri, "first", 2, 640);
    InsertPhoto(uri, "second", 0, 320);

    NativeContentResolver resolver = NativeActivity::GetContentResolver();
    auto cursor = resolver.Query(uri, std::nullopt, std::nullopt, std::nullopt, std::string("_id"));
    std::vector<GalleryRow> rows = cursor->ToList<GalleryRow>(TableDefinition::Of<GalleryRow>());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 1);
    EXPECT_EQ(rows[0].DisplayName, "first");
    EXPECT_TRUE(rows[0].Visible);
    EXPECT_EQ(rows[0].Width, 640);
    EXPECT_FALSE(rows[1].Visible);
    EXPECT_FALSE(cursor->MoveToNext()) << "the cursor is left at its end";

    auto none = resolver.Query(uri, std::nullopt, std::string("_id > 100"), std::nullopt, std::nullopt);
    EXPECT_TRUE(none->ToList<GalleryRow>(TableDefinition::Of<GalleryRow>()).empty());
    NativeCursor absent{phone::JavaObject()};
    EXPECT_TRUE(absent.ToList<GalleryRow>(TableDefinition::Of<GalleryRow>()).empty());

    auto wide = resolver.Query(uri, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(ErrorText([&] { wide->ToList<LongWidthRow>(TableDefinition::Of<LongWidthRow>()); }),
              "not supported property type int64_t");
}

TEST_F(NativeWrapperTest, CursorClosesOnce)
{
    std::string uri = AddPhotoProvider();
    InsertPhoto(uri, "only", 1, 1);
    NativeContentResolver resolver = NativeActivity::GetContentResolver();
    phone::JavaObject handle =
        resolver.NativeObject().Call<phone::JavaObject>("query", NativeUri::Parse(uri), nullptr, nullptr, nullptr, nullptr);

    NativeCursor cursor(handle);
    cursor.Dispose();
    EXPECT_TRUE(handle.Call<bool>("isClosed"));
    EXPECT_FALSE(cursor.HasNativeObject());
    cursor.Dispose();
    EXPECT_THROW(cursor.MoveToNext(), phone::JavaException);

    // A wrapper that goes out of scope closes its cursor too.
    phone::JavaObject other =
        resolver.NativeObject().Call<phone::JavaObject>("query", NativeUri::Parse(uri), nullptr, nullptr, nullptr, nullptr);
    { NativeCursor scoped(other); }
    EXPECT_TRUE(other.Call<bool>("isClosed"));
}

} // namespace
} // namespace dirudu::testing
