#pragma once

#include <memory>
#include <mutex>

#include "home/frame/photos/PhotosFrameGallery.h"

namespace dirudu::photo {

class NativeGalleryDataProvider;

// The photos frame's gallery over the photo module: its own gallery bridge for the query (made on first
// use), the module's loader for the pictures.
class PhotosFrameGalleryService : public PhotosFrameGallery {
public:
    std::vector<ImageInfo> GetImageInfos() override;
    std::shared_ptr<PictureWait> LoadOriginalImage(bool isImage, const std::string& uri) override;

private:
    std::mutex m_Mutex;
    std::shared_ptr<NativeGalleryDataProvider> m_DataProvider;
};

}  // namespace dirudu::photo
