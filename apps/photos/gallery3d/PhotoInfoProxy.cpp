/*
 * Turns the image rows of the media store into sorted albums. The load waits for the query, groups
 * the rows by bucket name and sorts only the albums, so photos keep their query order. Whether the
 * query cannot be built or ends in an error, the callback still runs, with no albums.
 */
#include "apps/photos/gallery3d/PhotoInfoProxy.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "foundation/android/media/NativeMedia.h"
#include "foundation/android/tables/ContentProviderTable.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/core/tools/ZVTools.h"

namespace dirudu::gallery {

namespace {

void RemoveAll(std::string& text, const std::string& part)
{
    // The part must not be empty, since an empty one would be found again without end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

PhotoInfoProxy::PhotoInfoProxy() : mvc::Proxy(NAME) {}

std::string PhotoInfoProxy::PhotoStoragePath()
{
    std::string path = ZVTools::GetSdcardPath() + "ZelvoPhotos/";
    RemoveAll(path, "file://");
    return path;
}

engine::Routine PhotoInfoProxy::CoInitialize() { co_return; }

engine::Routine PhotoInfoProxy::CoLoadPhotoInfosFromMobileGallery(GroupsCallback callback)
{
    // Stays null when building the query throws, and the wait below is then skipped.
    std::shared_ptr<ContentProviderQueryInstructionOf<PhotoInfo>> query;
    try {
        using namespace dirudu::predicate;
        const std::string uri = NativeMedia::EXTERNAL_CONTENT_URI().Call<std::string>("toString");
        ContentProviderTable<PhotoInfo> table(uri);
        query = table.Where(Prop("Id") > 0).ToListAsync();
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[GalleryPhotoInfoProxy] CoLoadPhotoInfosFromMobileGallery: ") + error.what());
    }
    std::optional<std::vector<PhotoInfo>> photos;
    if (query) {
        co_await query;
        if (!query->Error()) photos = query->Result();
    }
    std::vector<PhotoGroupInfo> groups;
    if (photos)
        for (const PhotoInfo& photo : *photos) AddPhotoToGroup(groups, photo);
    // Grouping uses the full name but sorting only its last part, so "a/Trip" and "b/Trip" stay
    // two albums, in the order their first photos came.
    std::stable_sort(groups.begin(), groups.end(), PhotoGroupInfoCompare{});
    if (callback) callback(groups);
}

void PhotoInfoProxy::AddPhotoToGroup(std::vector<PhotoGroupInfo>& groups, const PhotoInfo& photo)
{
    auto group = std::find_if(groups.begin(), groups.end(), [&](const PhotoGroupInfo& info) {
        return info.bucketName == photo.BucketDisplayName;
    });
    if (group == groups.end()) {
        groups.emplace_back(photo.BucketDisplayName);
        // Looked up anew because emplace_back may have moved the vector's storage.
        group = std::prev(groups.end());
    }
    group->Add(photo);
}

}  // namespace dirudu::gallery
