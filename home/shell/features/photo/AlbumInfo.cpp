/*
 * Describes an album in one line for display as text: location albums by city, others by folder,
 * with the photo count.
 */
#include "home/shell/features/photo/AlbumInfo.h"

#include "foundation/text/StringUtility.h"

namespace dirudu {

std::string AlbumInfo::ToString() const {
    if (type == photo::PhotoGalleryType::PGT_Location) return "city = " + city + ", size = " + std::to_string(Count());
    return StringUtility::Format("bucketId = {0}, bucketDisplayName = {1}, size = {2}", {bucketId, bucketDisplayName, Count()});
}

}  // namespace dirudu
