#pragma once

#include <string>

namespace dirudu {

// Adds a picture file to the phone's gallery. Off Android nothing happens.
class NativeGalleryHelper {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.android.diruduspaceproxy.GalleryHelper";
    static void AddPictureToGallery(const std::string& picturePath);
};

}  // namespace dirudu
