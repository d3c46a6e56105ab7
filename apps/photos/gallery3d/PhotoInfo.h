#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "foundation/android/natives/DataTablePropertyAttribute.h"
#include "foundation/android/natives/RowDescriptor.h"

namespace dirudu::gallery {

// One image of the phone's media store, as the 3D gallery reads it.
struct PhotoInfo {
    static constexpr const char* RowClassName = "PhotoInfo";

    int32_t Id = 0;
    int32_t BucketId = 0;
    std::string BucketDisplayName;
    std::string DisplayName;
    // The absolute file path: textures are loaded and photos matched by it.
    std::string Data;
    int32_t Width = 0;
    int32_t Height = 0;
    // Seconds since 1970.
    int32_t DateAdded = 0;
    int32_t DateModified = 0;

    static void DescribeRow(RowBuilder<PhotoInfo>& row)
    {
        row.Property("Id", &PhotoInfo::Id, DataTablePropertyAttribute("_id"))
            .Property("BucketId", &PhotoInfo::BucketId, DataTablePropertyAttribute("bucket_id"))
            .Property("BucketDisplayName", &PhotoInfo::BucketDisplayName,
                      DataTablePropertyAttribute("bucket_display_name"))
            .Property("DisplayName", &PhotoInfo::DisplayName, DataTablePropertyAttribute("_display_name"))
            .Property("Data", &PhotoInfo::Data, DataTablePropertyAttribute("_data"))
            .Property("Width", &PhotoInfo::Width, DataTablePropertyAttribute("width"))
            .Property("Height", &PhotoInfo::Height, DataTablePropertyAttribute("height"))
            .Property("DateAdded", &PhotoInfo::DateAdded, DataTablePropertyAttribute("date_added"))
            .Property("DateModified", &PhotoInfo::DateModified, DataTablePropertyAttribute("date_modified"));
    }
};

// One album: the photos of one bucket name, in query order.
class PhotoGroupInfo {
public:
    PhotoGroupInfo();
    explicit PhotoGroupInfo(std::string name);

    // Appends the photo; the album is dated by the day of its newest photo, so a list built
    // today does not call every album "Today".
    void Add(const PhotoInfo& photo);

    // "Today", "Yesterday" or "yyyy/MM/dd" of the album's date, against the local date of now.
    std::string GetFormattedAddedDate() const;
    std::string GetFormattedAddedDate(std::time_t now) const;

    std::vector<PhotoInfo> photos;
    // Local midnight of the album's day.
    std::time_t dateAdded = 0;
    std::string bucketName;

private:
    int32_t m_NewestAdded = 0;
    bool m_HasPhoto = false;
};

// Orders albums by the part of the name after its last "/", in the phone's language.
struct PhotoGroupInfoCompare {
    int Compare(const PhotoGroupInfo& x, const PhotoGroupInfo& y) const;
    bool operator()(const PhotoGroupInfo& x, const PhotoGroupInfo& y) const { return Compare(x, y) < 0; }
};

// The part of an album name after its last "/" (the whole name without one).
std::string ShortAlbumName(const std::string& bucketName);

// A photo paired with its loaded texture.
struct LoadedPhotoInfo {
    PhotoInfo photoInfo;
    engine::Ref<engine::Texture> Texture;

    engine::Vector2 GetPhotoSize() const
    {
        return engine::Vector2(static_cast<float>(photoInfo.Width), static_cast<float>(photoInfo.Height));
    }
};

}  // namespace dirudu::gallery
