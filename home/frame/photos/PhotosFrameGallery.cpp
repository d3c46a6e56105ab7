#include "home/frame/photos/PhotosFrameGallery.h"

#include <mutex>

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

// The gallery query runs on a background thread while the main thread may register.
std::mutex s_Mutex;
std::shared_ptr<PhotosFrameGallery> s_Gallery;

}  // namespace

void PhotosFrameGallery::Register(std::shared_ptr<PhotosFrameGallery> gallery) {
    std::lock_guard lock(s_Mutex);
    s_Gallery = std::move(gallery);
}

PhotosFrameGallery* PhotosFrameGallery::Current() {
    std::lock_guard lock(s_Mutex);
    if (!s_Gallery) ZVLogger::Warning("[PhotosFrameGallery] no photo application registered");
    return s_Gallery.get();
}

}  // namespace dirudu
