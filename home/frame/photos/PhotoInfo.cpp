#include "home/frame/photos/PhotoInfo.h"

#include "foundation/text/StringUtility.h"
#include "home/shell/RegisteredSlot.h"

namespace dirudu::photo {

namespace {

PhotoInfo::CollectionUriSource& Source() { return RegisteredSlot<PhotoInfo, PhotoInfo::CollectionUriSource>::Held(); }

}  // namespace

void PhotoInfo::SetCollectionUriSource(CollectionUriSource source) { Source() = std::move(source); }

std::string PhotoInfo::CollectionUri(photo::PhotoType type) { return Source() ? Source()(type) : std::string(); }

std::string PhotoInfo::ToString() const {
    return StringUtility::Format("Id = {0}, BucketId = {1}, BucketDisplayName = {2}, DisplayName = {3}, Data = {4}",
                                 {Id, BucketId, BucketDisplayName, DisplayName, Data});
}

std::string ImageInfo::Uri() const {
    return StringUtility::Format("{0}/{1}", CollectionUri(photo::PhotoType::Image), Id);
}

std::string ImageInfo::ToString() const { return PhotoInfo::ToString(); }

std::string VideoInfo::Uri() const {
    return StringUtility::Format("{0}/{1}", CollectionUri(photo::PhotoType::Video), Id);
}

std::string VideoInfo::ToString() const {
    return StringUtility::Format(
        "Id = {0}, BucketId = {1}, BucketDisplayName = {2}, DisplayName = {3}, Data = {4},Duration = {5},Album = {6}, "
        "Uri = {7}",
        {Id, BucketId, BucketDisplayName, DisplayName, Data, Duration, Album, Uri()});
}

}  // namespace dirudu::photo
