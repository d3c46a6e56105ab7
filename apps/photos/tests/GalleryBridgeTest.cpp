// The gallery bridge over the simulated phone, the picture-header reader and the desktop gallery.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "apps/photos/photo/IGalleryContentObserverListener.h"
#include "apps/photos/photo/ImageHelper.h"
#include "apps/photos/photo/MockGalleryContentObserver.h"
#include "apps/photos/photo/MockGalleryDataProvider.h"
#include "apps/photos/photo/NativeGalleryContentObserver.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "engine/host/Host.h"
#include "foundation/text/ArgumentException.h"
#include "home/frame/photos/PhotoInfo.h"
#include "phone/Phone.h"

namespace dirudu::photo {
namespace {

// Only makes up a path and creates nothing. The random suffix keeps runs that overlap from sharing
// a folder.
std::filesystem::path TemporaryFolder(const std::string& prefix) {
    std::random_device random;
    return std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
}

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
// cannot be opened gives an empty vector, so a comparison with expected bytes fails instead of
// throwing.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Change {
    bool selfChange;
    std::string uri;
    bool onMainThread;
};

// Keeps the calls in arrival order and notes whether each ran on the thread that built the
// listener. It must therefore be built on the main thread for onMainThread to mean what it says.
class RecordingListener : public IGalleryContentObserverListener {
public:
    void OnChange(bool selfChange, const std::string& uri) override {
        changes.push_back({selfChange, uri, std::this_thread::get_id() == m_Main});
    }
    std::vector<Change> changes;

private:
    std::thread::id m_Main = std::this_thread::get_id();
};

// Each test calls StartPhone itself, since it has to choose between the seeded and the empty
// gallery before the phone is built.
class GalleryBridgeTest : public ::testing::Test {
protected:
    void StartPhone(bool emptyGallery) {
        m_Folder = TemporaryFolder("gallery-bridge-");
        // A gallery copy that exists already is not seeded again.
        if (emptyGallery) std::filesystem::create_directories(m_Folder / "gallery");
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
        // The source is set on PhotoInfo itself, not on one record, so it outlasts this fixture
        // unless TearDown clears it. It gives the collection part of a record's Uri(), to which
        // the Id is added.
        PhotoInfo::SetCollectionUriSource([](PhotoType type) {
            return type == PhotoType::Video ? NativeGalleryDataProvider::VEDIO_EXTERNAL_CONTENT_URI()
                                            : NativeGalleryDataProvider::IMAGES_EXTERNAL_CONTENT_URI();
        });
    }
    // The phone goes before its data folder, so the files are not removed under a running phone.
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        PhotoInfo::SetCollectionUriSource(nullptr);
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    // The result points into the caller's vector: it holds only while that vector lives unchanged,
    // so a temporary list must not be passed. An unknown name gives null.
    const ImageInfo* Find(const std::vector<ImageInfo>& images, const std::string& name) {
        for (const ImageInfo& image : images)
            if (image.DisplayName == name) return &image;
        return nullptr;
    }

    engine::Host m_Host;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
};

// An existing but empty collection is an ordinary result: both queries give empty lists, not an
// error.
TEST_F(GalleryBridgeTest, AnEmptyGalleryGivesEmptyLists) {
    StartPhone(true);
    NativeGalleryDataProvider provider;
    EXPECT_TRUE(provider.GetImageInfos<ImageInfo>().empty());
    EXPECT_TRUE(provider.GetVideoInfos<VideoInfo>().empty());
}

TEST_F(GalleryBridgeTest, RecordsAreFilledByColumnNameAndLookedUpByTheirUri) {
    StartPhone(false);
    NativeGalleryDataProvider provider;
    const std::vector<ImageInfo> images = provider.GetImageInfos<ImageInfo>();
    ASSERT_EQ(images.size(), 9u);
    const ImageInfo* tokyo = Find(images, "IMG_20260612_164500.jpg");
    ASSERT_NE(tokyo, nullptr);
    EXPECT_EQ(tokyo->BucketDisplayName, "Travel");
    EXPECT_NE(tokyo->BucketId, 0);
    EXPECT_EQ(tokyo->StoredWidth, 640);
    EXPECT_EQ(tokyo->StoredHeight, 480);
    EXPECT_GT(tokyo->DateAdded, 0);
    EXPECT_EQ(tokyo->Data, (m_Folder / "gallery" / "Travel" / "IMG_20260612_164500.jpg").string());
    // Ties the record's own Uri() to the provider's collection address, which the lookups below
    // depend on.
    EXPECT_EQ(tokyo->Uri(), NativeGalleryDataProvider::IMAGES_EXTERNAL_CONTENT_URI() + "/" + std::to_string(tokyo->Id));
    EXPECT_EQ(tokyo->PhotoType, PhotoType::Image);

    const std::optional<ImageInfo> again = provider.GetImageInfo<ImageInfo>(tokyo->Uri());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Data, tokyo->Data);
    // The address ends in the Id, so an added 0 makes another well-formed one: 12 would become
    // 120. A lookup that matched by prefix would wrongly find the picture.
    EXPECT_FALSE(provider.GetImageInfo<ImageInfo>(tokyo->Uri() + "0"));
    EXPECT_FALSE(provider.GetVideoInfo<VideoInfo>(tokyo->Uri())) << "an image is no video";

    const std::vector<VideoInfo> videos = provider.GetVideoInfos<VideoInfo>();
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0].Album, "Camera");
    EXPECT_GT(videos[0].Duration, 0);
    EXPECT_EQ(videos[0].PhotoType, PhotoType::Video);
    EXPECT_TRUE(videos[0].Uri().starts_with(NativeGalleryDataProvider::VEDIO_EXTERNAL_CONTENT_URI() + "/"));
    EXPECT_TRUE(provider.GetVideoInfo<VideoInfo>(videos[0].Uri()));
    // The text is compared whole, so its uneven separators count as well: there is no space after
    // the commas before Duration and Album.
    EXPECT_EQ(videos[0].ToString(), "Id = " + std::to_string(videos[0].Id) + ", BucketId = " +
                                        std::to_string(videos[0].BucketId) + ", BucketDisplayName = Camera, DisplayName = " +
                                        videos[0].DisplayName + ", Data = " + videos[0].Data + ",Duration = " +
                                        std::to_string(videos[0].Duration) + ",Album = Camera, Uri = " + videos[0].Uri());

    // Order matters in this comparison: the general columns come first, and the video's duration
    // and album follow them.
    const std::vector<const RowProperty*> marked = NativeGalleryDataProvider::CollectPropertyInterests<VideoInfo>();
    std::vector<std::string> columns;
    for (const RowProperty* property : marked) columns.push_back(property->Attribute->PropertyName());
    EXPECT_EQ(columns, (std::vector<std::string>{"_id", "bucket_id", "bucket_display_name", "_display_name", "_data",
                                                 "width", "height", "date_added", "date_modified", "duration", "album"}));
}

TEST_F(GalleryBridgeTest, PositionsAndAddressesComeFromThePhoneAndAreAbsentWhereItKnowsNone) {
    StartPhone(false);
    NativeGalleryDataProvider provider;
    const std::vector<ImageInfo> images = provider.GetImageInfos<ImageInfo>();
    // Starting values that are not zero show up a failed call that clears the output as well as
    // one that writes a position.
    std::array<float, 2> output{7.0f, 8.0f};
    EXPECT_FALSE(provider.GetLatLong(Find(images, "IMG_20260101_090000.jpg")->Uri(), output));
    EXPECT_EQ(output, (std::array<float, 2>{7.0f, 8.0f})) << "untouched without a position";

    ASSERT_TRUE(provider.GetLatLong(Find(images, "IMG_20260612_164500.jpg")->Uri(), output));
    EXPECT_NEAR(output[0], 35.6586f, 1e-4) << "latitude first";
    EXPECT_NEAR(output[1], 139.7454f, 1e-4);
    // The two numbers just read are passed on in the same order, so swapped coordinates would fail
    // here as well as in the checks above.
    const std::optional<NativeAddress> address = provider.GetAddress(output[0], output[1], "en-US");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->GetLocality(), "Tokyo");
    EXPECT_EQ(address->GetCountryName(), "Japan");
    EXPECT_FALSE(provider.GetAddress(0.0f, -30.0f, "en-US")) << "mid-ocean has no address";
}

// One observer is registered for both collections, yet an image insert must reach its listener
// once. The inserts run back to back before any frame, so the test also shows that two pending
// changes are not merged into one.
TEST_F(GalleryBridgeTest, TwoInsertsReachTheListenerAsTwoMainThreadCallsInOrder) {
    StartPhone(false);
    NativeGalleryDataProvider provider;
    // Declared before the observer, which is given its address, and so destroyed after it.
    RecordingListener listener;
    NativeGalleryContentObserver observer;
    observer.SetContentObserverListener(&listener);
    provider.RegisterImagesObserver(observer);
    provider.RegisterVideosObserver(observer);

    const auto seed = m_Phone->Options().assetsFolder / "gallery" / "Screenshots" / "Screenshot_20260702_093000.png";
    provider.InsertImage(ReadFile(seed), "Shot_1.png", "Shots");
    provider.InsertImage(ReadFile(seed), "Shot_2.png", "Shots");
    // Each round lets the phone catch up and then runs a frame in which the main thread can take
    // the calls. The limit of 50 turns a lost notification into a failed count below instead of an
    // endless loop.
    for (int frame = 0; frame < 50 && listener.changes.size() < 2; ++frame) {
        ASSERT_TRUE(m_Phone->Sync());
        m_Host.RunFrames(1);
    }
    const std::vector<ImageInfo> images = provider.GetImageInfos<ImageInfo>();
    // Has to be an ASSERT, since the checks below index both entries.
    ASSERT_EQ(listener.changes.size(), 2u);
    ASSERT_NE(Find(images, "Shot_1.png"), nullptr);
    EXPECT_EQ(Find(images, "Shot_1.png")->BucketDisplayName, "Shots");
    EXPECT_EQ(listener.changes[0].uri, Find(images, "Shot_1.png")->Uri());
    EXPECT_EQ(listener.changes[1].uri, Find(images, "Shot_2.png")->Uri());
    EXPECT_TRUE(listener.changes[0].onMainThread);
    EXPECT_TRUE(listener.changes[1].onMainThread);

    provider.UnregisterObserver(observer);
    // The insert itself must succeed for the silence to mean anything; the last check proves it by
    // finding three videos where the seeded gallery has two.
    provider.InsertVideo((m_Phone->Options().assetsFolder / "gallery" / "Camera" / "VID_20260701_120000.mp4").string(),
                         "Clip_1.mp4", "Record");
    ASSERT_TRUE(m_Phone->Sync());
    m_Host.RunFrames(2);
    EXPECT_EQ(listener.changes.size(), 2u) << "nothing after unregistering";
    EXPECT_EQ(provider.GetVideoInfos<VideoInfo>().size(), 3u);
}

using Bytes = std::vector<std::uint8_t>;
// The segment length 0x0010 counts its own two bytes, so with the four bytes before it the header
// is 20 bytes long. Whatever a case appends starts exactly where the next marker is due.
Bytes Jfif() { return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0}; }
// Takes the left side by value, so a chain of additions builds on a copy and leaves shared pieces
// such as the frame unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ImageHelperTest, SizesAreReadFromTheHeadersOfEveryKnownFormat) {
    struct Case {
        const char* name;
        Bytes bytes;
        ImageHelper::Size size;
    };
    // The high byte comes first: 0x01 0xE0 is 256 + 224 = 480, and 0x02 0x80 is 512 + 128 = 640.
    // Height precedes width here, while the expected sizes give width first.
    const Bytes frame = {0x08, 0x01, 0xE0, 0x02, 0x80, 0x03};  // precision, height 480, width 640
    // The sizes are chosen to expose a wrong byte order. GIF and BMP put the low byte first, so
    // 0x00 0x01 is 256 and 0x20 0x03 is 32 + 768 = 800; PNG puts it last, so 0, 0, 1, 0 is also
    // 256. The Huffman case has a table marker close in value to the frame markers, which must be
    // skipped by its length and not read as a frame.
    const Case cases[] = {
        {"GIF89a", {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x0A, 0x00, 0x05, 0x00}, {10, 5}},
        {"GIF87a", {0x47, 0x49, 0x46, 0x38, 0x37, 0x61, 0x00, 0x01, 0x02, 0x00}, {256, 2}},
        {"PNG",
         {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1, 0, 0, 0, 0, 0x80},
         {256, 128}},
        {"BMP", Bytes{0x42, 0x4D} + Bytes(16, 0) + Bytes{0x20, 0x03, 0, 0, 0x58, 0x02, 0, 0}, {800, 600}},
        {"baseline JPEG after a 16-byte APP0", Jfif() + Bytes{0xFF, 0xC0, 0x00, 0x11} + frame, {640, 480}},
        {"progressive JPEG", Jfif() + Bytes{0xFF, 0xC2, 0x00, 0x11} + frame, {640, 480}},
        {"Huffman tables before the frame",
         Bytes{0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x04, 0x00, 0x10, 0xFF, 0xC1, 0x00, 0x11} + frame,
         {640, 480}},
    };
    for (const Case& c : cases) {
        // Built from a range because the bytes contain zeros, at which a C string would end.
        std::istringstream in(std::string(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(ImageHelper::GetDimensions(in), c.size) << c.name;
    }
}

TEST(ImageHelperTest, UnknownFormatsAndEarlyEndsRaiseTheirOwnErrors) {
    // The signature is complete but the size is missing, so this has to be reported as an early
    // end and not as an unknown format.
    std::istringstream bmp(std::string("BM"));
    EXPECT_THROW(ImageHelper::GetDimensions(bmp), ImageHelper::EndOfStreamException);
    std::istringstream text(std::string("hello, world"));
    try {
        ImageHelper::GetDimensions(text);
        // Reached only when nothing was thrown; without it a call that returns normally would pass
        // the test.
        ADD_FAILURE() << "no format";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Could not recognize image format.");
        EXPECT_EQ(error.ParamName(), "binaryReader");
    }
    // A zero stands where the next marker should begin, so the search for a frame fails although
    // the file starts as a JPEG.
    const Bytes noFrame = Jfif() + Bytes{0x00};
    std::istringstream jpeg(std::string(noFrame.begin(), noFrame.end()));
    EXPECT_THROW(ImageHelper::GetDimensions(jpeg), ArgumentException);

    // Appends to the name itself, without the separator that /= would put in, so this is a file
    // and not an entry in a folder.
    const std::filesystem::path file = TemporaryFolder("image-helper-") += ".txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(file) << "hello, world";
    try {
        ImageHelper::GetDimensions(file);
        ADD_FAILURE() << "no format";
    } catch (const ArgumentException& error) {
        // The parameter name tells the overloads apart: the one taking a path reports its own
        // argument, not the reader it works through.
        EXPECT_EQ(error.ParamName(), "path");
    }
    std::filesystem::remove(file);
}

// The desktop gallery reads the folders beside the application's data folder.
class MockGalleryTest : public ::testing::Test {
protected:
    // The root is declared before the host and so is ready when the host's options are built from
    // it.
    MockGalleryTest() : m_Root(TemporaryFolder("mock-gallery-")), m_Host(Options(m_Root)) {}
    ~MockGalleryTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }
    static engine::HostOptions Options(const std::filesystem::path& root) {
        engine::HostOptions options;
        options.dataFolder = (root / "app" / "data").string();
        options.persistentFolder = (root / "persistent").string();
        return options;
    }
    // Writes the same 10 by 5 GIF whatever the name says. A listed .jpg with that size therefore
    // shows that names choose the files while the header gives the size.
    std::filesystem::path Picture(const std::string& folder, const std::string& name) {
        const std::filesystem::path file = m_Root / "app" / "ZVResource" / "ZelvoPhotos" / folder / name;
        std::filesystem::create_directories(file.parent_path());
        const Bytes gif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x0A, 0x00, 0x05, 0x00};
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(gif.data()), 10);
        return file;
    }

    std::filesystem::path m_Root;
    engine::Host m_Host;
};

TEST_F(MockGalleryTest, ListsPngAndJpgFilesOfEachFolderAsNumberedAlbumsAndMatchesExactPaths) {
    std::filesystem::create_directories(m_Root / "app" / "data");
    // The mixed-case endings here and in y.Png must be accepted and notes.txt left out, which
    // makes three pictures. Albums count from 1, so A is 1 and B is 2.
    Picture("A", "bx.JPG");
    Picture("A", "notes.txt");
    const std::filesystem::path x = Picture("B", "x.jpg");
    Picture("B", "y.Png");

    MockGalleryDataProvider mock;
    const std::vector<ImageInfo> images = mock.GetImageInfos<ImageInfo>();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].DisplayName, "bx.JPG");
    EXPECT_EQ(images[0].BucketId, 1);
    EXPECT_EQ(images[0].BucketDisplayName, "A");
    EXPECT_EQ(images[1].BucketId, 2);
    EXPECT_EQ(images[1].StoredWidth, 10) << "sized from the header";
    EXPECT_EQ(images[1].StoredHeight, 5);
    EXPECT_EQ(images[1].Id, MockGalleryDataProvider::GenerateImageId(images[1].Data));
    EXPECT_EQ(MockGalleryDataProvider::GenerateImageId(""), -645128748) << "md5 d4 1d 8c d9, little-endian";
    // The MD5 digest of abc starts with 90 01 50 98. Read low byte first that is 0x98500190, or
    // 2555380112, which is past the signed 32-bit range and wraps to -1739587184.
    EXPECT_EQ(MockGalleryDataProvider::GenerateImageId("abc"), -1739587184);

    const std::optional<ImageInfo> found = mock.GetImageInfo<ImageInfo>("file://" + x.string());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Data, x.string());
    // The lookup must give the same album number as the listing, or a picture found by address
    // would not match its album.
    EXPECT_EQ(found->BucketId, 2);
    EXPECT_FALSE(mock.GetImageInfo<ImageInfo>("x.jpg")) << "a part of a path names no file";

    std::array<float, 2> position{};
    // The address names no picture and still gets a position, so the desktop gallery's answer does
    // not depend on it.
    EXPECT_TRUE(mock.GetLatLong("any", position));
    EXPECT_EQ(position, (std::array<float, 2>{39.9f, 116.4f})) << "latitude, then longitude";
    EXPECT_EQ(mock.GetAddress(position[0], position[1], "en-US")->GetLocality(), "Beijing");
}

TEST_F(MockGalleryTest, InsertsWritePlainNamesUnderTheShotsFolderAndTellEachObserverOnce) {
    MockGalleryDataProvider mock;
    RecordingListener listener;
    MockGalleryContentObserver observer;
    observer.SetContentObserverListener(&listener);
    mock.RegisterImagesObserver(observer);
    mock.RegisterVideosObserver(observer);
    // Registering the same observer for images and for videos counts once, which is why one insert
    // later brings one call.
    EXPECT_EQ(MockGalleryDataProvider::ObserverCount(), 1);

    // Each of these has a path where a plain name is due. Joined as they stand, the first would
    // land directly in ZelvoShots and the second one level above it; the checks below look in both
    // places.
    for (auto [name, folder] : {std::pair{"../escape.png", "Shots"}, std::pair{"a.png", ".."}, std::pair{"a.png", "x/y"}})
        mock.InsertImage({1, 2, 3}, name, folder);
    mock.InsertImage({1, 2, 3}, "a.png", "Shots");
    const std::filesystem::path shots = m_Root / "persistent" / "ZelvoShots";
    EXPECT_EQ(ReadFile(shots / "Shots" / "a.png"), (Bytes{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(shots / "escape.png"));
    EXPECT_FALSE(std::filesystem::exists(m_Root / "persistent" / "a.png"));
    m_Host.RunFrames(1);
    // A single change after four inserts shows that the three refused ones tell the observer
    // nothing.
    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_TRUE(listener.changes[0].selfChange);
    // The address is that of the folder written to, not of the new file, unlike the phone's
    // changes, which name the record.
    EXPECT_EQ(listener.changes[0].uri, "file://" + (m_Root / "persistent").string() + "/ZelvoShots/Shots");
    // The folder made by the insert joins the searched directories, at the end of the list.
    EXPECT_EQ(MockGalleryDataProvider::GetImageDirectories().back().filename(), "Shots");

    mock.UnregisterObserver(observer);
    // The count is kept by the class and not by one provider, so an observer left registered would
    // carry over into later tests.
    EXPECT_EQ(MockGalleryDataProvider::ObserverCount(), 0);
}

}  // namespace
}  // namespace dirudu::photo
