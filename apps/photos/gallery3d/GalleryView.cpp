/*
 * Listens for finished snapshots while enabled and turns each one into a refresh notification for
 * the gallery's facade.
 */
#include "apps/photos/gallery3d/GalleryView.h"

#include "framework/settings/Constant.h"
#include "mvc/Facade.h"

namespace dirudu::gallery {

void GalleryView::OnEnable()
{
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_TakePictureModule_SnapShot_Finish,
                              EventCenter::Handler(this, &GalleryView::OnPhotoTaken));
        // Set only when there was an event centre to register with, so OnDisable removes nothing
        // that was not added.
        m_Listening = true;
    }
}

void GalleryView::OnDisable()
{
    if (!m_Listening) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_TakePictureModule_SnapShot_Finish,
                                 EventCenter::Handler(this, &GalleryView::OnPhotoTaken));
    m_Listening = false;
}

void GalleryView::OnPhotoTaken(const std::any&, const EventCenter::Args&)
{
    // A snapshot can finish before the gallery's facade exists or after it was removed, and is
    // then ignored.
    if (mvc::Facade::HasCore("GalleryModule")) mvc::Facade::GetInstance("GalleryModule")->SendNotification("EVENT_REFRESH_PHOTOS");
}

}  // namespace dirudu::gallery
