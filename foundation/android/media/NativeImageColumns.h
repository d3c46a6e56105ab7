#pragma once

namespace dirudu {

// Column names of the media store's images.
class NativeImageColumns {
public:
    static constexpr const char* DESCRIPTION = "description";
    static constexpr const char* PICASA_ID = "picasa_id";
    static constexpr const char* IS_PRIVATE = "isprivate";
    static constexpr const char* LATITUDE = "latitude";
    static constexpr const char* LONGITUDE = "longitude";
    static constexpr const char* DATE_TAKEN = "datetaken";
    static constexpr const char* ORIENTATION = "orientation";
    static constexpr const char* MINI_THUMB_MAGIC = "mini_thumb_magic";
    static constexpr const char* BUCKET_ID = "bucket_id";
    static constexpr const char* BUCKET_DISPLAY_NAME = "bucket_display_name";
};

} // namespace dirudu
