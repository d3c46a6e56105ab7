/*
 * Serves pictures from plain folders on disk as a photo gallery and announces newly stored ones.
 * Folder scans return an empty list when the folder is missing, FillImageInfo turns one file into
 * a record whose id is hashed from its normalised path, and InsertImage writes a picture and then
 * notifies. The observers sit in one list shared by the whole process, which NotifyObservers walks
 * on the main thread.
 */
#include "apps/photos/photo/MockGalleryDataProvider.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "apps/photos/photo/IGalleryContentObserverListener.h"
#include "apps/photos/photo/ImageHelper.h"
#include "apps/photos/photo/MockGalleryContentObserver.h"
#include "engine/app/Application.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "intake/AsciiCase.h"

namespace dirudu::photo {

namespace {

// Raw pointers, not owned: an observer has to be unregistered before it is destroyed. There is no
// lock, and NotifyObservers reads the list on the main thread, so registering and unregistering
// belong there too.
std::vector<MockGalleryContentObserver*>& Observers() {
    static std::vector<MockGalleryContentObserver*> s_ContentObservers;
    return s_ContentObservers;
}

// Both names become single path components in InsertImage, so separators and the dot names are
// refused: "a/b" and ".." fail, "a..b" passes.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

std::vector<std::filesystem::path> SubFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_directory(ec)) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace

void MockGalleryContentObserver::OnChange(bool selfChange, const std::string& uri) {
    if (m_Listener) m_Listener->OnChange(selfChange, uri);
}

std::vector<std::filesystem::path> MockGalleryDataProvider::GetImageDirectories() {
    std::vector<std::filesystem::path> folders =
        SubFolders(std::filesystem::path(engine::Application::dataPath() + "/../ZVResource/ZelvoPhotos/").lexically_normal());
    const std::filesystem::path shots = StringUtility::Format("{0}/ZelvoShots/", engine::Application::persistentDataPath());
    std::error_code ec;
    if (std::filesystem::is_directory(shots, ec))
        for (std::filesystem::path& folder : SubFolders(shots)) folders.push_back(std::move(folder));
    return folders;
}

std::vector<std::filesystem::path> MockGalleryDataProvider::PictureFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = intake::ToLowerAscii(entry.path().filename().string());
        if (entry.is_regular_file(ec) && (name.ends_with(".png") || name.ends_with(".jpg"))) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Trailing slashes go first, or the text after the last slash would be empty: "Pics\Trip\" becomes
// "Pics/Trip/" and then "Trip".
std::string MockGalleryDataProvider::FolderName(const std::filesystem::path& folder) {
    std::string text = Normalised(folder.string());
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Backslashes are turned before normalising because on POSIX systems they are ordinary characters:
// "a\b\..\c.png" becomes "a/c.png". FillImageInfo hashes the result, so such spellings of one path
// get one id.
std::string MockGalleryDataProvider::Normalised(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return std::filesystem::path(path).lexically_normal().generic_string();
}

void MockGalleryDataProvider::FillImageInfo(PhotoInfo& info, const std::string& file, int bucketId,
                                            const std::string& bucketDisplayName) {
    const std::string path = Normalised(file);
    ImageHelper::Size size{100, 100};
    try {
        size = ImageHelper::GetDimensions(std::filesystem::path(path));
    } catch (const std::exception&) {
        // A picture whose header cannot be read shows at the default size.
    }
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    // File times and system times may count from different epochs. Measuring the file's age on its
    // own clock and applying it to the system clock converts it: a file written 60 seconds ago
    // gives the system time less 60 seconds.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             (written - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now())
                                 .time_since_epoch())
                             .count();
    info.Id = GenerateImageId(path);
    info.Data = path;
    info.StoredWidth = size.width;
    info.StoredHeight = size.height;
    info.DateAdded = static_cast<std::int32_t>(seconds);
    info.DateModified = static_cast<std::int32_t>(seconds);
    info.DisplayName = std::filesystem::path(path).filename().string();
    info.BucketId = bucketId;
    info.BucketDisplayName = bucketDisplayName;
}

// Takes the first four digest bytes, lowest first, so a path keeps its id between runs and on
// machines of either byte order: 01 02 03 04 give 0x04030201. A fourth byte of 0x80 or more makes
// the id negative, and 32 bits do not rule out two paths sharing one.
std::int32_t MockGalleryDataProvider::GenerateImageId(const std::string& str) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(str.data(), str.size(), digest, &length, EVP_md5(), nullptr);
    const std::uint32_t id = static_cast<std::uint32_t>(digest[0]) | (static_cast<std::uint32_t>(digest[1]) << 8) |
                             (static_cast<std::uint32_t>(digest[2]) << 16) | (static_cast<std::uint32_t>(digest[3]) << 24);
    return static_cast<std::int32_t>(id);
}

void MockGalleryDataProvider::InsertImage(const std::vector<std::uint8_t>& data, const std::string& displayName,
                                          const std::string& folderName) const {
    if (!IsPlainName(displayName) || !IsPlainName(folderName)) {
        ZVLogger::Warning("[MockGalleryDataProvider] InsertImage refused: \"" + folderName + "\" / \"" + displayName +
                          "\" is not a plain folder and file name");
        return;
    }
    const std::string folder = StringUtility::Format("{0}/ZelvoShots/{1}", engine::Application::persistentDataPath(), folderName);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = StringUtility::Format("{0}/{1}", folder, displayName);
    // PictureFiles looks for names ending in .png or .jpg, so a scan during the write does not
    // list the partial file. The rename below then puts the picture in place and replaces an
    // earlier one of that name.
    const std::string partial = file + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) {
            ZVLogger::Error("[MockGalleryDataProvider] InsertImage cannot write " + file);
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        ZVLogger::Error("[MockGalleryDataProvider] InsertImage cannot keep " + file + ": " + ec.message());
        return;
    }
    // Listeners are told the folder that changed, not the new file.
    NotifyObservers(folder.starts_with("file://") ? folder : "file://" + folder);
}

void MockGalleryDataProvider::InsertVideo(const std::string&, const std::string&, const std::string&) const {}

// A second registration is ignored, so one UnregisterObserver is enough. Videos share this list:
// an observer registered for both still gets one call per change.
void MockGalleryDataProvider::RegisterImagesObserver(MockGalleryContentObserver& observer) const {
    if (std::find(Observers().begin(), Observers().end(), &observer) == Observers().end()) Observers().push_back(&observer);
}

void MockGalleryDataProvider::RegisterVideosObserver(MockGalleryContentObserver& observer) const {
    RegisterImagesObserver(observer);
}

void MockGalleryDataProvider::UnregisterObserver(MockGalleryContentObserver& observer) const {
    std::erase(Observers(), &observer);
}

int MockGalleryDataProvider::ObserverCount() { return static_cast<int>(Observers().size()); }

void MockGalleryDataProvider::NotifyObservers(const std::string& uriString) {
    MainThreadDispatcher::ToMainThread([uriString] {
        // Observers that left meanwhile are not in the list any more.
        const std::vector<MockGalleryContentObserver*> observers = Observers();
        // The copy keeps this loop valid when OnChange registers or unregisters someone, and the
        // second look-up passes over those removed during the round: if the first observer
        // unregisters the second, the second is not called.
        for (MockGalleryContentObserver* observer : observers)
            if (std::find(Observers().begin(), Observers().end(), observer) != Observers().end())
                observer->OnChange(true, uriString);
    });
}

// Gives one fixed position, latitude first, whatever the path; GetAddress likewise ignores its
// coordinates and names the city at that position.
bool MockGalleryDataProvider::GetLatLong(const std::string&, std::array<float, 2>& output) const {
    output[0] = 39.9f;
    output[1] = 116.4f;
    return true;
}

std::optional<NativeAddress> MockGalleryDataProvider::GetAddress(float, float, const std::string&) const {
    return NativeAddress(std::string("Beijing"));
}

}  // namespace dirudu::photo
