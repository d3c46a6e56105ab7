/*
 * Loads the 3D gallery as a routine that pauses twice, once while the view is built and once while
 * the albums are read. The window or the view may go away during a pause, so each is tested again
 * afterwards. The facade core named after the module is touched only when both waits are over, and
 * unloading removes that same core.
 */
#include "apps/photos/gallery3d/GalleryModule.h"

#include <memory>

#include "apps/photos/gallery3d/GalleryView.h"
#include "apps/photos/gallery3d/PhotoDisplayMediator.h"
#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "apps/photos/gallery3d/PhotoInfoProxy.h"
#include "apps/photos/gallery3d/PhotoListMediator.h"
#include "apps/photos/gallery3d/PhotoWallMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateRequest.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"

namespace dirudu::gallery {

engine::Routine GalleryModule::LoadRoutine(const ModuleParameters& parameters)
{
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    // The window then stays unset and the check for "Offset" below ends the load.
    if (!parameters.empty())
        if (const auto* widget = std::any_cast<engine::Ref<MovableWidget>>(&parameters.front())) m_Widget = *widget;
    engine::Ref<engine::Transform> offset = m_Widget ? m_Widget->transform()->Find("Offset") : engine::Ref<engine::Transform>();
    if (!offset) {
        ZVLogger::Error("[GalleryModule] no window \"Offset\" to hang the gallery on");
        co_return;
    }
    std::shared_ptr<engine::Templates::Request> request = engine::Templates::InstantiateAsync(GalleryView::TEMPLATE, offset);
    co_await request;
    m_GalleryViewObject = request->result();
    // A window closed while the view was being built takes no view.
    if (!m_Widget) {
        if (m_GalleryViewObject) engine::Object::DestroyImmediate(m_GalleryViewObject);
        m_GalleryViewObject = {};
        co_return;
    }
    if (!m_GalleryViewObject) {
        ZVLogger::Error("[GalleryModule] the view \"GalleryView\" cannot be made");
        co_return;
    }
    m_GalleryViewObject->SetName(GalleryView::TEMPLATE);
    m_GalleryViewObject->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.1f));

    auto proxy = std::make_shared<PhotoInfoProxy>();
    AsyncCoroutineRunner::Run(proxy->CoInitialize());
    // The flag is shared with the callback, so it stays valid even if this routine's frame is gone
    // when the read finishes. The album list itself is ignored here, as the mediators work from
    // the proxy.
    auto loaded = std::make_shared<bool>(false);
    AsyncCoroutineRunner::Run(proxy->CoLoadPhotoInfosFromMobileGallery([loaded](std::vector<PhotoGroupInfo>&) { *loaded = true; }));
    while (!*loaded) co_await engine::NextFrame{};
    // The view may have been destroyed during the wait for the albums. Stopping here leaves no
    // proxy or mediator behind that refers to it.
    if (!m_GalleryViewObject) co_return;

    std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance(ModuleName);
    facade->RegisterProxy(proxy);
    engine::Ref<GalleryView> view = m_GalleryViewObject->GetComponent<GalleryView>();
    if (!view) {
        ZVLogger::Error("[GalleryModule] the view \"GalleryView\" has no gallery");
        co_return;
    }
    // The list mediator is given the same proxy that was registered above, so both lead to one set
    // of loaded albums.
    facade->RegisterMediator(std::make_shared<PhotoListMediator>(view->photoCategoryListView, proxy));
    facade->RegisterMediator(std::make_shared<PhotoDisplayMediator>(m_GalleryViewObject));
    facade->RegisterMediator(std::make_shared<PhotoWallMediator>(view->photoWallView, m_Widget));
}

void GalleryModule::OnUnload()
{
    mvc::Facade::RemoveCore(ModuleName);
    // The atlases would otherwise outlive every gallery for the rest of the run.
    PhotoEntityManager::ReleaseAtlases();
}

}  // namespace dirudu::gallery
