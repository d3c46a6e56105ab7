#include <fstream>

#include "PhoneTestSupport.h"
#include "engine/app/DeviceStorage.h"
#include "phone/app/FileUtil.h"
#include "phone/app/SharedStorage.h"

namespace phone::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCatalogue = "ZVResource/VideoResources/MultiScreenVideoConfig.xml";

class SharedStorageTest : public PhoneTest {
 protected:
  fs::path StorageFile(const std::string& relative) { return m_Folder / "storage" / "emulated" / "0" / relative; }
  fs::path SeedFile(const std::string& relative) {
    return phone().Options().assetsFolder / "storage" / "emulated" / "0" / relative;
  }
};

TEST_F(SharedStorageTest, TheAppsDevicePathsReachTheSeededStorageInThePhonesData) {
  ASSERT_TRUE(fs::is_regular_file(StorageFile(kCatalogue)));
  EXPECT_EQ(fs::file_size(StorageFile(kCatalogue)), fs::file_size(SeedFile(kCatalogue)));
  const std::optional<std::string> text = ReadFile(std::string(kSharedStoragePath) + kCatalogue);
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("<VideoList>"), std::string::npos);
  // A picture of the storage decodes through the bitmap helper by its device path.
  JavaObject bitmap = JavaClass("ai.zelvo.android.toolkitsproxy.BitmapHelper")
                          .CallStatic<JavaObject>("loadSampledBitmap",
                                                  std::string(kSharedStoragePath) +
                                                      "ZVResource/VideoResources/Thumbnails/Harbour.png",
                                                  0, 0);
  ASSERT_FALSE(bitmap.IsNull());
  EXPECT_EQ(bitmap.Call<std::int32_t>("getWidth"), 384);
  EXPECT_EQ(bitmap.Call<std::int32_t>("getHeight"), 216);

  m_Phone.reset();
  EXPECT_EQ(engine::DeviceStorage::Resolve("/storage/emulated/0/a"), "/storage/emulated/0/a")
      << "a stopped phone's storage is no longer mounted";
  Start();
}

TEST_F(SharedStorageTest, ARestartKeepsWhatTheStorageChangedAndRefreshesOlderCopies) {
  const fs::path catalogue = StorageFile(kCatalogue);
  const fs::path written = StorageFile("Download/notes.txt");
  fs::create_directories(written.parent_path());
  std::ofstream(written) << "kept";
  {
    std::ofstream(catalogue, std::ios::trunc) << "<VideoList/>";
  }
  // Newer than the seed: the wearer's own change stays.
  fs::last_write_time(catalogue, fs::last_write_time(SeedFile(kCatalogue)) + std::chrono::hours(1));
  Restart();
  EXPECT_EQ(ReadFile(catalogue).value_or(""), "<VideoList/>");
  EXPECT_EQ(ReadFile(written).value_or(""), "kept");

  // Older than the seed: a newer build's file replaces it.
  fs::last_write_time(catalogue, fs::last_write_time(SeedFile(kCatalogue)) - std::chrono::hours(1));
  Restart();
  EXPECT_EQ(fs::file_size(catalogue), fs::file_size(SeedFile(kCatalogue)));
}

}  // namespace
}  // namespace phone::test
