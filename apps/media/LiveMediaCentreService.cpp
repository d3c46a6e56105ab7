/*
 * Carries out the media centre's requests on live windows by passing them to the window managers
 * and the live facade. These methods keep no state of their own: views and offset objects are
 * reached through the managers, so both queries read the present state on each call.
 */
#include "apps/media/LiveMediaCentreService.h"

#include <memory>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/LiveWindowViews.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

void LiveMediaCentreService::RegisterLiveInfoProxy() {
    // Without a facade instance nothing is registered, and the caller is not told.
    if (std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance()) facade->RegisterProxy(std::make_shared<LiveInfoProxy>());
}

bool LiveMediaCentreService::HasMainView() const { return static_cast<bool>(VodViewManager::LiveMainView()); }

void LiveMediaCentreService::CreateHiddenMainView() {
    LiveWindowViewManager::CreateMainView();
    // The view is read back from VodViewManager, and if there is none, hiding is skipped.
    if (VodViewManager::LiveMainView()) VodViewManager::LiveMainView()->SetObjState(false, nullptr);
}

bool LiveMediaCentreService::OpenVodWindow(const std::string& dataItem) {
    const std::optional<VodInfoItem> item = VodInfoItem::FromJson(dataItem);
    // Text that yields no item opens no window; true means only that a window was asked for.
    if (!item) return false;
    VodViewManager::CreateVodWindowView(*item);
    return true;
}

void LiveMediaCentreService::CreateLiveProgramMainView() { LiveWindowViewManager::CreateLiveProgramMainView(); }

void LiveMediaCentreService::DeleteAllView() { LiveWindowViewManager::DeleteAllView(); }

bool LiveMediaCentreService::HasParentOffsetObject() const {
    return static_cast<bool>(LiveWindowViewManager::ParentOffSetObj());
}

void LiveMediaCentreService::DestroyParentOffsetObject() { LiveWindowViewManager::DestroyParentOffSetObj(); }

void LiveMediaCentreService::SetOffsetObject(const engine::Ref<engine::SceneObject>& offset) {
    LiveWindowViewManager::OffSetObj() = offset;
}

}  // namespace dirudu
