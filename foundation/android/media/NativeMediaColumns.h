#pragma once

namespace dirudu {

// Column names of the media store's files.
class NativeMediaColumns {
public:
    static constexpr const char* DATA = "_data";
    static constexpr const char* SIZE = "_size";
    static constexpr const char* DISPLAY_NAME = "_display_name";
    static constexpr const char* TITLE = "title";
    static constexpr const char* DATE_ADDED = "date_added";
    static constexpr const char* DATE_MODIFIED = "date_modified";
    static constexpr const char* MIME_TYPE = "mime_type";
    static constexpr const char* MEDIA_SCANNER_NEW_OBJECT_ID = "media_scanner_new_object_id";
    static constexpr const char* IS_DRM = "is_drm";
    static constexpr const char* WIDTH = "width";
    static constexpr const char* HEIGHT = "height";
};

} // namespace dirudu
