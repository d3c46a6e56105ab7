/*
 * Sends images and videos to the phone's gallery provider through the Java object in
 * m_NativeObject. Image bytes travel as an in-memory Java stream, whereas a video is named by its
 * file path and its bytes never pass through here.
 */
#include "foundation/android/natives/NativeGalleryWriter.h"

namespace dirudu {

void NativeGalleryWriter::InsertImage(const std::vector<std::uint8_t>& data, const std::string& displayName,
                                      const std::string& folderName) const {
    // The provider's answer is dropped; call InsertImageData directly when it is needed.
    InsertImageData(data, displayName, folderName);
}

phone::JavaObject NativeGalleryWriter::InsertImageData(const std::vector<std::uint8_t>& data,
                                                       const std::string& displayName,
                                                       const std::string& folderName) const {
    phone::JavaObject stream = phone::JavaObject::New("java.io.ByteArrayInputStream", phone::JavaBytes(data));
    // The MIME type is fixed, so data must already be PNG-encoded; nothing here converts or checks
    // it.
    return m_NativeObject.Call<phone::JavaObject>("insertImage", stream, displayName, folderName, "image/png");
}

phone::JavaObject NativeGalleryWriter::InsertVideo(const std::string& originFilePath, const std::string& displayName,
                                                   const std::string& folderName) const {
    return m_NativeObject.Call<phone::JavaObject>("insertVideo", originFilePath, displayName, folderName);
}

}  // namespace dirudu
