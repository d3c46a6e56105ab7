/*
 * Answers a photo frame's two requests: the image list, read through a provider that is built on
 * first use and kept, and an original picture, returned as a wait object to poll until loading
 * ends.
 */
#include "apps/photos/photo/PhotosFrameGalleryService.h"

#include <stdexcept>

#include "apps/photos/photo/ImageLoadMonitorInstruction.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoFacade.h"

namespace dirudu::photo {

namespace {

// The module's wait object, recycled when the frame lets go of it.
class MonitorWait : public PhotosFrameGallery::PictureWait {
public:
    explicit MonitorWait(std::shared_ptr<ImageLoadMonitorInstruction> monitor) : m_Monitor(std::move(monitor)) {}
    ~MonitorWait() override {
        if (m_Monitor) m_Monitor->Recycle();
    }
    // Without a monitor the wait is over at once and Texture() is empty, so a caller has to handle
    // an empty result.
    bool KeepWaiting() override { return m_Monitor && m_Monitor->keepWaiting(); }
    SharedTexture Texture() const override { return m_Monitor ? m_Monitor->Texture() : SharedTexture(); }

private:
    std::shared_ptr<ImageLoadMonitorInstruction> m_Monitor;
};

}  // namespace

std::vector<ImageInfo> PhotosFrameGalleryService::GetImageInfos() {
    std::shared_ptr<NativeGalleryDataProvider> provider;
    {
        // The lock covers only creating and copying the pointer. The query runs after it, so a
        // slow one does not hold up other callers here.
        std::lock_guard lock(m_Mutex);
        if (!m_DataProvider) m_DataProvider = std::make_shared<NativeGalleryDataProvider>();
        provider = m_DataProvider;
    }
    return provider->GetImageInfos<ImageInfo>();
}

std::shared_ptr<PhotosFrameGallery::PictureWait> PhotosFrameGalleryService::LoadOriginalImage(bool isImage,
                                                                                              const std::string& uri) {
    std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance();
    return std::make_shared<MonitorWait>(facade ? facade->LoadOriginalImage(isImage, uri) : nullptr);
}

}  // namespace dirudu::photo
