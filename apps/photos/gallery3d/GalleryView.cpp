#include "apps/photos/gallery3d/GalleryView.h"

#include "framework/settings/Constant.h"
#include "mvc/Facade.h"

namespace dirudu::gallery {

void GalleryView::OnEnable()
{
    m_Bus = EventCenter::Instance();
    if (m_Bus)
        m_Bus->AddEventListener(Constant::Event_TakePictureModule_SnapShot_Finish,
                                EventCenter::Handler(this, &GalleryView::OnPhotoTaken));
}

void GalleryView::OnDisable()
{
    // The bus listened to, unless it went first (as it may at shutdown); never a new one.
    if (m_Bus)
        m_Bus->RemoveEventListener(Constant::Event_TakePictureModule_SnapShot_Finish,
                                   EventCenter::Handler(this, &GalleryView::OnPhotoTaken));
    m_Bus = {};
}

void GalleryView::OnPhotoTaken(const std::any&, const EventCenter::Args&)
{
    if (mvc::Facade::HasCore("GalleryModule")) mvc::Facade::GetInstance("GalleryModule")->SendNotification("EVENT_REFRESH_PHOTOS");
}

}  // namespace dirudu::gallery
