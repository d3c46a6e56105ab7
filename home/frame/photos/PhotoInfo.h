#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/android/natives/RowDescriptor.h"

namespace dirudu::photo {

// The photo window's tabs and kinds of album.
enum class PhotoGalleryType : int { PGT_Location = 0, PGT_Album = 1, PGT_People = 2 };

enum class PhotoType : int { Image = 0, Video = 1 };

// One picture or video of the phone's gallery. The column-marked properties are filled by the
// gallery bridge from the phone-side record's fields of those names; the rest by the photo window.
class PhotoInfo {
public:
    virtual ~PhotoInfo() = default;

    std::int32_t Id = 0;
    std::int32_t BucketId = 0;
    std::string BucketDisplayName;
    std::string DisplayName;
    std::string Data;
    // The stored size ("_Width", "_Height"), 0 when the media store knows none.
    std::int32_t StoredWidth = 0;
    std::int32_t StoredHeight = 0;
    std::int32_t DateAdded = 0;
    std::int32_t DateModified = 0;
    photo::PhotoType PhotoType = photo::PhotoType::Image;
    std::string City;
    float Rate = 0.0f;

    // The stored size, a stored 0 read as 1 so layouts never divide by zero.
    virtual int Width() const { return StoredWidth == 0 ? 1 : StoredWidth; }
    virtual int Height() const { return StoredHeight == 0 ? 1 : StoredHeight; }
    void SetWidth(int width) { StoredWidth = width; }
    void SetHeight(int height) { StoredHeight = height; }
    // The content URI; the base keeps a stored value nothing sets.
    virtual std::string Uri() const { return m_Uri; }
    virtual std::string ToString() const;

    // The media store's collection URIs are read from the phone by the gallery bridge, which ranks
    // above the home shell; the photo application registers it at start-up. Empty before.
    using CollectionUriSource = std::function<std::string(photo::PhotoType type)>;
    static void SetCollectionUriSource(CollectionUriSource source);
    static std::string CollectionUri(photo::PhotoType type);

    // The column-marked properties every record type shares, in declaration order.
    template <class T>
    static void DescribeCommon(RowBuilder<T>& row) {
        row.template Property<std::int32_t>("Id", &T::Id, DataTablePropertyAttribute("_id"))
            .template Property<std::int32_t>("BucketId", &T::BucketId, DataTablePropertyAttribute("bucket_id"))
            .template Property<std::string>("BucketDisplayName", &T::BucketDisplayName,
                                            DataTablePropertyAttribute("bucket_display_name"))
            .template Property<std::string>("DisplayName", &T::DisplayName, DataTablePropertyAttribute("_display_name"))
            .template Property<std::string>("Data", &T::Data, DataTablePropertyAttribute("_data"))
            .template Property<std::int32_t>("_Width", &T::StoredWidth, DataTablePropertyAttribute("width"))
            .template Property<std::int32_t>("_Height", &T::StoredHeight, DataTablePropertyAttribute("height"))
            .template Property<std::int32_t>("DateAdded", &T::DateAdded, DataTablePropertyAttribute("date_added"))
            .template Property<std::int32_t>("DateModified", &T::DateModified,
                                             DataTablePropertyAttribute("date_modified"))
            .template Property<std::string>("City", &T::City)
            .template Property<float>("Rate", &T::Rate);
    }

protected:
    std::string m_Uri;
};

// One image: its position is set by the album model's location grouping, not read from the phone.
class ImageInfo : public PhotoInfo {
public:
    static constexpr const char* RowClassName = "ImageInfo";

    float Latitude = 0.0f;
    float Longitude = 0.0f;

    // The images collection URI, "/" and the id.
    std::string Uri() const override;
    std::string ToString() const override;

    static void DescribeRow(RowBuilder<ImageInfo>& row) {
        DescribeCommon(row);
        row.Property("Latitude", &ImageInfo::Latitude).Property("Longitude", &ImageInfo::Longitude);
    }
};

// One video.
class VideoInfo : public PhotoInfo {
public:
    static constexpr const char* RowClassName = "VideoInfo";

    VideoInfo() { PhotoType = photo::PhotoType::Video; }

    // As the media store gives it (milliseconds on the phone).
    std::int32_t Duration = 0;
    std::string Album;

    // The video collection URI, "/" and the id.
    std::string Uri() const override;
    std::string ToString() const override;

    static void DescribeRow(RowBuilder<VideoInfo>& row) {
        DescribeCommon(row);
        row.Property("Duration", &VideoInfo::Duration, DataTablePropertyAttribute("duration"))
            .Property("Album", &VideoInfo::Album, DataTablePropertyAttribute("album"));
    }
};

}  // namespace dirudu::photo
