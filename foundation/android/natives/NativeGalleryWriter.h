#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "phone/JavaObject.h"

namespace dirudu {

// What every holder of the phone side's gallery provider writes through it: images and videos put
// into a folder of the phone's gallery. Each call goes to the phone synchronously; the phone's
// failures reach the caller as they come.
class NativeGalleryWriter {
public:
    static constexpr const char* NATIVE_CLASS = "ai.zelvo.android.diruduspaceproxy.gallery.GalleryDataProvider";

    void InsertImage(const std::vector<std::uint8_t>& data, const std::string& displayName,
                     const std::string& folderName) const;
    // The PNG bytes as a stream into the folder; the phone side's answer.
    phone::JavaObject InsertImageData(const std::vector<std::uint8_t>& data, const std::string& displayName,
                                      const std::string& folderName) const;
    // The file at originFilePath must be complete.
    phone::JavaObject InsertVideo(const std::string& originFilePath, const std::string& displayName,
                                  const std::string& folderName) const;

    const phone::JavaObject& NativeObject() const { return m_NativeObject; }

protected:
    explicit NativeGalleryWriter(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}

    phone::JavaObject m_NativeObject;
};

}  // namespace dirudu
