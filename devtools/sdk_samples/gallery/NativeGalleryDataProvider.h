#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "phone/JavaObject.h"

namespace dirudu::samples {

// The capture samples' way into the phone's gallery: the phone side's gallery object, made with the
// current activity and kept for the provider's life. Each call goes to the phone synchronously;
// the phone's failures reach the caller as they come.
class NativeGalleryDataProvider {
public:
    static constexpr const char* NATIVE_CLASS = "ai.zelvo.android.diruduspaceproxy.gallery.GalleryDataProvider";

    NativeGalleryDataProvider();

    void InsertImage(const std::vector<std::uint8_t>& data, const std::string& displayName,
                     const std::string& folderName) const;
    // The PNG bytes as a stream into the folder; the phone side's answer.
    phone::JavaObject InsertImageData(const std::vector<std::uint8_t>& data, const std::string& displayName,
                                      const std::string& folderName) const;
    // The file at originFilePath must be complete.
    phone::JavaObject InsertVideo(const std::string& originFilePath, const std::string& displayName,
                                  const std::string& folderName) const;

    static phone::JavaObject CurrentActivity();

private:
    phone::JavaObject m_NativeObject;
};

}  // namespace dirudu::samples
