/*
 * Passes the application list's icon requests on to the icon factory, the icon component, the
 * picture loader and the icon groups' edit mode, and keeps no state of its own.
 */
#include "home/icons/AppIconService.h"

#include "engine/core/SceneObject.h"
#include "framework/applist/AppInfo.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconUtility.h"
#include "home/icons/IconGroupMediator.h"

namespace dirudu {

engine::Ref<engine::Behaviour> AppIconService::CreateIcon(const std::shared_ptr<AppInfo>& info,
                                                          AppIcons::TextureLookup textureByPackage) {
    // An empty result means no entry or no icon from the factory, so callers must check it.
    if (!info) return {};
    engine::Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*info);
    if (!icon) return {};
    // Added before Init, so that the lookup is already in place should Init ask for a picture.
    if (textureByPackage) icon->textureSource += IconTextureSource::Callback(std::move(textureByPackage));
    icon->Init(info);
    return icon;
}

void AppIconService::SetInteractable(const engine::Ref<engine::Behaviour>& icon, bool interactable) {
    // A behaviour that is not an AppIcon is left as it is.
    if (engine::Ref<AppIcon> appIcon = icon.As<AppIcon>()) appIcon->SetInteractable(interactable);
}

bool AppIconService::IsIcon(const engine::Ref<engine::SceneObject>& object) {
    return object && static_cast<bool>(object->GetComponent<AppIcon>());
}

void AppIconService::LoadIconTexture(AppInfo& info, AppIcons::TextureCallback callback) {
    AppIconUtility::LoadIconTexture(info, std::move(callback));
}

bool AppIconService::IsIconEditorMode() { return IconGroupMediator::IsIconEditorMode(); }

}  // namespace dirudu
