#include "devtools/sdk_samples/gallery/NativeGalleryDataProvider.h"

#include "foundation/android/natives/NativeActivity.h"
#include "phone/JavaClass.h"

namespace dirudu::samples {

NativeGalleryDataProvider::NativeGalleryDataProvider()
    : m_NativeObject(phone::JavaObject::New(NATIVE_CLASS, CurrentActivity())) {}

phone::JavaObject NativeGalleryDataProvider::CurrentActivity() { return NativeActivity::CurrentActivity(); }

void NativeGalleryDataProvider::InsertImage(const std::vector<std::uint8_t>& data, const std::string& displayName,
                                            const std::string& folderName) const {
    InsertImageData(data, displayName, folderName);
}

phone::JavaObject NativeGalleryDataProvider::InsertImageData(const std::vector<std::uint8_t>& data,
                                                             const std::string& displayName,
                                                             const std::string& folderName) const {
    phone::JavaObject stream = phone::JavaObject::New("java.io.ByteArrayInputStream", phone::JavaBytes(data));
    return m_NativeObject.Call<phone::JavaObject>("insertImage", stream, displayName, folderName, "image/png");
}

phone::JavaObject NativeGalleryDataProvider::InsertVideo(const std::string& originFilePath, const std::string& displayName,
                                                         const std::string& folderName) const {
    return m_NativeObject.Call<phone::JavaObject>("insertVideo", originFilePath, displayName, folderName);
}

}  // namespace dirudu::samples
